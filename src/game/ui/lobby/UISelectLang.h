#pragma once
// A language button of the settings panel: saves its language. Texts already on screen keep
// theirs; each panel takes the new language when it is next opened or enabled.

#include "engine/core/Component.h"
#include "game/core/GlobalDefines.h"

namespace game {

class UISelectLang : public engine::Component {
  public:
    GlobalDefines::LANGUAGE _langIndex = GlobalDefines::LANGUAGE::English;

    void LanguageSelect();

    void Awake() override;
    bool ReceivesFrameCallbacks() const override { return false; }
};

}  // namespace game
