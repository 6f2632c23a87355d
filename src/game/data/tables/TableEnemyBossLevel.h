/*
 * Looks hit points up by two keys, the boss id first and the level within it, so one id may fill
 * many rows as long as their levels differ.
 */
#pragma once
// Hit points of each boss at each stage level.

#include <span>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableEnemyBossLevelData {
    int id = 0;
    int level = 0;
    int hp = 0;
    static std::span<const Field<TableEnemyBossLevelData>> Fields();
};

class TableEnemyBossLevel
    : public TwoLevelTable<TableEnemyBossLevel, TableEnemyBossLevelData, &TableEnemyBossLevelData::id,
                           &TableEnemyBossLevelData::level> {
  public:
    using Data = TableEnemyBossLevelData;
    static constexpr std::string_view tableName = "TableEnemyBossLevel";
    static constexpr std::string_view kMissingMessage =
        "Can't find table enemy boss level data. id:{0}, level:{1}";

    // Both keys must match; otherwise the error names both and the result is null.
    const Data* GetData(int _enemyid, int _level) const { return FindByKeys(_enemyid, _level); }
};

}  // namespace game
