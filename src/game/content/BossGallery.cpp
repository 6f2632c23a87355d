/*
 * Sets up a display scene, registered under the name "bosses", in which template instances are
 * placed by hand and the bosses' and shots' own components are disabled. BuildBosses lays out
 * light, ground and camera, then places bosses through Boss, replays their effects through
 * ShowSkills and Repeat, and sends shots round through Shot and Loop. Templates and child effects
 * are found by name, so strings such as "Cannon/Flash" must match the names given when the boss is
 * built. A template, child or component that isn't found is skipped and the rest of the scene
 * still gets built.
 */
#include "game/content/BossGallery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/projectile/Projectile.h"
#include "game/content/BossTemplates.h"
#include "game/core/UtilFunctions.h"
#include "game/ui/play/UIFillAmountTime.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Keeps a shot flying round a small loop, so its trail shows.
class Loop : public engine::Component {
  public:
    Vector3 centre{0.f};
    float radius = 1.5f;
    float phase = 0.f;
    void Update() override {
        // At 2.5 radians a second one lap takes about 2.5 s (2π / 2.5). The position is worked out
        // afresh from centre each frame, so no drift builds up.
        phase += engine::Time::deltaTime() * 2.5f;
        transform().SetPosition(centre + Vector3{std::cos(phase) * radius, 0.f, std::sin(phase) * radius});
    }
};

// Plays the particle systems under it again and again (a skill effect on show).
class Repeat : public engine::Component {
  public:
    float period = 1.f;
    // An entry can be empty when the named child has no particle system, hence the get() test on
    // each round.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    void Update() override {
        timer_ += engine::Time::deltaTime();
        if (timer_ < period) {
            return;
        }
        // Restarting from zero drops the overshoot: with a period of 0.35 and frames of 0.1 s the
        // effects play every 0.4 s.
        timer_ = 0.f;
        for (const auto& fx : effects) {
            if (engine::ParticleSystem* p = fx.get()) {
                if (!p->gameObject().activeSelf()) {
                    p->gameObject().SetActive(true);
                }
                p->Play();
            }
        }
    }

  private:
    // Starts far above the periods used here, so the first Update plays the effects at once
    // instead of after a full wait.
    float timer_ = 1e9f;
};

// Expects a one-digit index, as the prefix already holds the zero: 3 loads "BossZom03". Returns
// null if the template can't be instantiated, which the callers check for.
GameObject* Boss(int index, const Vector3& at) {
    const std::string name = "BossZom0" + std::to_string(index);
    GameObject* boss = engine::Resources::Instantiate(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_ENEMY) + name);
    if (!boss) {
        return nullptr;
    }
    boss->transform().SetPosition(at);
    boss->transform().SetEulerAngles({0.f, 180.f, 0.f});
    auto* actor = boss->GetComponent<EnemyBoss>();
    if (actor) {
        actor->SetEnabled(false);  // a model on show: no states, no skills
        actor->SetAnimation("isWalk", true);
    }
    return boss;
}

// Leaves Loop as the one thing that moves the shot: its Projectile is disabled and its body made
// kinematic, or they would compete for the position. The point passed in is the centre of the
// circle, so the shot itself starts near at + (radius, 0, 0).
void Shot(std::string_view name, const Vector3& at, float radius) {
    GameObject* shot = engine::Resources::Instantiate(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_PROJECTILES) + std::string(name));
    if (!shot) {
        return;
    }
    if (auto* p = shot->GetComponent<Projectile>()) {
        p->SetEnabled(false);
    }
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
        body->SetKinematic(true);
    }
    auto* loop = shot->AddComponent<Loop>();
    loop->centre = at;
    loop->radius = radius;
}

void Ground(engine::Scene& scene) {
    GameObject* grass = scene.CreateGameObject("Grass");
    grass->transform().SetLocalScale({10.f, 1.f, 10.f});
    grass->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color::Hex(0x7d9a52));
    GameObject* road = scene.CreateGameObject("Road");
    // Lies 0.01 above the grass, because two planes at the same height would flicker.
    road->transform().SetPosition({0.f, 0.01f, 0.f});
    road->transform().SetLocalScale({10.f, 1.f, 1.6f});
    road->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color::Hex(0x5b5f66));
}

// Names are paths relative to the boss. Effects given in one call share one timer and so play
// together.
void ShowSkills(GameObject* boss, std::initializer_list<const char*> effects, float period) {
    if (!boss) {
        return;
    }
    auto* repeat = boss->AddComponent<Repeat>();
    repeat->period = period;
    for (const char* name : effects) {
        if (engine::Transform* t = boss->transform().Find(name)) {
            repeat->effects.emplace_back(t->gameObject().GetComponent<engine::ParticleSystem>());
        }
    }
}

void BuildBosses(engine::Scene& scene) {
    engine::RenderSettings::Current() = engine::RenderSettings{};
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55.f, -30.f, 0.f});
    sun->AddComponent<engine::Light>()->intensity = 1.3f;
    Ground(scene);
    GameObject* cam = scene.CreateGameObject("Camera");
    cam->SetTag("MainCamera");  // world-space UI (the bomb marker) draws through the main camera
    // Looking down at 60 degrees from a height of 34, the view centre meets the ground about 19.6
    // ahead, close to the origin.
    cam->transform().SetPosition({0.f, 34.f, -19.f});
    cam->transform().SetEulerAngles({60.f, 0.f, 0.f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 65.f;
    camera->backgroundColor = Color::Hex(0xc9d3da);

    // Top row: bosses 1 to 3; bottom row: 4 and 5, with two zombies between them for scale.
    GameObject* b1 = Boss(1, {-11.f, 0.f, 9.f});
    GameObject* b2 = Boss(2, {0.f, 0.f, 9.f});
    GameObject* b3 = Boss(3, {11.f, 0.f, 9.f});
    GameObject* b4 = Boss(4, {-7.f, 0.f, -3.f});
    GameObject* b5 = Boss(5, {7.f, 0.f, -3.f});
    // The periods for bosses 1 and 3 equal the shotCycle of their launchers, 0.35 and 0.6.
    ShowSkills(b1, {"Cannon/Flash"}, 0.35f);
    // The flames are replayed just before they run out: 2.8 s against a duration of 3 here, 2.3
    // against 2.5 for boss 4.
    ShowSkills(b2, {"FxBooster"}, 2.8f);
    ShowSkills(b3, {"Tube/Flash"}, 0.6f);
    ShowSkills(b4, {"FxBurst", "FxWindUp"}, 2.3f);
    ShowSkills(b5, {"Disc/Flash"}, 0.5f);
    if (b5) {
        if (engine::Transform* shield = b5->transform().Find("Shield")) {
            // The bubble is built inactive and stays unseen until switched on.
            shield->gameObject().SetActive(true);
        }
    }
    for (float x : {-1.2f, 1.2f}) {
        if (GameObject* z =
                engine::Resources::Instantiate("Enemy/MonZom0" + std::string(x < 0 ? "1" : "6"))) {
            z->transform().SetPosition({x, 0.f, -3.f});
            z->transform().SetEulerAngles({0.f, 180.f, 0.f});
            if (auto* body = z->GetComponent<engine::Rigidbody>()) {
                // Kinematic, so that gravity and collisions leave the zombie where it was put.
                body->SetKinematic(true);
            }
            if (auto* animator = z->GetComponent<engine::Animator>()) {
                animator->SetBool("isRun", true);
            }
        }
    }
    // Shots in flight: the straight shot's fan, a homing orb and the bouncing discs.
    Shot(kStraightShot, {-11.f, 0.1f, 3.f}, 1.6f);
    Shot(kHomingShot, {11.f, 0.1f, 3.f}, 1.6f);
    Shot(kBouncingShot, {7.f, 0.1f, -9.f}, 1.8f);
    // Boss 3's bomb: the marker filling on the ground, and a blast beside it.
    if (GameObject* marker = engine::Resources::Instantiate(
            UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_UI_PLAY) + std::string(kBombMarker))) {
        marker->transform().SetPosition({0.f, 0.2f, -9.f});
        marker->SetActive(true);
        if (auto* fill = marker->GetComponent<UIFillAmountTime>()) {
            fill->SetLimitTime();
        }
    }
}

}  // namespace

void RegisterBossGallery() {
    // Hands over the function without calling it, so the templates are needed only once the scene
    // is built.
    engine::SceneManager::Register("bosses", BuildBosses);
}

}  // namespace game::content
