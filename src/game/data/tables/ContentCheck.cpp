/*
 * Reads the game's data tables and checks them against each other, collecting problems in a list
 * instead of stopping at the first. RunContentCheck prints what CheckContent gathers: reading
 * problems first, then the broken rules found by CheckTableContent. The mission tables are walked
 * before the tables they depend on, because they fill a MissionUse with the enemies, bosses and
 * highest level in use, and the enemy, fever and item checks compare their rows with it. Rows are
 * numbered from 1 in the reports, and row 0 stands for the table as a whole.
 */
#include "game/data/tables/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/GlobalDefines.h"
#include "game/data/tables/AchievementNames.h"
#include "game/data/tables/TextIds.h"
#include "game/data/tables/TextNumbers.h"

namespace game {
namespace {

using GD = GlobalDefines;

// The spawn and placement draws reach 100 units from the player on each axis; a minimum
// distance at or beyond that can never be met.
constexpr float kSpawnReach = 100.f;
// Jane's fever gauge fills in the level's fill time minus 5 seconds.
constexpr float kJaneFillBonus = 5.f;
// The same upper bound as UserDataManager::MAX_PLAY_DAYS. The two constants are separate, so a
// change to one has to be made in both.
constexpr int kDailyRewardDays = 7;
// Every mode is played from level 1 to level 100; a table may go on beyond.
constexpr int kStageLevels = 100;

// A thin writer over the caller's list. It holds a reference, so the list must outlive it;
// CheckTableContent declares the list first for that reason.
class Report {
  public:
    explicit Report(ContentProblems& out) : out_(out) {}
    // `row` counts from 1, so callers pass their index plus 1. They pass 0 when no single row is
    // at fault, for instance when a row is missing, and an empty column when the whole table is
    // meant.
    void Add(std::string_view table, int row, std::string_view column, std::string message) {
        out_.push_back({std::string(table), row, std::string(column), std::move(message)});
    }

  private:
    ContentProblems& out_;
};

// These overloads cover the key types that CheckAllKeys uses: int, string and a pair of ints.
// CheckUniqueKeys picks one by the key's type, so a table with another kind of key needs its own
// overload.
std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(const std::string& key) {
    return "'" + key + "'";
}
std::string KeyText(const std::pair<int, int>& key) {
    return fmt::format("({}, {})", key.first, key.second);
}

// Reports each row whose key an earlier row already has. With keys 5, 6, 5, 5 the rows 3 and 4 are
// both reported as repeating row 1, since the map keeps the row that brought the key first.
template <class Row, class KeyOf>
void CheckUniqueKeys(Report& report, std::string_view table, std::string_view column,
                     const std::vector<Row>& rows, KeyOf keyOf) {
    // rows.front() stands inside decltype and is never evaluated, so an empty table is fine here.
    // keyOf has to return its key by value, because a reference type can't be the map's key.
    std::map<decltype(keyOf(rows.front())), int> firstRow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto [it, added] = firstRow.try_emplace(keyOf(rows[i]), static_cast<int>(i + 1));
        if (!added) {
            report.Add(table, static_cast<int>(i + 1), column,
                       fmt::format("key {} repeats row {}", KeyText(it->first), it->second));
        }
    }
}

// The later checks look rows up by key and mostly keep the first one, so a repeated key is
// reported here and not again by them.
void CheckAllKeys(Report& report, const TableContent& c) {
    auto id = [](const auto& row) { return row.id; };
    auto level = [](const auto& row) { return row.level; };
    CheckUniqueKeys(report, TableMode::tableName, "modeID", c.mode, [](const auto& r) { return r.modeID; });
    CheckUniqueKeys(report, TablePlayer::tableName, "id", c.player, id);
    CheckUniqueKeys(report, TableItem::tableName, "id", c.item, id);
    CheckUniqueKeys(report, TableEnemy::tableName, "id", c.enemy, id);
    CheckUniqueKeys(report, TableDailyReward::tableName, "dayCount", c.dailyReward,
                    [](const auto& r) { return r.dayCount; });
    CheckUniqueKeys(report, TableAchievementReward::tableName, "achievementID", c.achievementReward,
                    [](const auto& r) { return r.achievementID; });
    CheckUniqueKeys(report, TableMissionEscape::tableName, "level", c.escape, level);
    CheckUniqueKeys(report, TableMissionFeverCount::tableName, "level", c.feverCount, level);
    CheckUniqueKeys(report, TableMissionKillBoss::tableName, "level", c.killBoss, level);
    CheckUniqueKeys(report, TableMissionRescuePeople::tableName, "level", c.rescuePeople, level);
    CheckUniqueKeys(report, TableMissionTimeAttack::tableName, "level", c.timeAttack, level);
    CheckUniqueKeys(report, TableEnemyLevel::tableName, "id", c.enemyLevel, id);
    CheckUniqueKeys(report, TableFeverControl::tableName, "level", c.feverControl, level);
    CheckUniqueKeys(report, TableLanguage::tableName, "id", c.language, id);
    // A level comes back once for each item, so the key is the pair: (2, 10) and (3, 10) are
    // different rows, while a second (2, 10) is a repeat. The boss levels below work the same way.
    CheckUniqueKeys(report, TableItemLevel::tableName, "level", c.itemLevel, [](const auto& r) {
        return std::pair{r.itemID, r.level};
    });
    CheckUniqueKeys(report, TableEnemyBossLevel::tableName, "level", c.enemyBossLevel, [](const auto& r) {
        return std::pair{r.id, r.level};
    });
}

// Ids the mission rows name, with where each is named first.
struct NamedId {
    std::string table;
    int row = 0;
    std::string column;
};

// What the mission tables ask of the other tables. CheckMissions fills it, and CheckEnemies,
// CheckFever and CheckItems rely on it being complete.
struct MissionUse {
    int levels = 0;                                        // highest level of any mode
    std::map<int, NamedId> enemies;                        // every enemy id named
    std::map<int, NamedId> zombies;                        // ids that take hp from TableEnemyLevel
    std::map<std::pair<int, int>, NamedId> bossesAtLevel;  // (boss id, level)
};

// An id of 0 names no enemy and is passed over. try_emplace keeps the first place an id was named,
// so a missing enemy gives one report that points to one row, however many rows name it.
void Name(std::map<int, NamedId>& into, int id, std::string_view table, int row, std::string_view column) {
    if (id != 0) {
        into.try_emplace(id, NamedId{std::string(table), row, std::string(column)});
    }
}

// One line for each run of levels from 1 to `last` that has no row.
void ReportMissingLevels(Report& report, std::string_view table, const std::set<int>& levels, int last) {
    for (int level = 1; level <= last; ++level) {
        if (levels.contains(level)) {
            continue;
        }
        // Extends the gap to its last level. With levels 1, 2 and 5 present and `last` at 7, the
        // gap starting at 3 ends at 4 and the one starting at 6 ends at 7, which makes two
        // reports.
        int end = level;
        while (end < last && !levels.contains(end + 1)) {
            ++end;
        }
        const std::string missing = end == level ? fmt::format("no row for level {}", level)
                                                 : fmt::format("no rows for levels {} to {}", level, end);
        report.Add(table, 0, "level",
                   fmt::format("{}: levels must run from 1 to {} without gaps", missing, kStageLevels));
        // Jumps to the end of the reported gap; the loop's own increment then moves past it.
        // Without this the rest of the gap would be reported again, level by level.
        level = end;
    }
}

// Checks the columns the five mission tables share, so each row type must have level, mode, goal,
// enemyRange, the two enemy counts and enemyIDs. Columns that belong to one table are left to the
// functions below.
template <class Row>
void CheckMissionRows(Report& report, std::string_view table, GD::PLAY_MODE mode,
                      const std::vector<Row>& rows, MissionUse& use) {
    // Returning here also guards the end of the function, where the first and last elements of
    // `levels` are read; both need at least one row.
    if (rows.empty()) {
        report.Add(table, 0, "", fmt::format("no levels: the {} mode can't be played", EnumName(mode)));
        return;
    }
    std::set<int> levels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int n = static_cast<int>(i + 1);
        levels.insert(row.level);
        if (row.mode != static_cast<int>(mode)) {
            report.Add(table, n, "mode",
                       fmt::format("mode {}, but this table holds the {} mode ({})", row.mode, EnumName(mode),
                                   static_cast<int>(mode)));
        }
        if (row.goal <= 0) {
            report.Add(table, n, "goal",
                       fmt::format("goal {} can't be played: it must be at least 1", row.goal));
        }
        // The upper end is excluded: 0 and 99.5 pass, 100 is reported.
        if (row.enemyRange < 0.f || row.enemyRange >= kSpawnReach) {
            report.Add(
                table, n, "enemyRange",
                fmt::format("{} is outside 0 to {}: no zombie could spawn", row.enemyRange, kSpawnReach));
        }
        if (row.maxEnemyCount < 0) {
            report.Add(table, n, "maxEnemyCount", fmt::format("{} is below 0", row.maxEnemyCount));
        }
        if (row.startEnemyCount < 0) {
            report.Add(table, n, "startEnemyCount", fmt::format("{} is below 0", row.startEnemyCount));
        }
        for (int id : row.enemyIDs) {
            // These ids go into both maps because a common zombie needs a row in TableEnemy and
            // another in TableEnemyLevel. Bosses are put in `enemies` alone, as their hit points
            // come from TableEnemyBossLevel.
            Name(use.enemies, id, table, n, "enemyIDs");
            Name(use.zombies, id, table, n, "enemyIDs");
        }
    }
    // A table that stops at level 40 is still checked up to 100 and gets a report for levels 41 to
    // 100. One that reaches 120 is checked up to 120, so gaps in the extra levels show up too.
    ReportMissingLevels(report, table, levels, std::max(kStageLevels, *levels.rbegin()));
    // The search for gaps starts at level 1 and can't see lower levels. The set is sorted, so its
    // first element is the lowest.
    if (*levels.begin() < 1) {
        report.Add(table, 0, "level", fmt::format("level {} is below 1", *levels.begin()));
    }
    // Keeps the highest level over all the mission tables, since the fever and item tables are
    // shared between modes and must reach as far as the longest one.
    use.levels = std::max(use.levels, *levels.rbegin());
}

void CheckRange(Report& report, std::string_view table, int row, std::string_view column, float value) {
    if (value < 0.f || value >= kSpawnReach) {
        report.Add(
            table, row, column,
            fmt::format("{} is outside 0 to {}: nothing could be placed that far", value, kSpawnReach));
    }
}

void CheckEscapeRows(Report& report, const std::vector<TableMissionEscape::Data>& rows, MissionUse& use) {
    const std::string_view table = TableMissionEscape::tableName;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const int n = static_cast<int>(i + 1);
        CheckRange(report, table, n, "humanRange", row.humanRange);
        CheckRange(report, table, n, "exitRange", row.exitRange);
        Name(use.enemies, row.bossID, table, n, "bossID");
        // Name passes over 0 by itself, but this map is filled directly, so a row without a boss
        // has to be kept out here. Otherwise a boss 0 would be looked for at that level.
        if (row.bossID != 0) {
            use.bossesAtLevel.try_emplace({row.bossID, row.level}, NamedId{std::string(table), n, "bossID"});
        }
        // With either value at 0 the row has no dash group, and its other dash columns don't
        // matter. The continue skips the rest of the loop body, so a check that concerns every row
        // must go above it.
        if (row.dashenemyID == 0 || row.minDashCount == 0) {
            continue;
        }
        Name(use.enemies, row.dashenemyID, table, n, "dashenemyID");
        Name(use.zombies, row.dashenemyID, table, n, "dashenemyID");
        // The upper count is exclusive: 2 and 3 give groups of 2, while 3 and 3 leave no number to
        // draw.
        if (row.maxDashCount <= row.minDashCount) {
            report.Add(table, n, "maxDashCount",
                       fmt::format("{} must be above minDashCount {}: the group size is drawn below it",
                                   row.maxDashCount, row.minDashCount));
        }
        // Equal durations pass and give a charge of fixed length.
        if (row.minDashDuration < 0.f || row.maxDashDuration < row.minDashDuration) {
            report.Add(
                table, n, "maxDashDuration",
                fmt::format("the dash charge runs {} to {} seconds: it must not run backwards or below 0",
                            row.minDashDuration, row.maxDashDuration));
        }
    }
}

void CheckKillBossRows(Report& report, const std::vector<TableMissionKillBoss::Data>& rows, MissionUse& use) {
    const std::string_view table = TableMissionKillBoss::tableName;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const int n = static_cast<int>(i + 1);
        if (row.bossIDs.empty()) {
            report.Add(table, n, "bossIDs", "no boss: the stage could never be cleared");
        }
        for (int id : row.bossIDs) {
            Name(use.enemies, id, table, n, "bossIDs");
            // A boss has its own row for each level it appears at, so the level is part of the
            // key. Boss 7 named at levels 10 and 20 needs two rows in TableEnemyBossLevel.
            use.bossesAtLevel.try_emplace({id, row.level}, NamedId{std::string(table), n, "bossIDs"});
        }
    }
}

void CheckRescueRows(Report& report, const std::vector<TableMissionRescuePeople::Data>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CheckRange(report, TableMissionRescuePeople::tableName, static_cast<int>(i + 1), "humanRange",
                   rows[i].humanRange);
    }
}

// Pairs each mission table with the mode its rows must carry, then runs the checks particular to
// one table. The shared pass goes first, so an id found both in enemyIDs and in a boss or dash
// column is reported with its place in enemyIDs. An empty table is reported once by the shared
// pass, and the later loops have nothing to walk.
MissionUse CheckMissions(Report& report, const TableContent& c) {
    MissionUse use;
    CheckMissionRows(report, TableMissionTimeAttack::tableName, GD::PLAY_MODE::SURVIVAL, c.timeAttack, use);
    CheckMissionRows(report, TableMissionFeverCount::tableName, GD::PLAY_MODE::DASH, c.feverCount, use);
    CheckMissionRows(report, TableMissionRescuePeople::tableName, GD::PLAY_MODE::RESCUE, c.rescuePeople, use);
    CheckMissionRows(report, TableMissionKillBoss::tableName, GD::PLAY_MODE::BOSS, c.killBoss, use);
    CheckMissionRows(report, TableMissionEscape::tableName, GD::PLAY_MODE::MAIN, c.escape, use);
    CheckEscapeRows(report, c.escape, use);
    CheckKillBossRows(report, c.killBoss, use);
    CheckRescueRows(report, c.rescuePeople);
    return use;
}

std::string NamedBy(const NamedId& named) {
    return fmt::format("named by {} row {}, column {}", named.table, named.row, named.column);
}

// Compares the ids the missions name with the keys of three tables. The search goes from use to
// table, so rows that no mission names aren't reported. A missing row has no number of its own,
// and the message gives the mission row that asked for it instead.
void CheckEnemies(Report& report, const TableContent& c, const MissionUse& use) {
    std::set<int> enemies;
    for (const auto& row : c.enemy) {
        enemies.insert(row.id);
    }
    for (const auto& [id, named] : use.enemies) {
        if (!enemies.contains(id)) {
            report.Add(TableEnemy::tableName, 0, "id",
                       fmt::format("no row for enemy {} ({})", id, NamedBy(named)));
        }
    }
    std::set<int> levelled;
    for (const auto& row : c.enemyLevel) {
        levelled.insert(row.id);
    }
    for (const auto& [id, named] : use.zombies) {
        if (!levelled.contains(id)) {
            report.Add(TableEnemyLevel::tableName, 0, "id",
                       fmt::format("no row for zombie {} ({})", id, NamedBy(named)));
        }
    }
    std::set<std::pair<int, int>> bossLevels;
    for (const auto& row : c.enemyBossLevel) {
        bossLevels.insert({row.id, row.level});
    }
    for (const auto& [key, named] : use.bossesAtLevel) {
        if (!bossLevels.contains(key)) {
            report.Add(
                TableEnemyBossLevel::tableName, 0, "level",
                fmt::format("no row for boss {} at level {} ({})", key.first, key.second, NamedBy(named)));
        }
    }
    // Unlike the comparisons above, this looks at each boss row, whether or not a mission uses it.
    for (std::size_t i = 0; i < c.enemyBossLevel.size(); ++i) {
        if (c.enemyBossLevel[i].hp <= 0) {
            report.Add(TableEnemyBossLevel::tableName, static_cast<int>(i + 1), "hp",
                       fmt::format("{}: a boss needs at least 1 hit point", c.enemyBossLevel[i].hp));
        }
    }
}

void CheckFever(Report& report, const TableContent& c, int levels) {
    const std::string_view table = TableFeverControl::tableName;
    std::set<int> present;
    for (std::size_t i = 0; i < c.feverControl.size(); ++i) {
        const auto& row = c.feverControl[i];
        const int n = static_cast<int>(i + 1);
        present.insert(row.level);
        // The bonus is taken off the fill time: 5.5 leaves Jane half a second, and 5 would leave
        // her none, so equality is reported as well.
        if (row.fillduration <= kJaneFillBonus) {
            report.Add(table, n, "fillduration",
                       fmt::format("{} must be above {}: Jane fills the gauge {} seconds sooner",
                                   row.fillduration, kJaneFillBonus, kJaneFillBonus));
        }
        if (row.fevertime <= 0.f) {
            report.Add(table, n, "fevertime", fmt::format("{} must be above 0", row.fevertime));
        }
        if (row.feverplayermovespeed <= 0.f) {
            report.Add(table, n, "feverplayermovespeed",
                       fmt::format("{} must be above 0", row.feverplayermovespeed));
        }
    }
    // `levels` is the highest level of the mission tables. It stays 0 when they are all empty, and
    // then no level is asked for. Each missing level gets its own line here, not one line for a
    // whole gap.
    for (int level = 1; level <= levels; ++level) {
        if (!present.contains(level)) {
            report.Add(table, 0, "level", fmt::format("no row for level {}", level));
        }
    }
}

void CheckItems(Report& report, const TableContent& c, int levels) {
    std::set<int> ids;
    for (const auto& row : c.item) {
        ids.insert(row.id);
    }
    // The draw takes a number from 1 to the row count and uses it as an id, so ids must run
    // without gaps. Three rows with ids 1, 2 and 4 are reported for 3, and 4 would lie beyond the
    // draw.
    for (int id = 1; id <= static_cast<int>(c.item.size()); ++id) {
        if (!ids.contains(id)) {
            report.Add(TableItem::tableName, 0, "id",
                       fmt::format("no row for item {}: the placement draws ids 1 to the row count", id));
        }
    }
    std::map<std::pair<int, int>, int> chances;
    for (std::size_t i = 0; i < c.itemLevel.size(); ++i) {
        const auto& row = c.itemLevel[i];
        // For a repeated pair the first row's chance counts. The percentage test below still looks
        // at the later rows.
        chances.try_emplace({row.itemID, row.level}, row.probabilities);
        if (row.probabilities < 0 || row.probabilities > 100) {
            report.Add(TableItemLevel::tableName, static_cast<int>(i + 1), "probabilities",
                       fmt::format("{} is not a percentage", row.probabilities));
        }
    }
    const int gold = static_cast<int>(GD::ITEM::GOLD);
    for (int level = 1; level <= levels; ++level) {
        bool refillable = false;
        // Walks the ids of TableItem, so level rows for an item that isn't listed there have no
        // part in this.
        for (int id : ids) {
            auto it = chances.find({id, level});
            // A missing row is reported and counts as no chance, so it can't make the level
            // refillable.
            if (it == chances.end()) {
                report.Add(TableItemLevel::tableName, 0, "level",
                           fmt::format("no row for item {} at level {}", id, level));
            } else if (id != gold && it->second > 0) {
                refillable = true;
            }
        }
        // Gold alone isn't enough: with gold at 60 and the other items at 0 the level is reported,
        // and one other item with a chance of 1 settles it.
        if (!refillable) {
            report.Add(
                TableItemLevel::tableName, 0, "probabilities",
                fmt::format("level {} gives no item but gold a chance: the field outside the main mode "
                            "could never be filled",
                            level));
        }
    }
}

// Checks both directions: a row must name a play mode, and each mode in the enumeration's table
// must have a row.
void CheckModes(Report& report, const TableContent& c) {
    std::set<int> present;
    for (std::size_t i = 0; i < c.mode.size(); ++i) {
        present.insert(c.mode[i].modeID);
        if (!EnumFromInt<GD::PLAY_MODE>(c.mode[i].modeID)) {
            report.Add(TableMode::tableName, static_cast<int>(i + 1), "modeID",
                       fmt::format("{} is no play mode", c.mode[i].modeID));
        }
    }
    for (const auto& [mode, name] : EnumTable<GD::PLAY_MODE>::entries()) {
        if (!present.contains(static_cast<int>(mode))) {
            report.Add(TableMode::tableName, 0, "modeID", fmt::format("no row for the {} mode", name));
        }
    }
}

void CheckPlayers(Report& report, const TableContent& c) {
    const std::string_view table = TablePlayer::tableName;
    std::set<int> present;
    for (std::size_t i = 0; i < c.player.size(); ++i) {
        const auto& row = c.player[i];
        const int n = static_cast<int>(i + 1);
        present.insert(row.id);
        if (row.playName.empty()) {
            report.Add(table, n, "playName", "empty: the character's model can't be loaded");
        }
        if (row.FindMePrefab.empty()) {
            report.Add(table, n, "FindMePrefab", "empty: the character can't wait to be rescued");
        }
        if (row.moveSpeed <= 0.f || row.rotateSpeed <= 0.f) {
            // Gives one report for a row even when both speeds are wrong. moveSpeed is named
            // first, so a bad rotateSpeed shows up once moveSpeed has been corrected.
            report.Add(table, n, row.moveSpeed <= 0.f ? "moveSpeed" : "rotateSpeed", "must be above 0");
        }
        if (row.price < 0) {
            report.Add(table, n, "price", fmt::format("{} is below 0", row.price));
        }
    }
    for (const auto& [character, name] : EnumTable<GD::CHARACTER>::entries()) {
        if (!present.contains(static_cast<int>(character))) {
            report.Add(table, 0, "id",
                       fmt::format("no row for character {} ({})", static_cast<int>(character), name));
        }
    }
}

void CheckRewards(Report& report, const TableContent& c) {
    // Maps a day to its index in the table, counted from 0. The first row of a repeated day is the
    // one whose label is checked.
    std::map<int, std::size_t> days;
    for (std::size_t i = 0; i < c.dailyReward.size(); ++i) {
        days.try_emplace(c.dailyReward[i].dayCount, i);
    }
    for (int day = 1; day <= kDailyRewardDays; ++day) {
        auto it = days.find(day);
        if (it == days.end()) {
            report.Add(TableDailyReward::tableName, 0, "dayCount", fmt::format("no row for day {}", day));
            continue;
        }
        const std::string& label = c.dailyReward[it->second].dayText;
        // The label must match exactly: day 3 needs "Day3", and "Day 3" or "day3" is reported.
        if (label != fmt::format("Day{}", day)) {
            report.Add(
                TableDailyReward::tableName, static_cast<int>(it->second + 1), "dayText",
                fmt::format("'{}' should be 'Day{}', the label the daily reward translates", label, day));
        }
    }
    // The transparent comparison lets contains take the string_view names below without building a
    // std::string for each.
    std::set<std::string, std::less<>> achievements;
    for (const auto& row : c.achievementReward) {
        achievements.insert(row.achievementID);
    }
    for (std::string_view name : kAchievementNames) {
        if (!achievements.contains(name)) {
            report.Add(TableAchievementReward::tableName, 0, "achievementID",
                       fmt::format("no row for the achievement {}", name));
        }
    }
}

// Text ids in use: the interface's and those the rows of other tables name.
std::map<int, std::string> TextIdsInUse(const TableContent& c) {
    std::map<int, std::string> used;
    // The interface's ids go in first, and try_emplace keeps the first user, so an id that a table
    // row shares with the interface is reported as the interface's.
    for (int id : TextId::InUse()) {
        used.try_emplace(id, "the interface");
    }
    // An id of 0 means no text and is passed over. `row` is an index from 0 here; 1 is added for
    // the message, so callers pass it unchanged.
    auto add = [&](int id, std::string_view table, std::size_t row, std::string_view column) {
        if (id != 0) {
            used.try_emplace(id, fmt::format("{} row {}, column {}", table, row + 1, column));
        }
    };
    for (std::size_t i = 0; i < c.mode.size(); ++i) {
        add(c.mode[i].langNameID, TableMode::tableName, i, "langNameID");
    }
    for (std::size_t i = 0; i < c.player.size(); ++i) {
        add(c.player[i].langID, TablePlayer::tableName, i, "langID");
        add(c.player[i].describelangID, TablePlayer::tableName, i, "describelangID");
        add(c.player[i].abilitylangID, TablePlayer::tableName, i, "abilitylangID");
    }
    for (std::size_t i = 0; i < c.enemy.size(); ++i) {
        add(c.enemy[i].langID, TableEnemy::tableName, i, "langID");
    }
    return used;
}

void CheckLanguage(Report& report, const TableContent& c) {
    const std::string_view table = TableLanguage::tableName;
    std::map<int, std::size_t> rows;
    for (std::size_t i = 0; i < c.language.size(); ++i) {
        rows.try_emplace(c.language[i].id, i);
    }
    // Walks the ids in use, not the table, so an unused text may be empty without a report.
    for (const auto& [id, user] : TextIdsInUse(c)) {
        auto it = rows.find(id);
        if (it == rows.end()) {
            report.Add(table, 0, "id", fmt::format("no row for text {} (used by {})", id, user));
            continue;
        }
        const TableLanguage::Data& row = c.language[it->second];
        // Points into the row instead of copying three strings; the content outlives the loop.
        const std::pair<std::string_view, const std::string*> texts[] = {
            {"korean", &row.korean}, {"english", &row.english}, {"japanese", &row.japanese}};
        for (const auto& [column, text] : texts) {
            // A text of nothing but white space counts as empty, since the player would see
            // nothing.
            if (TrimWhiteSpace(*text).empty()) {
                report.Add(table, static_cast<int>(it->second + 1), column,
                           fmt::format("empty text for id {}", id));
            }
        }
    }
}

}  // namespace

// Hands the same list to each table's reader, so reading problems from different tables end up
// together in the order of these lines.
TableContent ReadTableContent(ContentProblems& problems) {
    TableContent c;
    c.mode = TableMode::ReadAssetRows(problems);
    c.player = TablePlayer::ReadAssetRows(problems);
    c.item = TableItem::ReadAssetRows(problems);
    c.enemy = TableEnemy::ReadAssetRows(problems);
    c.dailyReward = TableDailyReward::ReadAssetRows(problems);
    c.achievementReward = TableAchievementReward::ReadAssetRows(problems);
    c.escape = TableMissionEscape::ReadAssetRows(problems);
    c.feverCount = TableMissionFeverCount::ReadAssetRows(problems);
    c.killBoss = TableMissionKillBoss::ReadAssetRows(problems);
    c.rescuePeople = TableMissionRescuePeople::ReadAssetRows(problems);
    c.timeAttack = TableMissionTimeAttack::ReadAssetRows(problems);
    c.enemyLevel = TableEnemyLevel::ReadAssetRows(problems);
    c.feverControl = TableFeverControl::ReadAssetRows(problems);
    c.language = TableLanguage::ReadAssetRows(problems);
    c.itemLevel = TableItemLevel::ReadAssetRows(problems);
    c.enemyBossLevel = TableEnemyBossLevel::ReadAssetRows(problems);
    return c;
}

// Applies the rules to rows already in memory and reads no assets itself, so it also works on
// content put together by hand. CheckMissions must come before the three checks that take `use`;
// the others don't depend on one another's results.
ContentProblems CheckTableContent(const TableContent& content) {
    ContentProblems problems;
    Report report(problems);
    CheckAllKeys(report, content);
    CheckModes(report, content);
    const MissionUse use = CheckMissions(report, content);
    CheckEnemies(report, content, use);
    CheckFever(report, content, use.levels);
    CheckItems(report, content, use.levels);
    CheckPlayers(report, content);
    CheckRewards(report, content);
    CheckLanguage(report, content);
    return problems;
}

// The rules run even when reading found problems, so one run shows both kinds. A table left
// without rows can therefore appear twice, first for the reading and then for the rows it lacks.
ContentProblems CheckContent() {
    ContentProblems problems;
    const TableContent content = ReadTableContent(problems);
    ContentProblems rules = CheckTableContent(content);
    problems.insert(problems.end(), rules.begin(), rules.end());
    return problems;
}

// Returns 0 when the list is empty and 1 otherwise, however many problems there are, which suits a
// process exit code.
int RunContentCheck(std::ostream& out) {
    const ContentProblems problems = CheckContent();
    for (const ContentProblem& problem : problems) {
        out << Describe(problem) << "\n";
    }
    if (problems.empty()) {
        out << "content check: the data tables are sound\n";
        return 0;
    }
    out << "content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << "\n";
    return 1;
}

}  // namespace game
