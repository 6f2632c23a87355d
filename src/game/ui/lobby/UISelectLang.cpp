#include "game/ui/lobby/UISelectLang.h"

#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "game/core/EnumNames.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/ui/lobby/UISetting.h"

namespace game {

using GD = GlobalDefines;

void UISelectLang::Awake() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
        button->onClick.Subscribe([this] { LanguageSelect(); });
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
            break;
        default:
            break;  // offered by no button: nothing changes
    }
}

}  // namespace game
