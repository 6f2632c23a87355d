#pragma once
// One stage row of a mode's mission table, seen the same way for every mode.

#include <optional>
#include <vector>

#include "game/core/GlobalDefines.h"

namespace game {

struct StageRow {
    int mode = 0;
    int level = 0;
    int nextlevel = 0;
    int goal = 0;
    int rewardcoin = 0;   // MAIN: the stage's coinvalue
    int rewardpoint = 0;  // MAIN: 0
    int bossID = 0;
    std::vector<int> bossIDs;
};

// The row of `mode` whose level is `level` (no row: none). NORMAL has no table.
std::optional<StageRow> FindStageRow(GlobalDefines::PLAY_MODE mode, int level);
// The number of levels of a mode (rows of its mission table).
int MissionLevelCount(GlobalDefines::PLAY_MODE mode);

}  // namespace game
