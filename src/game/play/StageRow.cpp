/*
 * Turns the five mission tables, each with its own row type, into one StageRow, so callers need
 * not know which table a mode uses. FindStageRow picks the table by mode, looks the level up and
 * copies the fields over; MissionLevelCount counts the rows of the same table. A table that is
 * absent acts like an empty one.
 */
#include "game/play/StageRow.h"

#include "game/data/tables/TableIndex.h"
#include "game/data/tables/TableMissionEscape.h"
#include "game/data/tables/TableMissionFeverCount.h"
#include "game/data/tables/TableMissionKillBoss.h"
#include "game/data/tables/TableMissionRescuePeople.h"
#include "game/data/tables/TableMissionTimeAttack.h"

namespace game {
namespace {

using GD = GlobalDefines;

// Null when the table is absent or has no such level, so callers need a single test.
template <class Table>
const typename Table::Row* RowAt(int level) {
    Table* table = Table::Instance();
    return table ? index::Find(table->dicData, level) : nullptr;
}

template <class Row>
StageRow Common(const Row& r) {
    StageRow s;
    s.mode = r.mode;
    s.level = r.level;
    s.nextlevel = r.nextlevel;
    s.goal = r.goal;
    return s;
}

// For tables with both reward columns. MAIN uses Common instead and fills its coins from
// coinvalue.
template <class Row>
StageRow WithRewards(const Row& r) {
    StageRow s = Common(r);
    s.rewardcoin = r.rewardcoin;
    s.rewardpoint = r.rewardpoint;
    return s;
}

template <class Table>
int Count() {
    Table* table = Table::Instance();
    return table ? static_cast<int>(table->listData.size()) : 0;
}

}  // namespace

std::optional<StageRow> FindStageRow(GD::PLAY_MODE mode, int level) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            if (auto* r = RowAt<TableMissionTimeAttack>(level)) {
                return WithRewards(*r);
            }
            break;
        case GD::PLAY_MODE::DASH:
            if (auto* r = RowAt<TableMissionFeverCount>(level)) {
                return WithRewards(*r);
            }
            break;
        case GD::PLAY_MODE::RESCUE:
            if (auto* r = RowAt<TableMissionRescuePeople>(level)) {
                return WithRewards(*r);
            }
            break;
        case GD::PLAY_MODE::BOSS:
            if (auto* r = RowAt<TableMissionKillBoss>(level)) {
                StageRow s = WithRewards(*r);
                // A boss stage carries a list of ids here, while MAIN uses the single bossID.
                s.bossIDs = r->bossIDs;
                return s;
            }
            break;
        case GD::PLAY_MODE::MAIN:
            if (auto* r = RowAt<TableMissionEscape>(level)) {
                StageRow s = Common(*r);
                s.rewardcoin = r->coinvalue;
                s.bossID = r->bossID;
                return s;
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

// An absent table gives 0, and CheckIfMissionClear then advances nothing, since any level from 0
// up counts as the last.
int MissionLevelCount(GD::PLAY_MODE mode) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            return Count<TableMissionTimeAttack>();
        case GD::PLAY_MODE::DASH:
            return Count<TableMissionFeverCount>();
        case GD::PLAY_MODE::RESCUE:
            return Count<TableMissionRescuePeople>();
        case GD::PLAY_MODE::BOSS:
            return Count<TableMissionKillBoss>();
        case GD::PLAY_MODE::MAIN:
            return Count<TableMissionEscape>();
        default:
            return 0;
    }
}

}  // namespace game
