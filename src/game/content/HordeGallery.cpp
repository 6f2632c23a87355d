/*
 * Fills the "horde" scene with posed zombies and running effects so that they can be looked at
 * without a play. BuildHorde lays the stage, then places instances through Zombie and Effect,
 * which both return null when the template cannot be instantiated. Effects are kept going either
 * by looping their particle system or by a Replay component that restarts it.
 */
#include "game/content/HordeGallery.h"

#include <string>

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
#include "game/content/EffectNames.h"
#include "game/content/GalleryStage.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Plays its particle system again every `period` seconds (a one-shot burst on show).
class Replay : public engine::Component {
  public:
    float period = 1.2f;
    void Update() override {
        timer_ += engine::Time::deltaTime();
        if (timer_ >= period) {
            timer_ = 0.f;
            if (auto* ps = gameObject().GetComponent<engine::ParticleSystem>()) {
                ps->Play();
            }
        }
    }

  private:
    // Starts far above any sensible period, so the first Update plays the effect at once instead
    // of after a wait.
    float timer_ = 1e9f;
};

GameObject* Effect(std::string_view name, engine::Transform* parent, const Vector3& at, bool replay) {
    GameObject* go = engine::Resources::Instantiate(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_EFFECTS) + std::string(name), parent);
    if (!go) {
        return nullptr;
    }
    // The position is local: relative to the parent when there is one, otherwise to the world.
    go->transform().SetLocalPosition(at);
    if (replay) {
        go->AddComponent<Replay>();
    } else if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
        // The templates do not play on awake, so Play has to be called here. In the other branch
        // Replay makes that call from its Update.
        ps->looping = true;
        ps->Play();
    }
    return go;
}

GameObject* Zombie(const std::string& name, const Vector3& at, float yaw, const char* pose) {
    GameObject* z = engine::Resources::Instantiate("Enemy/" + name);
    if (!z) {
        return nullptr;
    }
    z->transform().SetPosition(at);
    z->transform().SetEulerAngles({0.f, yaw, 0.f});
    if (auto* body = z->GetComponent<engine::Rigidbody>()) {
        // A kinematic body is not moved by gravity or collisions, so the zombie stays where it was
        // put.
        body->SetKinematic(true);
    }
    if (auto* animator = z->GetComponent<engine::Animator>()) {
        // The pose is the name of an animator flag, such as "isRun", that is switched on and left
        // on.
        animator->SetBool(pose, true);
    }
    return z;
}

void BuildHorde(engine::Scene& scene) {
    BuildGalleryStage(scene);
    for (int i = 0; i < 10; ++i) {
        // Two rows of five, centred on x = 0 and 3.2 apart. For i = 7 this gives x = (2 - 2) * 3.2
        // = 0, z = -1 and the name "MonZom08".
        const float x = (static_cast<float>(i % 5) - 2.f) * 3.2f;
        const float z = i < 5 ? 5.f : -1.f;
        const std::string name = "MonZom" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        // A yaw of 180 faces the camera; i % 3 turns the neighbours to 160, 180 and 200 so that
        // they do not all stand alike.
        Zombie(name, {x, 0.f, z}, 180.f + (static_cast<float>(i % 3) - 1.f) * 20.f, "isRun");
    }
    // A stunned one with its stars and daze, a caught one bursting, and a charging biker.
    if (GameObject* stunned = Zombie("MonZom01", {-4.f, 0.f, -7.f}, 160.f, "isDamage")) {
        Effect(fx::kStun, &stunned->transform(), {0.f, 3.f, 0.f}, false);
        Effect(fx::kStunState, &stunned->transform(), {0.f, 3.f, 0.f}, false);
    }
    // The catch effect is a single burst with no loop, so it is replayed every 1.2 seconds.
    Effect(fx::kZombieCaught, nullptr, {0.f, 1.f, -7.f}, true);
    if (GameObject* biker = Zombie("DashZom01", {5.f, 0.f, -7.f}, 200.f, "isDriveFirst")) {
        for (const char* part : {"Bike/Exhaust", "Bike/Trail"}) {
            if (engine::Transform* t = biker->transform().Find(part)) {
                // Both bike effects are switched on by hand; a part that is not found is simply
                // skipped.
                t->gameObject().SetActive(true);
            }
        }
    }
}

}  // namespace

void RegisterHordeGallery() {
    engine::SceneManager::Register("horde", BuildHorde);
}

}  // namespace game::content
