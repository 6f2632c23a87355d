/*
 * Fills a display scene with instances of registered templates, placing each one and setting its
 * signs and animator flags by hand. The templates must be registered before the scene is built.
 * One that cannot be created leaves a gap and does not stop the rest.
 */
#include "game/content/RescueGallery.h"

#include <cstdio>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/actors/rescue/FindMe.h"
#include "game/content/GalleryStage.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A human as the escape manager puts one together: the container with a body inside.
GameObject* Human(int body, const Vector3& at, float yaw, bool thanking) {
    GameObject* container = engine::Resources::Instantiate("Players/FindMe");
    if (!container) {
        return nullptr;
    }
    char name[24];
    // The longest result, "Players/FindMe10", takes 16 characters and a terminator, within the 24.
    // If no such body exists, the container is still returned with an empty obj.
    std::snprintf(name, sizeof name, "Players/FindMe%02d", body);
    engine::GameObject* model = engine::Resources::Instantiate(name, &container->transform());
    container->transform().SetPosition(at);
    container->transform().SetEulerAngles({0.f, yaw, 0.f});
    FindMe* fm = container->GetComponent<FindMe>();
    if (fm) {
        fm->obj = model;
        // English bubbles, as the gallery has no saved language of its own to follow.
        if (fm->helpEffectEnglish) {
            // One of the two signs is shown: help while waiting, thanks once freed.
            fm->helpEffectEnglish->SetActive(!thanking);
        }
        if (fm->thankEffectEnglish) {
            fm->thankEffectEnglish->SetActive(thanking);
        }
    }
    if (thanking && model) {
        if (auto* animator = model->GetComponent<engine::Animator>()) {
            // Switches the body from its default waving clip to the running one.
            animator->SetBool("isEscape", true);
        }
    }
    return container;
}

void Zombie(const char* name, const Vector3& at, float yaw) {
    if (GameObject* z = engine::Resources::Instantiate(name)) {
        z->transform().SetPosition(at);
        z->transform().SetEulerAngles({0.f, yaw, 0.f});
        if (auto* body = z->GetComponent<engine::Rigidbody>()) {
            // Without this, gravity or contacts could move the zombie from its display spot.
            body->SetKinematic(true);
        }
        if (auto* animator = z->GetComponent<engine::Animator>()) {
            animator->SetBool("isRun", true);
        }
    }
}

void BuildRescue(engine::Scene& scene) {
    BuildGalleryStage(scene);
    for (int i = 0; i < 10; ++i) {
        // Five columns, 3.4 apart and centred on zero: i = 0 gives -6.8 and i = 4 gives 6.8. The
        // first five stand at z = 9, the others at z = 3.
        const float x = (static_cast<float>(i % 5) - 2.f) * 3.4f;
        const float z = i < 5 ? 9.f : 3.f;
        // Body numbers start at 1, hence i + 1. The yaw cycles through 155, 180 and 205 degrees so
        // that the row does not look uniform.
        Human(i + 1, {x, 0.f, z}, 180.f + (static_cast<float>(i % 3) - 1.f) * 25.f, false);
    }
    Zombie("Enemy/MonZom01", {-5.f, 0.f, -3.f}, 160.f);
    Zombie("Enemy/MonZom06", {-1.5f, 0.f, -3.5f}, 200.f);
    Human(3, {2.5f, 0.f, -3.f}, 30.f, true);
    if (GameObject* exit = engine::Resources::Instantiate("Exitprefab/Exitprefab")) {
        exit->transform().SetPosition({0.f, 0.f, -11.f});
    }
}

}  // namespace

void RegisterRescueGallery() {
    engine::SceneManager::Register("rescue", BuildRescue);
}

}  // namespace game::content
