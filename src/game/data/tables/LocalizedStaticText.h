#pragma once
// Fills fixed interface texts from the language table, in the saved language, whenever its
// object is enabled.
// Entries are filled in order up to the first one without an interface text; "{0}" in a
// text becomes a line break. An id without a row stops the filling with an error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class LocalizedStaticText : public engine::Component {
  public:
    struct LocalizedText {
        int languageID = 0;
        // Writes the text into the interface; empty when the entry has no interface text.
        std::function<void(const std::string&)> uiText;
    };

    std::vector<LocalizedText> texts;

    void OnEnable() override;
    bool ReceivesFrameCallbacks() const override { return false; }

    // "{0}" replaced by a line break.
    static std::string WithLineBreaks(std::string_view text);
};

}  // namespace game
