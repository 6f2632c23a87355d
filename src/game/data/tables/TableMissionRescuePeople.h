#pragma once
// The rescue mode's stage levels: humans to reach, rewards, zombies and the humans' range.

#include <span>
#include <vector>

#include "game/data/tables/MissionTable.h"

namespace game {

struct TableMissionRescuePeopleData : MissionRow {
    int rewardcoin = 0;
    int rewardpoint = 0;
    std::vector<int> enemyIDs;
    float enemyRange = 0.f;
    float humanRange = 0.f;
    int maxEnemyCount = 0;
    int startEnemyCount = 0;  // zombies in a crowd ahead of the player at GO

    static std::span<const Field<TableMissionRescuePeopleData>> Fields();
};

// LevelCount answers the number of these rows for the RESCUE mode, so adding a row adds a level
// there.
class TableMissionRescuePeople : public MissionTable<TableMissionRescuePeople, TableMissionRescuePeopleData> {
  public:
    using Data = TableMissionRescuePeopleData;
    static constexpr std::string_view tableName = "TableMissionRescuePeople";
    static constexpr std::string_view kMissingMessage = "Can't find table rescuepeople data. id:{0}";
    // TableMissionFeverCount has false here and matches the level only.
    static constexpr bool kMatchesMode = true;
};

}  // namespace game
