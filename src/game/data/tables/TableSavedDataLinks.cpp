/*
 * Supplies the two functions in saved::Links(), one telling whether a character exists and one
 * giving a mode's level count. They are switched as a pair between the live tables and counts read
 * earlier from the files. Two function-local statics hold the state: the connected manager and
 * what the files said. A connected manager takes precedence, and its disconnection brings the file
 * answers back.
 */
#include "game/data/tables/TableSavedDataLinks.h"

#include <map>
#include <set>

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

// A table without an instance counts as 0 rows, so its mode reports 0 levels.
template <class T>
int RowsOf() {
    T* table = T::Instance();
    return table ? static_cast<int>(table->RowCount()) : 0;
}

// One row is taken as one level, so a mission table with 30 rows gives its mode 30 levels.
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
    return players && players->dicData.contains(characterId);
}

// What the shipped tables say, read from their files before any scene holds a table set.
struct ShippedTables {
    bool read = false;
    std::set<int> characters;
    std::map<GD::PLAY_MODE, int> levels;
};

ShippedTables& Shipped() {
    static ShippedTables tables;
    return tables;
}

// Until a table set is connected (and once it is gone), the links answer from the files.
void UseShippedTables() {
    // Null functions mark the links as having no answer, which differs from answering false or 0.
    if (!Shipped().read) {
        saved::Links().isKnownCharacter = nullptr;
        saved::Links().levelCount = nullptr;
        return;
    }
    saved::Links().isKnownCharacter = [](int id) { return Shipped().characters.contains(id); };
    // Uses find because operator[] would insert an entry for an unknown mode; such a mode gives 0,
    // as in LevelCount.
    saved::Links().levelCount = [](GD::PLAY_MODE mode) {
        auto it = Shipped().levels.find(mode);
        return it == Shipped().levels.end() ? 0 : it->second;
    };
}

}  // namespace

void LinkSavedDataToShippedTables() {
    ContentProblems problems;
    ShippedTables& shipped = Shipped();
    // Starts from empty so that a repeated call can't keep characters from an earlier read.
    shipped = ShippedTables{};
    for (const auto& row : TablePlayer::ReadAssetRows(problems)) {
        shipped.characters.insert(row.id);
    }
    shipped.levels[GD::PLAY_MODE::SURVIVAL] =
        static_cast<int>(TableMissionTimeAttack::ReadAssetRows(problems).size());
    shipped.levels[GD::PLAY_MODE::DASH] =
        static_cast<int>(TableMissionFeverCount::ReadAssetRows(problems).size());
    shipped.levels[GD::PLAY_MODE::RESCUE] =
        static_cast<int>(TableMissionRescuePeople::ReadAssetRows(problems).size());
    shipped.levels[GD::PLAY_MODE::BOSS] =
        static_cast<int>(TableMissionKillBoss::ReadAssetRows(problems).size());
    shipped.levels[GD::PLAY_MODE::MAIN] =
        static_cast<int>(TableMissionEscape::ReadAssetRows(problems).size());
    // Tables that can't be read say so when the table set loads them; until then nothing is known.
    shipped.read = !shipped.characters.empty();
    // With a manager connected, the new counts are only stored; they come into use when it
    // disconnects.
    if (!Connected()) {
        UseShippedTables();
    }
}

void ConnectSavedDataLinks(TableManager& manager) {
    Connected() = &manager;
    saved::Links().isKnownCharacter = &IsKnownCharacter;
    saved::Links().levelCount = &LevelCount;
}

void DisconnectSavedDataLinks(TableManager& manager) {
    // If A connects, then B, a late disconnect from A stops here and B's links stay in place.
    if (Connected().get() != &manager) {
        return;
    }
    Connected().reset();
    UseShippedTables();
}

}  // namespace game
