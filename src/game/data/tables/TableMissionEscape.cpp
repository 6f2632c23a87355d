/*
 * Names the columns particular to this mission table and hands them to MissionFields, whose result
 * is the row's column list.
 */
#include "game/data/tables/TableMissionEscape.h"

namespace game {

std::span<const Field<TableMissionEscapeData>> TableMissionEscapeData::Fields() {
    using D = TableMissionEscapeData;
    // Static because the returned span only points at the vector's elements; a local vector would
    // leave it dangling.
    static const std::vector<Field<D>> fields = MissionFields<D>({
        {"coinvalue", &D::coinvalue},
        {"enemyIDs", &D::enemyIDs},
        {"bossID", &D::bossID},
        {"enemyRange", &D::enemyRange},
        {"humanRange", &D::humanRange},
        {"exitRange", &D::exitRange},
        {"dashenemyID", &D::dashenemyID},
        {"minDashCount", &D::minDashCount},
        {"maxDashCount", &D::maxDashCount},
        {"minDashDuration", &D::minDashDuration},
        {"maxDashDuration", &D::maxDashDuration},
        {"maxEnemyCount", &D::maxEnemyCount},
        {"startEnemyCount", &D::startEnemyCount},
    });
    return fields;
}

}  // namespace game
