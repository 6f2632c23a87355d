#pragma once
// The game's texts in every language, by text id. Its data file is tab-separated, since the
// texts themselves hold commas.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/core/GlobalDefines.h"
#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableLanguageData {
    int id = 0;
    std::string korean;
    std::string english;
    std::string chineseSimplified;
    std::string chineseTraditional;
    std::string japanese;
    static std::span<const Field<TableLanguageData>> Fields();
};

// The rows are kept one level deeper, in dataList.list.
struct TableLanguageStorage {
    struct DataList {
        std::vector<TableLanguageData> list;
    };
    DataList dataList;
    std::vector<TableLanguageData>& Rows() { return dataList.list; }
    const std::vector<TableLanguageData>& Rows() const { return dataList.list; }
};

class TableLanguage : public KeyedTable<TableLanguage, TableLanguageData, &TableLanguageData::id,
                                        IndexKind::RowOrder, TableLanguageStorage> {
  public:
    using Data = TableLanguageData;
    static constexpr std::string_view tableName = "TableLanguage";
    static constexpr char kDivider = '\t';

    // The row, or none (no message).
    const Data* GetDataByID(int id) const { return FindByKey(id); }
    // The text in Korean, English or Japanese; none when the id has no row. Any other
    // language logs an error and gets the English text.
    std::optional<std::string> GetLocalizedString(GlobalDefines::LANGUAGE language, int id) const;
    // The same without a copy (null when the id has no row).
    const std::string* FindLocalizedString(GlobalDefines::LANGUAGE language, int id) const;
};

}  // namespace game
