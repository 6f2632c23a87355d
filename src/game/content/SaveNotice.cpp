#include "game/content/SaveNotice.h"

#include "game/content/UiKit.h"
#include "game/ui/play/SaveProblemNotice.h"

namespace game::content {

namespace pal = ui::palette;
using ui::Layout;

SaveProblemNotice* BuildSaveProblemNotice(engine::Transform* canvas) {
    // The watcher stays active; the band below the top menu shows only while saving fails. It
    // takes no presses, so the game stays playable under it.
    engine::GameObject* watcher = ui::Node(canvas, "SaveProblemNotice", Layout::Fill());
    auto* notice = watcher->AddComponent<SaveProblemNotice>();
    engine::ui::Image* band = ui::Panel(&watcher->transform(), "Band",
                                        Layout::At(0.5f, 1.f, 0.f, -196.f, 690.f, 104.f), pal::kPanel);
    band->SetRaycastTarget(false);
    engine::ui::Text* text = ui::Label(&band->transform(), "Message", Layout::Fill(12.f), "", 24, pal::kBad);
    text->SetRaycastTarget(false);
    notice->panel = &band->gameObject();
    notice->txtMessage = text;
    band->gameObject().SetActive(false);
    return notice;
}

}  // namespace game::content
