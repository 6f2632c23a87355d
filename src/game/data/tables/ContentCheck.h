#pragma once
// The check of the shipped data (horde-runner --check-content): every table file reads
// cleanly, keys are unique, and the rows hold what the game's code relies on (levels without
// gaps, a fever, boss-level and item-level row for every level played, a row for every enemy
// and text id that is named, ...). Each fault names its table, row and column.

#include <iosfwd>
#include <vector>

#include "game/data/tables/AllTables.h"
#include "game/data/tables/ContentProblem.h"

namespace game {

struct TableContent {
    std::vector<TableMode::DataMode> mode;
    std::vector<TablePlayer::Data> player;
    std::vector<TableItem::Data> item;
    std::vector<TableEnemy::Data> enemy;
    std::vector<TableDailyReward::DataDailyReward> dailyReward;
    std::vector<TableAchievementReward::Data> achievementReward;
    std::vector<TableMissionEscape::Data> escape;
    std::vector<TableMissionFeverCount::Data> feverCount;
    std::vector<TableMissionKillBoss::Data> killBoss;
    std::vector<TableMissionRescuePeople::Data> rescuePeople;
    std::vector<TableMissionTimeAttack::Data> timeAttack;
    std::vector<TableEnemyLevel::Data> enemyLevel;
    std::vector<TableFeverControl::Data> feverControl;
    std::vector<TableLanguage::Data> language;
    std::vector<TableItemLevel::Data> itemLevel;
    std::vector<TableEnemyBossLevel::Data> enemyBossLevel;
};

// Reads every table's data file from the asset folders; faults of reading go to `problems`.
TableContent ReadTableContent(ContentProblems& problems);

// What the code relies on in the rows.
ContentProblems CheckTableContent(const TableContent& content);

// Reads and checks the data files found through the asset folders.
ContentProblems CheckContent();

// Prints every fault and a summary line; answers 0 when there is none, else 1.
int RunContentCheck(std::ostream& out);

}  // namespace game
