/*
 * Computes the balance tables from the constants in Balance.h and returns each one as a table name
 * with its serialized text. GenerateTables runs one row builder per table and passes the rows to
 * Write. The mission builders first work out the goals of all levels, because each goal depends on
 * the one before, then fill one row per level from the mode's curves and the shared zombie mix,
 * enemy cap and opening horde. Nothing is random or kept between calls, so the same constants give
 * the same rows.
 */
#include "Generate.h"

#include <algorithm>
#include <cmath>

#include "Balance.h"
#include "game/data/tables/AllTables.h"
#include "game/data/tables/RowSchema.h"

namespace tablegen {
namespace {

using game::MissionRow;

int NextLevel(int level) {
    // The last level gets 0, since no row exists for kLevels + 1.
    return level < kLevels ? level + 1 : 0;
}

// The zombie kinds of a level: the newest kZombieMix kinds that have joined by then.
std::vector<int> ZombieMix(int level, double pace) {
    std::vector<int> joined;
    for (std::size_t i = 0; i < kZombieIntroLevel.size(); ++i) {
        // Kind 1 skips the scaling, so level 1 has a zombie at any pace. Kind 4 at pace 0.9 joins
        // at 15 × 0.9 = 13.5, rounded to level 14.
        const int intro =
            i == 0 ? 1 : std::max(1, static_cast<int>(std::lround(kZombieIntroLevel[i] * pace)));
        if (intro <= level) {
            joined.push_back(static_cast<int>(i + 1));
        }
    }
    // Kinds are added in ascending order, so cutting from the front removes the oldest; this
    // relies on kZombieIntroLevel staying sorted. At pace 1.0, level 30 has kinds 1 to 6 joined,
    // one is dropped and 2 to 6 remain. The size check keeps the unsigned subtraction from
    // wrapping.
    const std::size_t drop = joined.size() > kZombieMix ? joined.size() - kZombieMix : 0;
    return {joined.begin() + static_cast<std::ptrdiff_t>(drop), joined.end()};
}

// The opening horde of a level: kStartHordeFirst at level 1, thinning out to none after
// kStartHordeLastLevel.
int StartHorde(int level) {
    if (level > kStartHordeLastLevel) {
        return 0;
    }
    // Level 1 gives 16, level 2 gives 16 × 9 / 10 = 14.4, rounded to 14, and level 10 gives 1.6,
    // rounded to 2.
    return static_cast<int>(std::lround(static_cast<double>(kStartHordeFirst) *
                                        (kStartHordeLastLevel - level + 1) / kStartHordeLastLevel));
}

// Goals rise with the curve, never fall, and rise by at least the mode's step.
std::vector<int> Goals(const ModeBalance& mode) {
    std::vector<int> goals;
    for (int level = 1; level <= kLevels; ++level) {
        int goal = static_cast<int>(std::lround(mode.goal.At(level) * mode.lateGoal.At(level)));
        if (!goals.empty()) {
            // The floor builds on the stored goal, so a goal lifted here also lifts the floor of
            // the next level. A step of 0 still stops the goal from falling.
            goal = std::max(goal, goals.back() + mode.minGoalStep);
        }
        goals.push_back(goal);
    }
    return goals;
}

// Rounds once, after both factors: for kBoss at level 100, 10 × 1.8 = 18. A mode with an empty
// lateEnemies has a factor of 1 throughout.
int EnemyCap(const ModeBalance& mode, int level) {
    return static_cast<int>(std::lround(mode.maxEnemyCount.At(level) * mode.lateEnemies.At(level)));
}

void FillMission(MissionRow& row, game::GlobalDefines::PLAY_MODE mode, int level, int goal) {
    row.mode = static_cast<int>(mode);
    row.level = level;
    row.nextlevel = NextLevel(level);
    row.goal = goal;
}

template <class Row>
std::vector<Row> CountMissions(const ModeBalance& balance, game::GlobalDefines::PLAY_MODE mode) {
    const std::vector<int> goals = Goals(balance);
    std::vector<Row> rows;
    for (int level = 1; level <= kLevels; ++level) {
        Row& row = rows.emplace_back();
        FillMission(row, mode, level, goals[static_cast<std::size_t>(level - 1)]);
        // Rewards snap to multiples of 5 and 10: survival coins at level 2 are about 54.5 on the
        // curve and become 55.
        row.rewardcoin = balance.rewardcoin.Whole(level, 5);
        row.rewardpoint = balance.rewardpoint.Whole(level, 10);
        row.enemyIDs = ZombieMix(level, balance.zombiePace);
        row.enemyRange = balance.enemyRange.Tenths(level);
        row.maxEnemyCount = EnemyCap(balance, level);
        row.startEnemyCount = StartHorde(level);
    }
    return rows;
}

std::vector<game::TableMissionRescuePeople::Data> RescueMissions() {
    const std::vector<int> goals = Goals(kRescue);
    std::vector<game::TableMissionRescuePeople::Data> rows;
    for (int level = 1; level <= kLevels; ++level) {
        auto& row = rows.emplace_back();
        FillMission(row, GD::PLAY_MODE::RESCUE, level, goals[static_cast<std::size_t>(level - 1)]);
        row.rewardcoin = kRescue.rewardcoin.Whole(level, 5);
        row.rewardpoint = kRescue.rewardpoint.Whole(level, 10);
        row.enemyIDs = ZombieMix(level, kRescue.zombiePace);
        row.enemyRange = kRescue.enemyRange.Tenths(level);
        row.humanRange = kRescueHumanRange.Tenths(level);
        row.maxEnemyCount = EnemyCap(kRescue, level);
        row.startEnemyCount = StartHorde(level);
    }
    return rows;
}

// The bosses that have appeared by a boss-battle level, oldest first.
std::vector<int> BossesJoined(int level) {
    std::vector<int> joined;
    for (int i = 0; i < kBossCount; ++i) {
        if (kBossIntroLevel[static_cast<std::size_t>(i)] <= level) {
            joined.push_back(kFirstBoss + i);
        }
    }
    return joined;
}

std::vector<int> BossBattleBosses(int level) {
    const std::vector<int> joined = BossesJoined(level);
    // Needs at least one joined boss, which holds because the first one joins at level 1.
    const int newest = joined.back();
    const int sinceNewest = level - kBossIntroLevel[static_cast<std::size_t>(newest - kFirstBoss)];
    if (joined.size() == 1 || sinceNewest < kBossSoloLevels) {
        return {newest};
    }
    const std::size_t n = joined.size();
    // Halving the level moves the pick on by one every two levels, so the turn passes through all
    // joined bosses. Level 13 has bosses 11 and 12 joined: 13 / 2 = 6, 6 % 2 = 0, so boss 11
    // fights alone.
    const auto pick = static_cast<std::size_t>(level / 2) % n;
    if (level % 2 == 1) {
        return {joined[pick]};
    }
    // The partner is the next boss in the ring, and differs from the first because at least two
    // have joined here. Level 38 picks index 19 % 5 = 4, boss 15, wraps to boss 11, and sorting
    // gives 11, 15.
    std::vector<int> pair = {joined[pick], joined[(pick + 1) % n]};
    std::sort(pair.begin(), pair.end());
    return pair;
}

std::vector<game::TableMissionKillBoss::Data> BossMissions() {
    const std::vector<int> goals = Goals(kBoss);
    std::vector<game::TableMissionKillBoss::Data> rows;
    for (int level = 1; level <= kLevels; ++level) {
        auto& row = rows.emplace_back();
        FillMission(row, GD::PLAY_MODE::BOSS, level, goals[static_cast<std::size_t>(level - 1)]);
        row.rewardcoin = kBoss.rewardcoin.Whole(level, 5);
        row.rewardpoint = kBoss.rewardpoint.Whole(level, 10);
        row.enemyIDs = ZombieMix(level, kBoss.zombiePace);
        row.bossIDs = BossBattleBosses(level);
        row.enemyRange = kBoss.enemyRange.Tenths(level);
        row.maxEnemyCount = EnemyCap(kBoss, level);
        row.startEnemyCount = StartHorde(level);
    }
    return rows;
}

int MainBoss(int level) {
    if (level % kMainBossEvery != 0) {
        return 0;
    }
    // Stages 5 to 25 give bosses 11 to 15, and level 30 starts again at 11. The 0 returned above
    // marks a level without a boss.
    return kFirstBoss + (level / kMainBossEvery - 1) % kBossCount;
}

void FillDash(game::TableMissionEscape::Data& row, int level) {
    // Reads row.bossID, so the caller must set it first. Levels that return early keep the row's
    // default dash fields.
    const bool bossStage = row.bossID != 0;
    if (level < kDashFromLevel || (bossStage && level < kDashOnBossStagesFrom)) {
        return;
    }
    row.dashenemyID = kDashZombieId;
    row.minDashCount = kDashMinCount.Whole(level);
    row.maxDashCount = row.minDashCount + kDashCountSpread.Whole(level);
    row.minDashDuration = kDashMinDuration.Tenths(level);
    row.maxDashDuration = kDashMaxDuration.Tenths(level);
}

std::vector<game::TableMissionEscape::Data> MainMissions() {
    const std::vector<int> goals = Goals(kMain);
    std::vector<game::TableMissionEscape::Data> rows;
    for (int level = 1; level <= kLevels; ++level) {
        auto& row = rows.emplace_back();
        // Set before the goal and the dash fields, which both depend on it.
        row.bossID = MainBoss(level);
        FillMission(row, GD::PLAY_MODE::MAIN, level,
                    row.bossID != 0 ? kMainBossGoal : goals[static_cast<std::size_t>(level - 1)]);
        row.coinvalue = kMainCoinValue.Whole(level);
        row.enemyIDs = ZombieMix(level, kMain.zombiePace);
        row.enemyRange = kMain.enemyRange.Tenths(level);
        row.humanRange = kMainHumanRange.Tenths(level);
        row.exitRange = kMainExitRange.Tenths(level);
        FillDash(row, level);
        row.maxEnemyCount = EnemyCap(kMain, level);
        row.startEnemyCount = StartHorde(level);
    }
    return rows;
}

std::vector<game::TableEnemyLevel::Data> ZombieLevels() {
    std::vector<game::TableEnemyLevel::Data> rows;
    for (std::size_t i = 0; i < kZombieHp.size(); ++i) {
        rows.push_back({static_cast<int>(i + 1), kZombieHp[i]});
    }
    rows.push_back({kDashZombieId, kDashZombieHp});
    return rows;
}

// Every boss has a row at every level, so any boss can be placed on any stage.
std::vector<game::TableEnemyBossLevel::Data> BossLevels() {
    std::vector<game::TableEnemyBossLevel::Data> rows;
    for (int i = 0; i < kBossCount; ++i) {
        for (int level = 1; level <= kLevels; ++level) {
            const double hp =
                kBossHp.At(level) * kBossHpLate.At(level) * kBossHpFactor[static_cast<std::size_t>(i)];
            // The floor applies after rounding. Boss 15 at level 100 has 12 × 2.0 × 1.2 = 28.8,
            // rounded to 29.
            rows.push_back({kFirstBoss + i, level, std::max(kBossMinHp, static_cast<int>(std::lround(hp)))});
        }
    }
    return rows;
}

std::vector<game::TableFeverControl::Data> FeverLevels() {
    std::vector<game::TableFeverControl::Data> rows;
    for (int level = 1; level <= kLevels; ++level) {
        rows.push_back(
            {level, kFeverFill.Tenths(level), kFeverTime.Tenths(level), kFeverPlayerSpeed.Tenths(level)});
    }
    return rows;
}

std::vector<game::TableItemLevel::Data> ItemLevels() {
    std::vector<game::TableItemLevel::Data> rows;
    for (const ItemChance& item : kItemChances) {
        for (int level = 1; level <= kLevels; ++level) {
            // Levels before fromLevel still get a row, with chance 0. The curve runs from level 1
            // regardless, so item 6 enters at level 5 with about 6 percent, not its first value of
            // 5.
            rows.push_back({item.itemID, level, level < item.fromLevel ? 0 : item.chance.Whole(level)});
        }
    }
    return rows;
}

// T cannot be deduced from the rows, so callers name the table, which supplies the name and
// divider.
template <class T>
GeneratedTable Write(const std::vector<typename T::Row>& rows) {
    return {std::string(T::tableName), game::WriteRows(rows, T::kDivider)};
}

}  // namespace

std::vector<GeneratedTable> GenerateTables() {
    return {
        Write<game::TableMissionTimeAttack>(
            CountMissions<game::TableMissionTimeAttack::Data>(kSurvival, GD::PLAY_MODE::SURVIVAL)),
        Write<game::TableMissionFeverCount>(
            CountMissions<game::TableMissionFeverCount::Data>(kDash, GD::PLAY_MODE::DASH)),
        Write<game::TableMissionRescuePeople>(RescueMissions()),
        Write<game::TableMissionKillBoss>(BossMissions()),
        Write<game::TableMissionEscape>(MainMissions()),
        Write<game::TableEnemyLevel>(ZombieLevels()),
        Write<game::TableEnemyBossLevel>(BossLevels()),
        Write<game::TableFeverControl>(FeverLevels()),
        Write<game::TableItemLevel>(ItemLevels()),
    };
}

}  // namespace tablegen
