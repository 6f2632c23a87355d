/*
 * Saves a language when its button is pressed and recolours the buttons to match. No button keeps
 * a selected flag: each compares its own _langIndex with the saved preference, both when enabled
 * and after a press. The preference must therefore be written before ShowChosen runs, or the old
 * choice would stay marked.
 */
#include "game/ui/lobby/UISelectLang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/EnumNames.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/LocalizedStaticText.h"
#include "game/ui/lobby/UISetting.h"

namespace game {

using GD = GlobalDefines;

void UISelectLang::Awake() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
        button->onClick.Subscribe([this] { LanguageSelect(); });
    }
}

void UISelectLang::OnEnable() {
    ShowChosen();
}

void UISelectLang::ShowChosen() {
    auto* button = gameObject().GetComponent<engine::ui::Button>();
    if (auto* g = button ? button->targetGraphic() : nullptr) {
        g->SetColor(PreferencesDataManager::GetLanguage() == _langIndex ? chosenColor : otherColor);
    }
}

void UISelectLang::LanguageSelect() {
    UISetting::PlaySfxButtonClick();
    switch (_langIndex) {
        case GD::LANGUAGE::Korean:
        case GD::LANGUAGE::English:
        case GD::LANGUAGE::Japanese:
            PreferencesDataManager::SetLanguage(_langIndex);
            engine::Trace::Line("language {}", EnumName(_langIndex));
            // The open panel's own labels change at once; the others as they next open.
            LocalizedStaticText::RefreshShown();
            // The search starts from the parent, so one pass can clear the old choice and mark the
            // new one. A button without a parent recolours nothing here and waits for its next
            // OnEnable.
            if (engine::Transform* row = transform().parent()) {
                for (UISelectLang* other : row->gameObject().GetComponentsInChildren<UISelectLang>()) {
                    other->ShowChosen();
                }
            }
            break;
        default:
            break;  // offered by no button: nothing changes
    }
}

}  // namespace game
