#include "game/content/VehicleGallery.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/PlayerVehicles.h"

namespace game::content {
namespace {

void BuildGallery(engine::Scene& scene) {
    engine::RenderSettings::Current() = engine::RenderSettings{};
    engine::GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55.f, -30.f, 0.f});
    sun->AddComponent<engine::Light>()->intensity = 1.3f;
    engine::GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform().SetLocalScale({8.f, 1.f, 4.f});
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color::Hex(0x77804f));
    engine::GameObject* cam = scene.CreateGameObject("Camera");
    cam->transform().SetPosition({0.f, 16.f, -19.f});
    cam->transform().SetEulerAngles({38.f, 0.f, 0.f});
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0xc9d3da);
    const auto& names = VehiclePlayNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = (static_cast<float>(i % 5) - 2.f) * 6.f;
        const float z = i < 5 ? 5.f : -4.f;
        engine::GameObject* v = engine::Resources::Instantiate("Players/" + std::string(names[i]));
        if (!v) {
            continue;
        }
        v->transform().SetPosition({x, 0.f, z});
        v->transform().SetEulerAngles({0.f, 150.f, 0.f});
        if (auto* body = v->GetComponent<engine::Rigidbody>()) {
            body->SetKinematic(true);
        }
    }
}

}  // namespace

void RegisterVehicleGallery() {
    engine::SceneManager::Register("vehicles", BuildGallery);
}

}  // namespace game::content
