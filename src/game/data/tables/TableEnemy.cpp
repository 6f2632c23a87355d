/*
 * Ties the enemy columns to their row members, in the order the header must keep.
 */
#include "game/data/tables/TableEnemy.h"

namespace game {

std::span<const Field<TableEnemyData>> TableEnemyData::Fields() {
    using D = TableEnemyData;
    // Each member's type picks its cell parser: the three speeds read as float.
    static const Field<D> fields[] = {
        {"id", &D::id},
        {"type", &D::type},
        {"enemyName", &D::enemyName},
        {"langID", &D::langID},
        {"price", &D::price},
        {"moveSpeed", &D::moveSpeed},
        {"fevermodeSpeed", &D::fevermodeSpeed},
        {"rotateSpeed", &D::rotateSpeed},
        {"caughtScore", &D::caughtScore},
    };
    return fields;
}

}  // namespace game
