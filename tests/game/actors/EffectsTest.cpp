// Pooled particle effects by name, the colour flash and animation events forwarded as messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/effects/AnimationEventCommunicator.h"
#include "game/actors/effects/DamageEffect.h"
#include "game/actors/effects/EffectManager.h"
#include "game/actors/effects/EffectPool.h"
#include "game/core/Messages.h"

using namespace game;
using engine::GameObject;

namespace {

// Small particle templates are registered by name, loaded through the shared effect manager and
// then requested, played or cut from their pools. A name has to be loaded before it can be
// requested, and a copy counts as idle as long as it is not playing. The later tests in the file
// need no pools and build their own application.
class EffectsTest : public ::testing::Test {
  protected:
    engine::Application app;
    EffectManager* effects = nullptr;

    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            engine::Resources::Register(std::string("Effects/") + name, [](GameObject& root) {
                auto* ps = root.AddComponent<engine::ParticleSystem>();
                // Without this a new copy could begin playing on its own, and it would no longer
                // count as idle when the tests ask for it.
                ps->playOnAwake = false;
                ps->maxParticles = 4;
            });
        }
        // This template exists but has no particle system, which is a different failure from a
        // name that was never registered.
        engine::Resources::Register("Effects/NoParticles", [](GameObject&) {});
        effects = EffectManager::Instance();
    }
    void TearDown() override {
        for (const char* name : {"Effects/A", "Effects/B", "Effects/C", "Effects/NoParticles"}) {
            // The registry is reached through static calls and does not belong to the fixture, so
            // the names are taken out again after each test.
            engine::Resources::Unregister(name);
        }
    }
    // Names left out become empty strings, which the load passes over. The tests read the result
    // without stepping a frame, so the load has to finish inside StartRoutine.
    void Load(const std::string& a, const std::string& b = {}, const std::string& c = {}) {
        effects->StartRoutine(effects->LoadEffect(a, b, c));
    }
};

TEST_F(EffectsTest, EachNameLoadsOncePassingOverEmptyNames) {
    Load("A", "", "C");
    Load("A");
    ASSERT_TRUE(effects->IsLoaded("A"));
    // C comes after the empty name, so an empty name is skipped and does not end the load as a
    // missing one does.
    EXPECT_TRUE(effects->IsLoaded("C"));
    EXPECT_FALSE(effects->IsLoaded("B"));
    EXPECT_EQ(effects->Pool("A")->size(), 1u) << "one pool and one copy for a name loaded twice";
    EXPECT_EQ(effects->Pool("A")->gameObject().name(), "A_Pool");
    EXPECT_EQ(effects->Pool("A")->transform().parent(), &effects->transform());
}

TEST_F(EffectsTest, AMissingTemplateEndsTheLoadAndLaterRequestsFindNothing) {
    engine::LogCapture log;
    // B has a registered template, so the only reason it stays unloaded is that the name before it
    // failed.
    Load("Missing", "B");
    EXPECT_TRUE(log.Contains("load asset fail : Missing"));
    EXPECT_FALSE(effects->IsLoaded("B")) << "names after a missing one are not loaded";
    EXPECT_EQ(effects->GetInactiveEffect("B"), nullptr);
    EXPECT_EQ(effects->Play("B", engine::Vector3{0.f}), nullptr);
    // GetInactiveEffect and Play each log the name once; Play reports the same failure and also
    // returns null.
    EXPECT_EQ(log.Count("Not loaded effect. effect name: B"), 2);
}

TEST_F(EffectsTest, ATemplateWithoutParticlesLeavesAnUnusableCopy) {
    engine::LogCapture log;
    Load("NoParticles");
    EXPECT_TRUE(log.Contains("Can't find effect component. effect name: NoParticles"));
    // The name was found, but a request must still give null and not a copy that cannot play.
    EXPECT_EQ(effects->GetInactiveEffect("NoParticles"), nullptr);
}

TEST_F(EffectsTest, IdleCopiesAreReusedUntilTheyPlay) {
    Load("A");
    engine::ParticleSystem* first = effects->GetInactiveEffect("A");
    ASSERT_NE(first, nullptr);
    // Asking does not reserve a copy. A caller who does not play it before the next request shares
    // it with whoever asks next.
    EXPECT_EQ(effects->GetInactiveEffect("A"), first) << "not played: still idle";
    engine::ParticleSystem* played = effects->Play("A", {1.f, 2.f, 3.f});
    EXPECT_EQ(played, first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->transform().position(), (engine::Vector3{1.f, 2.f, 3.f}));
    // The only copy is playing now, so the pool makes another one and grows to 2.
    engine::ParticleSystem* second = effects->GetInactiveEffect("A");
    EXPECT_NE(second, first);
    EXPECT_EQ(effects->Pool("A")->size(), 2u);
    first->Stop();
    EXPECT_EQ(effects->GetInactiveEffect("A"), first) << "a stopped copy is idle again";
}

TEST_F(EffectsTest, ACutCopyLeavesThePoolForGood) {
    Load("A");
    engine::ParticleSystem* only = effects->Pool("A")->GetInactiveEffect();
    // Cutting hands over the idle copy and drops it from the pool's count, whereas a plain request
    // leaves it listed.
    EXPECT_EQ(effects->CutInactiveEffect("A"), only);
    EXPECT_EQ(effects->Pool("A")->size(), 0u);
    // With the pool empty this request has to create a copy, and the cut one must not come back.
    engine::ParticleSystem* fresh = effects->GetInactiveEffect("A");
    EXPECT_NE(fresh, only);
    EXPECT_EQ(effects->Pool("A")->size(), 1u);
}

TEST(DamageEffect, AFlashReachesItsColourHalfwayAndIsBackAtTheEnd) {
    engine::Application app;
    GameObject* model = GameObject::Create("model");
    GameObject* body = GameObject::Create("body");
    // The renderer sits on a child, so the flash has to look below its own object to find what it
    // colours.
    body->transform().SetParent(&model->transform());
    auto* renderer =
        body->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::Hex(0x00ff00));
    auto* flash = model->AddComponent<DamageEffect>();
    flash->destColor = engine::Color::Hex(0xff0000);
    // The frame counts below rest on this default: six frames of 1/60 s are one half, twelve are
    // the whole flash.
    ASSERT_FLOAT_EQ(flash->halfDuration, 0.1f);
    flash->Play();
    for (int i = 0; i < 6; ++i) {  // 0.1 s at 60 frames a second
        app.Step();
    }
    // Going from green to red, red rises from 0 to 1 while green falls from 1 to 0, so both
    // channels are checked at the peak.
    EXPECT_NEAR(renderer->material().color.r, 1.f, 1e-3f);
    EXPECT_NEAR(renderer->material().color.g, 0.f, 1e-3f);
    // The state has already turned round in the frame that reaches the peak.
    EXPECT_EQ(flash->state, DamageEffect::STATE::DEST_TO_SRC);
    for (int i = 0; i < 6; ++i) {
        app.Step();
    }
    EXPECT_NEAR(renderer->material().color.g, 1.f, 1e-3f);
    EXPECT_EQ(flash->state, DamageEffect::STATE::NONE);
}

TEST(DamageEffect, AModelWithoutARendererSaysSo) {
    engine::Application app;
    engine::LogCapture log;
    GameObject::Create("empty")->AddComponent<DamageEffect>()->Play();
    app.Step();
    EXPECT_TRUE(log.Contains("Can't find material"));
}

// Stands in for a game component that takes messages: it notes each one as name(param) and turns
// down a single name, so that the refusal can be tested too.
class Listener : public engine::Component, public MessageReceiver {
  public:
    std::vector<std::string> heard;
    bool OnMessage(std::string_view name, std::string_view param) override {
        if (name == "Unknown") {
            return false;
        }
        // The views are copied into a string because the text they point to need not outlive the
        // call.
        heard.push_back(std::string(name) + "(" + std::string(param) + ")");
        return true;
    }
};

TEST(AnimationEventCommunicator, ClipEventsReachTheReceiverAsMessages) {
    engine::Application app;
    GameObject* owner = GameObject::Create("owner");
    auto* listener = owner->AddComponent<Listener>();
    GameObject* model = GameObject::Create("model");
    auto* anim = model->AddComponent<engine::Animation>();
    anim->AddClip("walk", 1.f, engine::WrapMode::Once)
        ->AddEvent(0.1f, "OnAnimationEvent", "Footstep")
        ->AddEvent(0.2f, "OnAnimationSoundEvent", "Zombie_Growl")
        ->AddEvent(0.3f, "OnAnimationEffectEvent", "FX_Dust")
        ->AddEvent(0.4f, "SomethingElse", "ignored");
    // The communicator sits beside the animation on the model, while the messages go to a
    // different object.
    model->AddComponent<AnimationEventCommunicator>()->receiver = owner;
    anim->Play("walk");
    // Forty frames are about 0.67 s, enough to pass the last event at 0.4 s.
    for (int i = 0; i < 40; ++i) {
        app.Step();
    }
    // A plain animation event sends its parameter as the message name, so Footstep arrives with no
    // parameter. Sound and effect events keep their own name and pass the parameter along. The
    // fourth event matches none of these and never arrives.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Footstep()", "OnAnimationSoundEvent(Zombie_Growl)",
                                                         "OnAnimationEffectEvent(FX_Dust)"}));
    EXPECT_EQ(SendMessage(*owner, "Unknown"), 0) << "a component without the operation ignores it";
}

TEST(AnimationEventCommunicator, WithoutAReceiverItSaysSo) {
    engine::Application app;
    GameObject* model = GameObject::Create("model");
    auto* communicator = model->AddComponent<AnimationEventCommunicator>();
    engine::LogCapture log;
    // The handlers are called directly, without a clip; each has to report the missing receiver by
    // itself, which gives two messages.
    communicator->OnAnimationSoundEvent("Zombie_Growl");
    communicator->OnAnimationEvent("Footstep", "dropped");
    EXPECT_EQ(log.Count("Can't find receiver"), 2);
}

}  // namespace
