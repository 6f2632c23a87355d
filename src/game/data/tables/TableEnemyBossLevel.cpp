/*
 * Ties the boss level columns to their row members, in the order the header must keep.
 */
#include "game/data/tables/TableEnemyBossLevel.h"

namespace game {

std::span<const Field<TableEnemyBossLevelData>> TableEnemyBossLevelData::Fields() {
    using D = TableEnemyBossLevelData;
    static const Field<D> fields[] = {{"id", &D::id}, {"level", &D::level}, {"hp", &D::hp}};
    return fields;
}

}  // namespace game
