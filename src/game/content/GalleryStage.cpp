/*
 * Sets up the shared backdrop of the look-at scenes: default render settings, a sun, grass with a
 * road on it, and a camera. The gallery scenes call it first and then place their own objects
 * around the origin.
 */
#include "game/content/GalleryStage.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace game::content {

void BuildGalleryStage(engine::Scene& scene) {
    using engine::Color;
    // The settings are global, so values left by an earlier scene would otherwise carry over into
    // this one.
    engine::RenderSettings::Current() = engine::RenderSettings{};
    engine::GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles({55.f, -30.f, 0.f});
    sun->AddComponent<engine::Light>()->intensity = 1.3f;
    engine::GameObject* grass = scene.CreateGameObject("Grass");
    grass->transform().SetLocalScale({8.f, 1.f, 8.f});
    grass->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color::Hex(0x7d9a52));
    engine::GameObject* road = scene.CreateGameObject("Road");
    // Raised by 0.01 so that the road and the grass do not flicker in the same plane.
    road->transform().SetPosition({0.f, 0.01f, 0.f});
    road->transform().SetLocalScale({1.8f, 1.f, 8.f});
    road->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Color::Hex(0x5b5f66));
    // The play camera's pose relative to the car.
    engine::GameObject* cam = scene.CreateGameObject("Camera");
    // Pitched 60 degrees down from a height of 22, the view centre meets the ground 22 / tan 60 =
    // 12.7 ahead, at about z = -2.5.
    cam->transform().SetPosition({0.f, 22.f, -15.2f});
    cam->transform().SetEulerAngles({60.f, 0.f, 0.f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 65.f;
    camera->backgroundColor = Color::Hex(0xc9d3da);
}

}  // namespace game::content
