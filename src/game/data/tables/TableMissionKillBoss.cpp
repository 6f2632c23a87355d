/*
 * Gives the boss mission row its column list through MissionFields. Here bossIDs is a list of
 * ints, where the escape row has a single int, bossID.
 */
#include "game/data/tables/TableMissionKillBoss.h"

namespace game {

std::span<const Field<TableMissionKillBossData>> TableMissionKillBossData::Fields() {
    using D = TableMissionKillBossData;
    static const std::vector<Field<D>> fields = MissionFields<D>({
        {"rewardcoin", &D::rewardcoin},
        {"rewardpoint", &D::rewardpoint},
        {"enemyIDs", &D::enemyIDs},
        {"bossIDs", &D::bossIDs},
        {"enemyRange", &D::enemyRange},
        {"maxEnemyCount", &D::maxEnemyCount},
        {"startEnemyCount", &D::startEnemyCount},
    });
    return fields;
}

}  // namespace game
