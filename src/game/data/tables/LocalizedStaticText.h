#pragma once
// Fills fixed interface texts from the language table whenever its object is enabled.
// Entries are filled in order up to the first one without an interface text; "{0}" in a
// text becomes a line break. An id without a row stops the filling with an error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalDefines.h"

namespace game {

class LocalizedStaticText : public engine::Component {
  public:
    struct LocalizedText {
        int languageID = 0;
        // Writes the text into the interface; empty when the entry has no interface text.
        std::function<void(const std::string&)> uiText;
    };

    std::vector<LocalizedText> texts;

    // The saved language. The preferences install their getter at start-up; until then the
    // texts are English.
    static void SetLanguageSource(std::function<GlobalDefines::LANGUAGE()> source);
    static GlobalDefines::LANGUAGE CurrentLanguage();

    void OnEnable() override;
    bool ReceivesFrameCallbacks() const override { return false; }

    // "{0}" replaced by a line break.
    static std::string WithLineBreaks(std::string_view text);
};

}  // namespace game
