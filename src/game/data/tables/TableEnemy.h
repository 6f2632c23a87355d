#pragma once
// The enemy kinds (zombies, dash zombies and bosses share the id space): template name,
// speeds and the score of catching one.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableEnemyData {
    int id = 0;
    int type = 0;
    std::string enemyName;
    int langID = 0;
    int price = 0;
    float moveSpeed = 0.f;
    float fevermodeSpeed = 0.f;
    float rotateSpeed = 0.f;
    int caughtScore = 0;
    static std::span<const Field<TableEnemyData>> Fields();
};

class TableEnemy
    : public KeyedTable<TableEnemy, TableEnemyData, &TableEnemyData::id, IndexKind::OrderedByKey> {
  public:
    using Data = TableEnemyData;
    static constexpr std::string_view tableName = "TableEnemy";
    static constexpr std::string_view kMissingMessage = "Can't find table enemy data. id:{0}";

    const Data* GetDataByID(int id) const { return FindByKey(id); }
};

}  // namespace game
