/*
 * Draws a debug panel with the main camera's pose and one button per preset; a click copies that
 * preset's pose and projection to the camera. Update flips the visible flag that OnGUI tests
 * before drawing.
 */
#include "game/camera/CameraPositioner.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"

namespace game {

namespace {
// The last field depends on the projection: field of view for a perspective preset, orthographic
// size for an orthographic one.
struct Preset {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 euler;
    bool orthographic;
    float fovOrSize;
};
// The order is the index ApplyPreset takes. Its upper bound of 2 and the button loop's 3 are
// written out by hand, so a change in the number of rows must be made there too.
constexpr Preset kPresets[] = {
    {"Original", {0.f, 22.f, -15.2f}, {60.f, 0.f, 0.f}, false, 65.f},
    {"Setting1", {0.f, 26.f, -28.f}, {46.f, 0.f, 0.f}, false, 47.f},
    {"Setting2", {0.f, 34.f, -31.f}, {45.f, 0.f, 0.f}, true, 14.f},
};

std::string Xyz(const engine::Vector3& v) {
    return fmt::format("x:{0}, y:{1}, z:{2}", v.x, v.y, v.z);
}
}  // namespace

void CameraPositioner::ApplyPreset(int index) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || index < 0 || index > 2) {
        return;
    }
    const Preset& p = kPresets[index];
    cam->transform().SetPosition(p.position);
    cam->transform().SetEulerAngles(p.euler);
    cam->orthographic = p.orthographic;
    // Only the value for the chosen projection is written; the other keeps what it had.
    if (p.orthographic) {
        cam->orthographicSize = p.fovOrSize;
    } else {
        cam->fieldOfView = p.fovOrSize;
    }
}

void CameraPositioner::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F3)) {
        visible = !visible;
    }
}

void CameraPositioner::OnGUI() {
    if (!visible) {
        return;
    }
    engine::Application* app = engine::Application::Current();
    if (!app) {
        return;
    }
    const float w = static_cast<float>(app->screenWidth());
    const float h = static_cast<float>(app->screenHeight());
    const float font = h * 0.02f;
    // A local copy, so the font and colour set below stay within this panel.
    engine::GUIStyle style = engine::GUI::boxStyle();
    style.fontSize = font;
    style.textColor = engine::Color(0.f, 1.f, 1.f);
    engine::Camera* cam = engine::Camera::main();
    std::string info = "Camera Information";
    if (cam) {
        info += "\nPosition : " + Xyz(cam->transform().position());
        info += "\nRotation : " + Xyz(cam->transform().eulerAngles());
    }
    engine::GUI::Box(engine::Rect{10.f, 10.f, w * 0.7f, h * 0.1f}, info, style);
    const float top = h * 0.1f + font;
    engine::GUI::Box(engine::Rect{10.f, top, w * 0.7f, font * 3.f}, "Controller", style);
    for (int i = 0; i < 3; ++i) {
        // Everything scales with the font, 2% of the screen height. At a height of 1000 the font
        // is 20, so the buttons are 100 wide and start at x 20, 130 and 240.
        engine::Rect r{10.f + font * 0.5f + i * (font * 5.f + font * 0.5f), top + font * 1.4f, font * 5.f,
                       font * 1.5f};
        if (engine::GUI::Button(r, kPresets[i].name, style)) {
            ApplyPreset(i);
        }
    }
}

}  // namespace game
