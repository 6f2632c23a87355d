#include "game/content/VehicleGallery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Application.h"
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
    // The ten in a grid that suits the window's shape (two columns in a portrait window, five in
    // a landscape one), with the camera drawn back until the whole grid fits.
    engine::Application* app = engine::Application::Current();
    const float aspect = app && app->screenHeight() > 0
                             ? static_cast<float>(app->screenWidth()) / app->screenHeight()
                             : 0.5625f;
    const auto& names = VehiclePlayNames();
    const int count = static_cast<int>(names.size());
    const int cols = aspect < 1.f ? 2 : 5;
    const int rows = (count + cols - 1) / cols;
    constexpr float kSpacingX = 6.5f;
    constexpr float kSpacingZ = 6.f;
    constexpr float kPitch = 50.f;
    constexpr float kMargin = 3.5f;  // around the grid, for the vehicles' own size
    const float halfWidth = (cols - 1) * kSpacingX * 0.5f + kMargin;
    const float halfDepth = (rows - 1) * kSpacingZ * 0.5f + kMargin;
    engine::GameObject* cam = scene.CreateGameObject("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::Hex(0xc9d3da);
    const float tanHalfV = std::tan(engine::math::kDeg2Rad * camera->fieldOfView * 0.5f);
    const float pitch = engine::math::kDeg2Rad * kPitch;
    // Seen at the pitch, the grid's depth shrinks by sin(pitch) on screen; its front row is
    // nearer than its middle by cos(pitch) of the half depth, and looks that much wider.
    const float nearer = halfDepth * std::cos(pitch);
    const float distance =
        std::max(halfWidth / (tanHalfV * aspect), halfDepth * std::sin(pitch) / tanHalfV) + nearer;
    cam->transform().SetPosition({0.f, distance * std::sin(pitch), -distance * std::cos(pitch)});
    cam->transform().SetEulerAngles({kPitch, 0.f, 0.f});
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i % cols) - (cols - 1) * 0.5f) * kSpacingX;
        const float z = ((rows - 1) * 0.5f - static_cast<float>(i / cols)) * kSpacingZ;
        engine::GameObject* v =
            engine::Resources::Instantiate("Players/" + std::string(names[static_cast<std::size_t>(i)]));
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
