/*
 * Pins down the order in which a frame calls modules, components and routines, and when objects
 * awake, start, get destroyed or survive a scene change. Components and a module append their
 * callbacks to one shared list, which the tests compare with the expected sequence after stepping
 * the application. Other tests look objects up by name, tag or type, or hold a Ref to see whether
 * an object is still alive. Several changes wait for the end of a frame, so a Step stands between
 * the request and the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by the recorders in all tests here; the fixture clears it before each test, so entries
// left from an earlier test do not count.
std::vector<std::string> g_calls;

// The id is read at the time of each callback, so a test can rename the recorder after adding it,
// and entries logged from then on carry the new name.
struct Recorder : Component {
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Logs the module hooks into the same list as the components, so their order relative to each
// other can be compared.
struct RecorderModule : Module {
    void OnInput() override { g_calls.push_back("input"); }
    void OnFixedStep(float) override { g_calls.push_back("physics"); }
    void OnRender() override { g_calls.push_back("render"); }
    void OnGUI() override { g_calls.push_back("gui"); }
    void OnEndFrame() override { g_calls.push_back("endframe"); }
};

struct RoutineRecorder : Component {
    // Never ends by itself: each resume logs one entry and suspends again until the next frame.
    Routine Tick() {
        for (;;) {
            g_calls.push_back("routine");
            co_await NextFrame{};
        }
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    Application app;
};

TEST_F(LifecycleTest, FrameOrder) {
    app.AddModule<RecorderModule>();
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    auto* rr = go->AddComponent<RoutineRecorder>();
    rr->StartRoutine(rr->Tick());
    // Starting a routine runs it at once up to its first co_await, so it logs before any frame has
    // been stepped. Awake and OnEnable run inside AddComponent, while Start waits for a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "routine"}));
    g_calls.clear();

    app.Step();  // 1/60 s: no fixed step yet
    // The routine resumes between Update and LateUpdate. Start comes first and does not appear
    // again in the second frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"input", "r.Start", "r.Update", "routine", "r.LateUpdate",
                                                 "render", "gui", "endframe"}));
    g_calls.clear();
    app.Step();  // 2/60 s: one fixed step of 0.02 s
    // The clock stands at 0.0333 s, so one step of 0.02 s fits and 0.0133 s is left over.
    // Component FixedUpdate runs before the module's physics step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"input", "r.FixedUpdate", "physics", "r.Update", "routine",
                                                 "r.LateUpdate", "render", "gui", "endframe"}));
}

TEST_F(LifecycleTest, NoFixedStepsWhileTimeScaleIsZero) {
    app.AddModule<RecorderModule>();
    // Modules still run while the scale is zero, but no game time builds up. If the 10 frames were
    // saved up, their 0.167 s would add 8 steps and the last count would be 58, not 50.
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 10; ++i) {
        app.Step();
    }
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "physics"), 0);
    Time::SetTimeScale(1.f);
    for (int i = 0; i < 60; ++i) {
        app.Step();
    }
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "physics"), 50);  // 1 s of 0.02 s steps
}

TEST_F(LifecycleTest, DeactivationDisablesAndActivationAwakesOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child is active itself, but its parent is not, which is enough to hold back Awake. That
    // also lets the id be set before the first entry is logged.
    auto* rec = child->AddComponent<Recorder>();
    rec->id = "c";
    EXPECT_TRUE(g_calls.empty()) << "an inactive object's component waits for its first activation";
    // On, off, on: Awake comes with the first activation alone, while OnEnable and OnDisable
    // follow each switch.
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
    EXPECT_FALSE(Scene::Current().FindObjectOfType<Recorder>() == nullptr);
    parent->SetActive(false);
    EXPECT_EQ(Scene::Current().FindObjectOfType<Recorder>(), nullptr) << "look-ups see active objects only";
    EXPECT_EQ(Find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsGoEmpty) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    auto* rec = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recRef(rec);
    // Destroying the parent takes the child and its recorder along, though neither is named here.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    g_calls.clear();
    app.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    // The object goes after the frame's other callbacks, so OnDestroy is the last entry.
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go(GameObject::Create("timed"));
    Destroy(go.get(), 0.5f);
    // 25 frames make 0.417 s, still under the 0.5 s delay; the 10 below bring it to 0.583 s, past
    // it.
    for (int i = 0; i < 25; ++i) {
        app.Step();
    }
    EXPECT_TRUE(go);
    for (int i = 0; i < 10; ++i) {
        app.Step();
    }
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, TemplatesAwakeAfterTheBuilderSetsFields) {
    Resources::Register("Test/Thing", [](GameObject& root) {
        auto* r = root.AddComponent<Recorder>();
        // Set after AddComponent and still seen by Awake, because the components of a template
        // being built do not awake until the builder has returned.
        r->id = "built";
        GameObject* kid = GameObject::Create("kid");
        kid->transform().SetParent(&root.transform(), false);
        kid->SetTag("ENEMY");
    });
    GameObject* go = Resources::Instantiate("Test/Thing", Vector3{1, 2, 3}, math::kIdentity);
    ASSERT_NE(go, nullptr);
    // The object is named after the last part of the template's path.
    EXPECT_EQ(go->name(), "Thing");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built.Awake", "built.OnEnable"}));
    EXPECT_FLOAT_EQ(go->transform().position().y, 2.f);
    EXPECT_EQ(FindWithTag("ENEMY"), &go->transform().GetChild(0)->gameObject());
    // An unknown path yields null from Instantiate and an empty result from Load, so callers have
    // to check.
    EXPECT_EQ(Resources::Instantiate("Test/Missing"), nullptr);
    EXPECT_FALSE(Resources::Load("Test/Missing"));
    Resources::Unregister("Test/Thing");
}

TEST_F(LifecycleTest, TagLookupIntoAVectorSkipsInactiveObjectsAndClearsTheVector) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    for (GameObject* go : {a, b, c}) {
        go->SetTag("ENEMY");
    }
    b->SetActive(false);
    // Four old entries, more than the two matches, show that the call replaces the contents and
    // does not append or overwrite just the front.
    std::vector<GameObject*> found{c, c, c, c};
    EXPECT_EQ(Scene::Current().FindGameObjectsWithTag("ENEMY", found), 2);
    EXPECT_EQ(found, (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(found, FindGameObjectsWithTag("ENEMY"));
}

TEST_F(LifecycleTest, TagLookupKeepsCreationOrderThroughRetagsAndDestruction) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    c->SetTag("ENEMY");
    a->SetTag("ENEMY");  // tagged after c, found before it: creation order
    b->SetTag("ENEMY");
    EXPECT_EQ(FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{a, b, c}));
    // Tags match as a whole: the longer tag that begins with ENEMY is not found under ENEMY.
    b->SetTag("ENEMYBOSS");
    EXPECT_EQ(FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(FindWithTag("ENEMYBOSS"), b);
    // The object stays until the end of a frame, hence the step before the next look-up.
    Scene::Current().Destroy(a);
    app.Step();
    EXPECT_EQ(FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{c}));
    GameObject* d = GameObject::Create("d");
    d->SetTag("ENEMY");
    EXPECT_EQ(FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{c, d}));
    EXPECT_EQ(FindWithTag("FINDME"), nullptr);
    // Untagged objects are found too, by the whole-scene walk.
    b->SetTag("Untagged");
    // a is destroyed and c and d carry ENEMY, which leaves b as the first untagged object.
    EXPECT_EQ(FindWithTag("Untagged"), b);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
    SceneManager::Register("One", [](Scene& s) { s.CreateGameObject("one-object"); });
    SceneManager::Register("Two", [](Scene& s) { s.CreateGameObject("two-object"); });
    ASSERT_TRUE(app.LoadFirstScene("One"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* keeperChild = GameObject::Create("keeper-child");
    keeperChild->transform().SetParent(&keeper->transform());
    // Marking the parent is enough: its child survives the load with it and is still found by its
    // path below.
    keeper->DontDestroyOnLoad();
    // A Ref goes empty when its object is destroyed, where a plain pointer would be left dangling.
    Ref<GameObject> oneRef(Find("one-object"));
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One") << "the load waits for the end of the frame";
    app.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_FALSE(oneRef);
    EXPECT_NE(Find("two-object"), nullptr);
    EXPECT_NE(Find("keeper"), nullptr);
    EXPECT_NE(Find("keeper/keeper-child"), nullptr);

    // An unregistered name is logged at the call, and the active scene stays as it was even after
    // the frame in which a load would happen.
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere"));
    app.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateEvenWhenAddedMidFrame) {
    // Adds a component in the middle of a frame, from inside Update; the flag limits it to one.
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                spawned = true;
                GameObject::Create("late")->AddComponent<Recorder>();
            }
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    app.Step();
    // The new component awakes at once but gets neither Start nor LateUpdate in the frame that
    // created it, although that frame's LateUpdate was still to come.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    app.Step();  // this frame has a fixed step: Start comes before it
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

}  // namespace
