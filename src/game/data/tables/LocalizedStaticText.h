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

// The text of `id` in the saved language; empty when the table or the row is missing.
std::string TextInSavedLanguage(int id);

class LocalizedStaticText : public engine::Component {
  public:
    struct LocalizedText {
        int languageID = 0;
        // Writes the text into the interface; empty when the entry has no interface text.
        std::function<void(const std::string&)> uiText;
    };

    std::vector<LocalizedText> texts;

    void OnEnable() override { Refresh(); }
    bool ReceivesFrameCallbacks() const override { return false; }
    // Fills the texts in the saved language again (a language chosen while they show).
    void Refresh();
    // Refresh() on every shown one: the texts on screen take a new language at once.
    static void RefreshShown();

    // "{0}" replaced by a line break.
    static std::string WithLineBreaks(std::string_view text);
};

}  // namespace game
