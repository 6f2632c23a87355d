/*
 * Maps the columns of the data file to the row's members and picks one text of a row by language.
 * GetLocalizedString goes through FindLocalizedString, so a missing row and the English fallback
 * are decided in one place for both.
 */
#include "game/data/tables/TableLanguage.h"

#include "game/core/EnumNames.h"

namespace game {

std::span<const Field<TableLanguageData>> TableLanguageData::Fields() {
    using D = TableLanguageData;
    static const Field<D> fields[] = {
        {"id", &D::id},
        {"korean", &D::korean},
        {"english", &D::english},
        {"chineseSimplified", &D::chineseSimplified},
        {"chineseTraditional", &D::chineseTraditional},
        {"japanese", &D::japanese},
    };
    return fields;
}

// The pointer leads into the table's own row, so it must not be kept once the rows are replaced or
// their vector reallocates.
const std::string* TableLanguage::FindLocalizedString(GlobalDefines::LANGUAGE language, int id) const {
    const Data* row = GetDataByID(id);
    if (!row) {
        return nullptr;
    }
    switch (language) {
        case GlobalDefines::LANGUAGE::Japanese:
            return &row->japanese;
        case GlobalDefines::LANGUAGE::English:
            return &row->english;
        case GlobalDefines::LANGUAGE::Korean:
            return &row->korean;
        default:
            engine::Log::Error("Can't find table localization data. language:{0}, id:{1}", EnumName(language),
                               id);
            return &row->english;
    }
}

std::optional<std::string> TableLanguage::GetLocalizedString(GlobalDefines::LANGUAGE language, int id) const {
    const std::string* text = FindLocalizedString(language, id);
    // An empty cell still gives a present, empty string; nullopt stands for a missing row alone.
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace game
