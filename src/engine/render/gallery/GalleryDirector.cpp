/*
 * Drives the figure and the turntable from frame time, skipping either one if its reference is
 * empty, and lays out the overlay afresh in each GUI pass in proportion to the screen.
 */
#include "engine/render/gallery/GalleryDirector.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Gui.h"

namespace engine::gallery {

void GalleryDirector::Update() {
    clock_ += Time::deltaTime();
    if (Animator* a = figure.get()) {
        // With 2.5 s, each 5 s cycle starts with the run: a clock of 6 leaves 1, so the figure
        // runs; a clock of 8 leaves 3, so it idles.
        a->SetBool("isRun", std::fmod(clock_, 2.f * runToggleSeconds) < runToggleSeconds);
    }
    if (Transform* t = turntable.get()) {
        t->Rotate(Vector3(0.f, 45.f * Time::deltaTime(), 0.f));
    }
}

void GalleryDirector::OnGUI() {
    Application* app = Application::Current();
    float w = app ? static_cast<float>(app->screenWidth()) : 540.f;
    float h = app ? static_cast<float>(app->screenHeight()) : 960.f;
    // Sizes follow the shorter side: at 540 by 960 the font is round(17.28) = 17 and the map is
    // 162 wide.
    float unit = std::fmin(w, h);
    float font = std::round(unit * 0.032f);
    GUIStyle caption = GUI::boxStyle();
    caption.fontSize = font;
    caption.alignment = TextAnchor::MiddleLeft;
    caption.padding = font * 0.6f;
    GUI::Box(Rect{10.f, 10.f, w * 0.55f - 20.f, font * 2.2f}, "Renderer gallery", caption);
    if (minimap) {
        float side = std::round(unit * 0.3f);
        // The extra 4 make a border of 2 on each side, and the frame ends 10 from the right edge.
        Rect frame{w - side - 14.f, 10.f, side + 4.f, side + 4.f};
        GUI::DrawRect(frame, Color(0.05f, 0.06f, 0.08f, 0.85f));
        GUI::DrawTexture(Rect{frame.x + 2.f, frame.y + 2.f, side, side}, *minimap);
    }
    GUIStyle label = GUI::labelStyle();
    label.fontSize = font * 0.8f;
    label.textColor = Color(0.1f, 0.12f, 0.16f);
    GUI::Label(Rect{10.f, h - font * 2.f, w * 0.5f, font * 1.5f}, "sharp", label);
    GUI::Label(Rect{w * 0.5f + 10.f, h - font * 2.f, w * 0.5f, font * 1.5f}, "blurred", label);
}

}  // namespace engine::gallery
