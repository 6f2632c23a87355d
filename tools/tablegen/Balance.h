#pragma once
// The game's balance, in one place. Every generated table (the five mission tables, the
// zombie, boss and item level tables and the fever table) is computed from the values
// below; tune here, run horde-tablegen, and commit the tables it writes.

#include <array>

#include "Curve.h"
#include "game/core/GlobalDefines.h"

namespace tablegen {

using GD = game::GlobalDefines;

// The later levels' ramps (LateRamp) start after this level, so the first levels keep their
// values. They hold the later levels to their curve (the driver clearing about half of the
// plays by level 50 and next to none by level 100) now that the driver plays them better.
inline constexpr int kLateFrom = 10;

// ---- Zombies ------------------------------------------------------------------------------

// Zombie kinds 1 to 10 join a mode's mix at these levels, scaled by the mode's pace.
inline constexpr std::array<int, 10> kZombieIntroLevel = {1, 4, 9, 15, 22, 30, 40, 50, 62, 75};
// How many kinds are in play at once: the newest ones. Older kinds leave the mix.
inline constexpr int kZombieMix = 5;
// Hit points of zombie kinds 1 to 10, and of the dash zombie.
inline constexpr std::array<int, 10> kZombieHp = {1, 1, 2, 1, 1, 3, 2, 2, 3, 2};
inline constexpr int kDashZombieId = 16;
inline constexpr int kDashZombieHp = 1;

// ---- Bosses -------------------------------------------------------------------------------

inline constexpr int kFirstBoss = 11;
inline constexpr int kBossCount = 5;
// Hit points at each level (one hurt costs one); each boss scales them by its factor.
inline constexpr Curve kBossHp{3, 12, 1.1};
// ...times this from level 11 on (boss battle and the main mode's boss stages): every hurt of a
// boss costs its point, so fights would be shorter than the later levels were tuned for.
inline constexpr LateRamp kBossHpLate{kLateFrom, 2.0, 0.5};
inline constexpr std::array<double, kBossCount> kBossHpFactor = {1.0, 1.1, 1.0, 0.9, 1.2};
inline constexpr int kBossMinHp = 2;
// Boss battle: the level at which each boss first appears. A new boss fights alone for its
// first levels; after that levels alternate between one boss and a pair.
inline constexpr std::array<int, kBossCount> kBossIntroLevel = {1, 9, 17, 25, 33};
inline constexpr int kBossSoloLevels = 4;

// ---- Modes --------------------------------------------------------------------------------

struct ModeBalance {
    Curve goal;
    Curve rewardcoin;   // rounded to 5
    Curve rewardpoint;  // rounded to 10
    Curve enemyRange;   // minimum spawn distance of zombies
    Curve maxEnemyCount;
    double zombiePace;     // below 1 brings zombie kinds in sooner
    int minGoalStep;       // the goal rises at least this much per level
    LateRamp lateGoal;     // the goal's factor in the later levels
    LateRamp lateEnemies;  // maxEnemyCount's factor in the later levels
};

// Survival: seconds to survive.
inline constexpr ModeBalance kSurvival{{GD::TIMEATTACK_FITSTGOAL, 180, 1.3},
                                       {50, 500},
                                       {100, 5000},
                                       {30, 20},
                                       {5, 18},
                                       0.9,
                                       1,
                                       {kLateFrom, 1.6, 0.5}};
// Dash attack: zombies to run down in fever mode.
inline constexpr ModeBalance kDash{{GD::FEVERCOUNT_FITSTGOAL, 40, 1.1},
                                   {60, 550},
                                   {150, 6000},
                                   {28, 20},
                                   {6, 16},
                                   0.8,
                                   0,
                                   {kLateFrom, 1.8, 0.5}};
// Rescue: humans to reach.
inline constexpr ModeBalance kRescue{
    {GD::RESCUEPEOPLE_FITSTGOAL, 16}, {50, 500}, {120, 5000}, {30, 22}, {4, 14}, 1.0, 0, {}};
// Boss battle: bosses to kill. Zombies are few: they hurt the bosses they run into.
inline constexpr ModeBalance kBoss{
    {GD::KILLBOSS_FITSTGOAL, 5}, {100, 800},           {300, 9000}, {32, 24}, {3, 10}, 1.1, 0,
    {kLateFrom, 1.5, 0.5},       {kLateFrom, 1.8, 0.5}};

inline constexpr Curve kRescueHumanRange{20, 40};

// Main mode: humans to rescue, then the exit; every fifth level is a boss stage (goal: the
// boss), the bosses taking turns. Level 5, the first, shows the boss tutorial.
inline constexpr ModeBalance kMain{{3, 12}, {}, {}, {32, 22}, {4, 15}, 1.0, 0, {}};
inline constexpr Curve kMainCoinValue{10, 50};  // gold per coin and the clear reward
inline constexpr int kMainBossEvery = 5;
inline constexpr int kMainBossGoal = 1;
inline constexpr Curve kMainHumanRange{20, 40};
inline constexpr Curve kMainExitRange{25, 60};
// Dash groups: from this level on, but not on boss stages below kDashOnBossStagesFrom.
inline constexpr int kDashFromLevel = 3;
inline constexpr int kDashOnBossStagesFrom = 30;
inline constexpr Curve kDashMinCount{2, 4};
inline constexpr Curve kDashCountSpread{2, 3};  // maxDashCount (exclusive) = min + spread
inline constexpr Curve kDashMinDuration{1.5, 2.0};
inline constexpr Curve kDashMaxDuration{2.5, 3.5};

// ---- The opening horde --------------------------------------------------------------------

// Zombies that stand in a crowd ahead of the player at GO (every mode), so that the first levels
// show the horde from the first seconds; the crowd thins out level by level and is gone after
// kStartHordeLastLevel, where the zombies of the level's own cap take over.
inline constexpr int kStartHordeFirst = 16;
inline constexpr int kStartHordeLastLevel = 10;

// ---- Fever --------------------------------------------------------------------------------

inline constexpr Curve kFeverFill{10, 16};  // seconds; must stay above 5 (Jane's bonus)
inline constexpr Curve kFeverTime{10, 7};
inline constexpr Curve kFeverPlayerSpeed{26, 30};

// ---- Items (percent chance that a drawn kind is created) ------------------------------------

struct ItemChance {
    int itemID;
    Curve chance;
    int fromLevel;  // no chance before this level
};

inline constexpr std::array<ItemChance, 6> kItemChances = {{
    {1, {60, 60}, 1},  // gold (main mode only)
    {2, {25, 20}, 1},  // health
    {3, {20, 25}, 1},  // magnet
    {4, {15, 25}, 1},  // fever charger
    {5, {10, 25}, 1},  // electric shock
    {6, {5, 30}, 5},   // bomb: a hazard, brought in once the player knows the field
}};

}  // namespace tablegen
