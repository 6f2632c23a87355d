/*
 * Builds the quit box from the shared modal and button helpers and returns the component that
 * holds its two buttons.
 */
#include "game/content/QuitConfirmTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/LobbyPanelKit.h"
#include "game/content/UiKit.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/QuitConfirmMessage.h"

namespace game::content {

using engine::Color;
using ui::Layout;
namespace pal = ui::palette;

QuitConfirmMessage* BuildQuitConfirm(engine::Transform* canvas) {
    engine::Transform* w = nullptr;
    // The outer layer is returned and the inner window comes back through w: the component goes on
    // the layer, the visible parts on the window.
    engine::GameObject* layer = BuildModal(canvas, "QuitConfirm", {520.f, 340.f}, &w);
    auto* box = layer->AddComponent<QuitConfirmMessage>();
    engine::ui::Text* question =
        ui::Label(w, "Question", Layout::At(0.5f, 1.f, 0.f, -90.f, 460.f, 80.f), "", 52, pal::kText);
    question->SetFontStyle(engine::ui::FontStyle::Bold);
    ui::Localize(question, TextId::QUIT_QUESTION);
    // The buttons mirror each other about the centre: 220 wide at -125 and 125, they leave a gap
    // of 30.
    box->noButton = ui::LocalizedButton(w, "NoBtn", Layout::At(0.5f, 0.f, -125.f, 80.f, 220.f, 92.f),
                                        TextId::NO, Color(0.36f, 0.4f, 0.45f, 1.f), 40);
    box->yesButton = ui::LocalizedButton(w, "YesBtn", Layout::At(0.5f, 0.f, 125.f, 80.f, 220.f, 92.f),
                                         TextId::YES, Color(0.78f, 0.27f, 0.24f, 1.f), 40);
    return box;
}

}  // namespace game::content
