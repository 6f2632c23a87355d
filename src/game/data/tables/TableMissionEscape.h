#pragma once
// The main mode's stage levels: humans to rescue (or the boss), gold, zombies, the boss,
// spawn ranges and the dash groups.

#include <span>
#include <vector>

#include "game/data/tables/MissionTable.h"

namespace game {

struct TableMissionEscapeData : MissionRow {
    int coinvalue = 0;
    std::vector<int> enemyIDs;
    int bossID = 0;
    float enemyRange = 0.f;
    float humanRange = 0.f;
    float exitRange = 0.f;
    int dashenemyID = 0;
    int minDashCount = 0;
    int maxDashCount = 0;
    float minDashDuration = 0.f;
    float maxDashDuration = 0.f;
    int maxEnemyCount = 0;
    int startEnemyCount = 0;  // zombies in a crowd ahead of the player at GO

    static std::span<const Field<TableMissionEscapeData>> Fields();
};

class TableMissionEscape : public MissionTable<TableMissionEscape, TableMissionEscapeData> {
  public:
    using Data = TableMissionEscapeData;
    static constexpr std::string_view tableName = "TableMissionEscape";
    static constexpr std::string_view kMissingMessage = "Can't find table escape data. id:{0}";
    static constexpr bool kMatchesMode = true;
};

}  // namespace game
