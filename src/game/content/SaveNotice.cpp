#include "game/content/SaveNotice.h"

#include "game/content/UiKit.h"
#include "game/ui/play/SaveProblemNotice.h"

namespace game::content {

namespace pal = ui::palette;
using ui::Layout;

SaveProblemNotice* BuildSaveProblemNotice(engine::Transform* canvas) {
    // The watcher stays active; the box below the top menu, left of the minimap, shows only
    // while saving fails. It takes no presses, so the game stays playable under it.
    engine::GameObject* watcher = ui::Node(canvas, "SaveProblemNotice", Layout::Fill());
    auto* notice = watcher->AddComponent<SaveProblemNotice>();
    engine::ui::Image* band =
        ui::Panel(&watcher->transform(), "Band", Layout::At(0.f, 1.f, 256.f, -206.f, 480.f, 124.f),
                  engine::Color(0.09f, 0.11f, 0.13f, 0.97f));
    band->SetRaycastTarget(false);
    engine::ui::Text* text = ui::Label(&band->transform(), "Message", Layout::Fill(10.f), "", 23, pal::kBad);
    text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    text->SetRaycastTarget(false);
    notice->panel = &band->gameObject();
    notice->txtMessage = text;
    band->gameObject().SetActive(false);
    return notice;
}

}  // namespace game::content
