#pragma once
// The boss-battle mode's stage levels: bosses to kill, rewards, zombies and the bosses.

#include <span>
#include <vector>

#include "game/data/tables/MissionTable.h"

namespace game {

struct TableMissionKillBossData : MissionRow {
    int rewardcoin = 0;
    int rewardpoint = 0;
    std::vector<int> enemyIDs;
    std::vector<int> bossIDs;
    float enemyRange = 0.f;
    int maxEnemyCount = 0;
    int startEnemyCount = 0;  // zombies in a crowd ahead of the player at GO

    static std::span<const Field<TableMissionKillBossData>> Fields();
};

// LevelCount answers the number of these rows for the BOSS mode, so adding a row adds a level
// there.
class TableMissionKillBoss : public MissionTable<TableMissionKillBoss, TableMissionKillBossData> {
  public:
    using Data = TableMissionKillBossData;
    static constexpr std::string_view tableName = "TableMissionKillBoss";
    static constexpr std::string_view kMissingMessage = "Can't find table killboss data. id:{0}";
    // TableMissionFeverCount has false here and matches the level only.
    static constexpr bool kMatchesMode = true;
};

}  // namespace game
