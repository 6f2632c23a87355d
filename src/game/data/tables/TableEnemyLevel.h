/*
 * Holds one row per enemy id, with no level column.
 */
#pragma once
// Hit points of each zombie kind, by enemy id.

#include <span>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableEnemyLevelData {
    int id = 0;
    int hp = 0;
    static std::span<const Field<TableEnemyLevelData>> Fields();
};

// RowOrder makes a walk over the index follow the file: ids 7, 2, 5 come out as 7, 2, 5, not
// sorted.
class TableEnemyLevel
    : public KeyedTable<TableEnemyLevel, TableEnemyLevelData, &TableEnemyLevelData::id, IndexKind::RowOrder> {
  public:
    using Data = TableEnemyLevelData;
    static constexpr std::string_view tableName = "TableEnemyLevel";
    static constexpr std::string_view kMissingMessage = "Can't find table enemy level data. id:{0}";

    const Data* GetData(int enemyID) const { return FindByKey(enemyID); }
};

}  // namespace game
