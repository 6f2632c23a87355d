/*
 * Looks texts up in the language table by id and hands them to each entry's callback. The saved
 * language is read anew on every call, so a changed preference shows only after another refresh.
 */
#include "game/data/tables/LocalizedStaticText.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TableLanguage.h"

namespace game {

std::string LocalizedStaticText::WithLineBreaks(std::string_view text) {
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    while (true) {
        std::size_t at = text.find(kPlaceholder);
        // Without a further placeholder `at` is npos and substr takes the whole rest, so "a{0}b"
        // gives "a", a line break, then "b".
        out += text.substr(0, at);
        if (at == std::string_view::npos) {
            return out;
        }
        out += '\n';
        text.remove_prefix(at + kPlaceholder.size());
    }
}

std::string TextInSavedLanguage(int id) {
    TableLanguage* table = TableLanguage::Instance();
    std::optional<std::string> text =
        table ? table->GetLocalizedString(PreferencesDataManager::GetLanguage(), id) : std::nullopt;
    return text ? *text : std::string();
}

void LocalizedStaticText::RefreshShown() {
    for (LocalizedStaticText* shown : engine::FindObjectsOfType<LocalizedStaticText>()) {
        shown->Refresh();
    }
}

void LocalizedStaticText::Refresh() {
    TableLanguage* table = TableLanguage::Instance();
    const GlobalDefines::LANGUAGE language = PreferencesDataManager::GetLanguage();
    for (const LocalizedText& entry : texts) {
        if (!entry.uiText) {
            return;
        }
        // A missing table ends like a missing row: the error names the id, entries already written
        // keep their new text and later ones stay untouched.
        std::optional<std::string> text =
            table ? table->GetLocalizedString(language, entry.languageID) : std::nullopt;
        if (!text) {
            engine::Log::Error("LocalizedStaticText::OnEnable() - no text for id {0}", entry.languageID);
            return;
        }
        entry.uiText(WithLineBreaks(*text));
    }
}

}  // namespace game
