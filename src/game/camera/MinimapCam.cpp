#include "game/camera/MinimapCam.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/camera/CameraSubject.h"

namespace game {

void minimapCam::FindPlayerTr() {
    if (engine::Transform* t = camera_subject::PlayerTransform()) {
        playerTransform = t;
    }
}

void minimapCam::LateUpdate() {
    engine::Transform* target = playerTransform.get();
    if (!target) {
        return;
    }
    engine::Vector3 tp = target->position();
    float y = engine::math::Lerp(transform().position().y, tp.y + height,
                                 heightDamping * engine::Time::deltaTime());
    transform().SetPosition({tp.x, y, tp.z});
    // Looking straight down: keep north (+z) at the top of the minimap.
    transform().LookAt(tp, engine::math::kForward);
}

void MinimapView::OnGUI() {
    engine::Application* app = engine::Application::Current();
    // Drawn over every UI panel, so not while the pause menu or the tutorial holds the play.
    if (!camera_subject::IsPlaying() || camera_subject::IsPaused() || !source || !source->targetTexture ||
        !app) {
        return;
    }
    const int sw = app->screenWidth();
    const int sh = app->screenHeight();
    const float w = static_cast<float>(sw);
    const float h = static_cast<float>(sh);
    // The scale of the HUD's canvas.
    const float scale = engine::ui::Canvas::DefaultScaleFor(sw, sh);
    const float px = size * scale;
    // Top right, just under the HUD bar (GUI rectangles start at the top left).
    engine::Rect frame{w - px - margin * scale - 4.f, top * scale, px + 8.f, px + 8.f};
    // A panel over the minimap's place (the tutorial, the continue or finish card) hides it.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events &&
        events->IsScreenPointOverUI({frame.x + frame.width * 0.5f, h - frame.y - frame.height * 0.5f})) {
        return;
    }
    engine::GUI::DrawRect(frame, engine::Color(0.05f, 0.06f, 0.07f, 0.8f));
    engine::GUI::DrawTexture(engine::Rect{frame.x + 4.f, frame.y + 4.f, px, px}, *source->targetTexture);
}

}  // namespace game
