#pragma once
// A language button of the settings panel: saves its language. Texts already on screen keep
// theirs; each panel takes the new language when it is next opened or enabled.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/core/GlobalDefines.h"

namespace game {

class UISelectLang : public engine::Component {
  public:
    GlobalDefines::LANGUAGE _langIndex = GlobalDefines::LANGUAGE::English;
    // The button's colour when its language is the saved one, and otherwise.
    engine::Color chosenColor = engine::Color::White();
    engine::Color otherColor = engine::Color::White();

    void LanguageSelect();
    // Colours this button (and the other language buttons beside it) by the saved language.
    void ShowChosen();

    void Awake() override;
    void OnEnable() override;
    bool ReceivesFrameCallbacks() const override { return false; }
};

}  // namespace game
