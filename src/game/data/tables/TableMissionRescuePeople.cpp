/*
 * Gives the rescue mission row its column list through MissionFields; the vector is static because
 * the span returned refers to its elements and doesn't keep them alive.
 */
#include "game/data/tables/TableMissionRescuePeople.h"

namespace game {

std::span<const Field<TableMissionRescuePeopleData>> TableMissionRescuePeopleData::Fields() {
    using D = TableMissionRescuePeopleData;
    static const std::vector<Field<D>> fields = MissionFields<D>({
        {"rewardcoin", &D::rewardcoin},
        {"rewardpoint", &D::rewardpoint},
        {"enemyIDs", &D::enemyIDs},
        {"enemyRange", &D::enemyRange},
        {"humanRange", &D::humanRange},
        {"maxEnemyCount", &D::maxEnemyCount},
        {"startEnemyCount", &D::startEnemyCount},
    });
    return fields;
}

}  // namespace game
