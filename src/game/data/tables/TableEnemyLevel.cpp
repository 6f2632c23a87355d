/*
 * Ties the two enemy level columns to their row members, in header order.
 */
#include "game/data/tables/TableEnemyLevel.h"

namespace game {

std::span<const Field<TableEnemyLevelData>> TableEnemyLevelData::Fields() {
    using D = TableEnemyLevelData;
    static const Field<D> fields[] = {{"id", &D::id}, {"hp", &D::hp}};
    return fields;
}

}  // namespace game
