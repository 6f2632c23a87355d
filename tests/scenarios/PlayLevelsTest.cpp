// A play only starts at a level its mode's mission table has.
#include <gtest/gtest.h>

#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableMissionTimeAttack.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

using namespace game;
using GD = GlobalDefines;
using State = PlayManager::STATE;

namespace {

// The survival table as shipped with levels 51 to 100 cut away.
void CutSurvivalTableAfter(int last) {
    TableMissionTimeAttack* table = TableMissionTimeAttack::Instance();
    ASSERT_TRUE(table);
    table->listData.resize(static_cast<std::size_t>(last));
    table->dicData.clear();
    for (const auto& row : table->listData) {
        table->dicData.Add(row.level, &row);
    }
}

TEST(PlayLevels, APlayOfALevelTheTableLacksIsRefusedAndTheLobbyStays) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return test::InPlayState(State::READY); }, 10.0));
    CutSurvivalTableAfter(50);
    UserDataManager::SetHighLevel(GD::PLAY_MODE::SURVIVAL, 75);
    GlobalData::playMode = GD::PLAY_MODE::SURVIVAL;

    UIPlayManager::Instance()->OnClickStartBtn();
    game.RunSeconds(1.0);
    EXPECT_TRUE(game.Saw("play refused SURVIVAL level 75: no mission row"));
    EXPECT_TRUE(test::InPlayState(State::READY));
    EXPECT_FALSE(game.Saw("goal -1"));

    UserDataManager::SetHighLevel(GD::PLAY_MODE::SURVIVAL, 50);
    UIPlayManager::Instance()->OnClickStartBtn();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saw("stage SURVIVAL level 50 goal "); }, 5.0));
    EXPECT_TRUE(test::InPlayState(State::PLAY));
}

}  // namespace
