#pragma once
// The chance, in percent, that a drawn item kind is created at each stage level.

#include <span>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableItemLevelData {
    int itemID = 0;
    int level = 0;
    int probabilities = 0;
    static std::span<const Field<TableItemLevelData>> Fields();
};

class TableItemLevel : public TwoLevelTable<TableItemLevel, TableItemLevelData, &TableItemLevelData::itemID,
                                            &TableItemLevelData::level> {
  public:
    using Data = TableItemLevelData;
    static constexpr std::string_view tableName = "TableItemLevel";
    static constexpr std::string_view kMissingMessage = "Can't find table item level data. id:{0}, level:{1}";

    const Data* GetData(int _itemId, int _level) const { return FindByKeys(_itemId, _level); }
};

}  // namespace game
