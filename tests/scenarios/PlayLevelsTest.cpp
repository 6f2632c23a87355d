// A play only starts at a level its mode's mission table has.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PlayerDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableMissionTimeAttack.h"
#include "game/play/PlayManager.h"
#include "game/play/StageRow.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

// The survival table as shipped with levels 51 to 100 cut away.
void CutSurvivalTableAfter(int last) {
    // Changes the live table in place, so it has to be called after the table exists and before
    // the play that should miss the rows.
    TableMissionTimeAttack* table = TableMissionTimeAttack::Instance();
    ASSERT_TRUE(table);
    table->listData.resize(static_cast<std::size_t>(last));
    // The dictionary holds the addresses of rows in listData, and those past the cut are gone
    // after the resize. It is emptied and filled again from the rows that remain. The loop must
    // take each row by reference, or the address of a temporary copy would be stored.
    table->dicData.clear();
    for (const auto& row : table->listData) {
        table->dicData.Add(row.level, &row);
    }
}

TEST(PlayLevels, APlayOfALevelTheTableLacksIsRefusedAndTheLobbyStays) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return test::InPlayState(State::READY); }, 10.0));
    CutSurvivalTableAfter(50);
    // Survival starts at the saved high level, so 75 asks for a row beyond the 50 that are left.
    UserDataManager::SetHighLevel(GD::PLAY_MODE::SURVIVAL, 75);
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;

    UIPlayManager::Instance()->OnClickStartBtn();
    // Leaves time for a play that was started by mistake to show itself in the log or the state.
    game.RunSeconds(1.0);
    EXPECT_TRUE(game.Saw("play refused SURVIVAL level 75: no mission row"));
    EXPECT_TRUE(test::InPlayState(State::READY));
    EXPECT_FALSE(game.Saw("goal -1"));

    // Level 50 is the last row kept. Starting it from the same lobby shows that a refusal does not
    // block the next click.
    UserDataManager::SetHighLevel(GD::PLAY_MODE::SURVIVAL, 50);
    UIPlayManager::Instance()->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("stage SURVIVAL level 50 goal "); }, 5.0));
    EXPECT_TRUE(test::InPlayState(State::PLAY));
}

// One damaged document, the repair expected in the log, and the play that must be possible
// afterwards.
struct BadSave {
    const char* key;
    std::string stored;
    const char* logged;          // the repair's log line names the member
    GD::PLAY_MODE mode;          // the play started after the load
    int level;                   // the level it starts at
    const char* user = nullptr;  // a user document stored with it
};

// Builds a document of checked days numbered from 1. ManyDays(2) lists days 1 and 2, and in
// ManyDays(100) day 100 sits at the zero-based index 99, which is the index the log line names.
std::string ManyDays(int count) {
    std::string list;
    for (int day = 1; day <= count; ++day) {
        list += (day > 1 ? "," : "") + std::string("{\"whichDay\":") + std::to_string(day) +
                ",\"isChecked\":true}";
    }
    return "{\"list\":[" + list + "]}";
}

// Values a save can't hold come back clamped or left out, each with its log line, the document
// as it was kept under its backup key, and the next play starts at a level the tables have.
TEST(PlayLevels, SavedValuesBeyondTheTablesAreHeldToThemAndThePlayStartsAtALevelTheyHave) {
    // The replacement depends on the member. A survival level of 5000 becomes 7, the level in the
    // user document stored with it, while a nextlevel of 900 becomes 4, one past the entry's level
    // 3. Entries with an impossible day or mode are dropped, and a missing mode or first character
    // is added.
    const BadSave cases[] = {
        {"User", R"({"timeattack_level":1000})", "\"User\" timeattack_level: 1000 can't be used; using 100",
         GD::PLAY_MODE::SURVIVAL, 100},
        {"ModeLevel", R"({"list":[{"modeID":1,"level":5000,"nextlevel":5001,"goal":0,"unlocked":true}]})",
         "\"ModeLevel\" list[0].level: 5000 can't be used; using 7", GD::PLAY_MODE::SURVIVAL, 7,
         R"({"timeattack_level":7})"},
        {"ModeLevel", R"({"list":[]})",
         "\"ModeLevel\" list: no entry for mode 2 can't be used; using one at level 1", GD::PLAY_MODE::DASH,
         1},
        {"ModeLevel", R"({"list":[{"modeID":4,"level":3,"nextlevel":900,"goal":-5,"unlocked":true}]})",
         "\"ModeLevel\" list[0].nextlevel: 900 can't be used; using 4", GD::PLAY_MODE::BOSS, 1},
        {"Player", R"({"list":[{"id":0},{"id":-1},{"id":999}],"listAD":[{"id":999,"adCount":-4}]})",
         "\"Player\" list: a list without character 1 can't be used; using the list with character 1 added",
         GD::PLAY_MODE::MAIN, 1},
        {"UserDay", ManyDays(100), "\"UserDay\" list[99]: day 100 can't be used; using nothing",
         GD::PLAY_MODE::RESCUE, 1},
        {"UserScore", R"({"list":[{"mode":77,"highscore":5},{"mode":5,"highscore":-9}]})",
         "\"UserScore\" list[0]: mode 77 can't be used; using nothing", GD::PLAY_MODE::MAIN, 1},
    };
    for (const BadSave& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.substr(0, 80));
        // The boot is put off so that the damaged documents are in the store before Start loads
        // them.
        test::GameHarness game(1234, test::GameHarness::Boot::Later);
        engine::PreferenceStore::Current().SetString(c.key, c.stored);
        if (c.user) {
            engine::PreferenceStore::Current().SetString("User", c.user);
        }
        // The capture has to exist before Start, because the repairs are logged during the load.
        engine::LogCapture log;
        game.Start();
        EXPECT_TRUE(log.Contains(c.logged));
        // The backup key is the document's key with a suffix, such as User.unreadable, and it must
        // hold the text exactly as stored, before any repair.
        EXPECT_EQ(engine::PreferenceStore::Current().GetString(std::string(c.key) + ".unreadable"), c.stored)
            << "the document as it was is kept";

        ASSERT_TRUE(game.RunUntil([] { return test::InPlayState(State::READY); }, 10.0));
        GlobalData::playMode = c.mode;
        UIPlayManager::Instance()->OnClickStartBtn();
        // The word goal after the number ends it, so level 1 can't be matched by a line for level
        // 10 or 100.
        const std::string stage = fmt::format("stage {} level {} goal ", EnumName(c.mode), c.level);
        ASSERT_TRUE(game.RunUntil([&] { return game.Saw(stage); }, 5.0)) << stage;
        EXPECT_TRUE(FindStageRow(c.mode, c.level));
        EXPECT_FALSE(game.Saw("goal -1"));
        EXPECT_TRUE(PlayerDataManager::HasPlayer(GD::START_PLAYER_ID))
            << "the first character is always owned";
        const ModeDataManager::Data* progress = ModeDataManager::GetData(static_cast<int>(c.mode));
        ASSERT_TRUE(progress) << "every mode has its entry, so its clears advance";
        EXPECT_TRUE(FindStageRow(c.mode, progress->level)) << progress->level;
        // The next level needs a row too, except when the mode is at its last level: with 100
        // levels, level 100 has no row after it.
        EXPECT_TRUE(FindStageRow(c.mode, progress->nextlevel) || progress->level == MissionLevelCount(c.mode))
            << progress->nextlevel;
    }
}

}  // namespace
