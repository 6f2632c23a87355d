/*
 * Answers the saved-state managers' questions from the tables through two function pointers in
 * saved::Links(). Connecting sets both pointers and records the manager; disconnecting clears
 * them, but only for the recorded manager.
 */
#include "game/data/tables/TableSavedDataLinks.h"

#include "engine/core/Object.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/tables/AllTables.h"

namespace game {
namespace {

using GD = GlobalDefines;

engine::Ref<TableManager>& Connected() {
    static engine::Ref<TableManager> manager;
    return manager;
}

template <class T>
int RowsOf() {
    T* table = T::Instance();
    // With no table instance the count is 0, the same answer as for a mode without a table.
    return table ? static_cast<int>(table->RowCount()) : 0;
}

int LevelCount(GD::PLAY_MODE mode) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            return RowsOf<TableMissionTimeAttack>();
        case GD::PLAY_MODE::DASH:
            return RowsOf<TableMissionFeverCount>();
        case GD::PLAY_MODE::RESCUE:
            return RowsOf<TableMissionRescuePeople>();
        case GD::PLAY_MODE::BOSS:
            return RowsOf<TableMissionKillBoss>();
        case GD::PLAY_MODE::MAIN:
            return RowsOf<TableMissionEscape>();
        default:
            return 0;
    }
}

bool IsKnownCharacter(int characterId) {
    TablePlayer* players = TablePlayer::Instance();
    // With no player table, no character counts as known.
    return players && players->dicData.contains(characterId);
}

}  // namespace

void ConnectSavedDataLinks(TableManager& manager) {
    Connected() = &manager;
    saved::Links().isKnownCharacter = &IsKnownCharacter;
    saved::Links().levelCount = &LevelCount;
}

void DisconnectSavedDataLinks(TableManager& manager) {
    // If manager B connects after A, destroying A stops here and B's links stay in place.
    if (Connected().get() != &manager) {
        return;
    }
    Connected().reset();
    saved::Links().isKnownCharacter = nullptr;
    saved::Links().levelCount = nullptr;
}

}  // namespace game
