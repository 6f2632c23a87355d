#pragma once
// The columns shared by the survival and dash-attack stage levels.

#include <vector>

#include "game/data/tables/MissionTable.h"

namespace game {

struct MissionCountRow : MissionRow {
    int rewardcoin = 0;
    int rewardpoint = 0;
    std::vector<int> enemyIDs;
    float enemyRange = 0.f;
    int maxEnemyCount = 0;
    int startEnemyCount = 0;  // zombies in a crowd ahead of the player at GO
};

template <class Row>
std::vector<Field<Row>> MissionCountFields() {
    return MissionFields<Row>({
        {"rewardcoin", &Row::rewardcoin},
        {"rewardpoint", &Row::rewardpoint},
        {"enemyIDs", &Row::enemyIDs},
        {"enemyRange", &Row::enemyRange},
        {"maxEnemyCount", &Row::maxEnemyCount},
        {"startEnemyCount", &Row::startEnemyCount},
    });
}

}  // namespace game
