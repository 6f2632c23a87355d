#include "game/camera/MinimapCam.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#include "game/actors/player/PlayerManager.h"
#include "game/play/PlayManager.h"

namespace game {

void minimapCam::FindPlayerTr() {
    if (engine::Transform* t = PlayerManager::CurrentPlayerTransform()) {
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
    PlayManager* pm = PlayManager::Instance();
    engine::Application* app = engine::Application::Current();
    // Drawn over every UI panel, so not while the pause menu or the tutorial holds the play.
    if (!pm || !pm->IsPlayState() || pm->_pause || !source || !source->targetTexture || !app) {
        return;
    }
    const float w = static_cast<float>(app->screenWidth());
    const float h = static_cast<float>(app->screenHeight());
    const float size = w * sizeFraction;
    const float margin = w * 0.03f;
    // Top right, just under the HUD bar (GUI rectangles start at the top left).
    engine::Rect frame{w - size - margin - 4.f, h * 0.13f, size + 8.f, size + 8.f};
    engine::GUI::DrawRect(frame, engine::Color(0.05f, 0.06f, 0.07f, 0.8f));
    engine::GUI::DrawTexture(engine::Rect{frame.x + 4.f, frame.y + 4.f, size, size}, *source->targetTexture);
}

}  // namespace game
