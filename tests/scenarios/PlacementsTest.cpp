#include <gtest/gtest.h>

#include "game/play/PlayManager.h"
#include "game/services/TapjoyPlacementAdapter.h"
#include "scenarios/GameHarness.h"

using namespace game;
using test::InPlayState;

namespace {

TEST(Placements, AskedAtTheirMomentsAndNeverShownWithoutContent) {
    test::GameHarness game;
    ASSERT_TRUE(game.RunUntil([] { return InPlayState(PlayManager::STATE::READY); }, 10.0));
    EXPECT_EQ(game.Count("placement AppLaunch not shown: no content"), 1) << "the run's first set-up";
    EXPECT_EQ(game.Count("placement EnterLobby not shown: no content"), 1) << "the lobby is ready";
    TapjoyPlacementAdapter* placements = TapjoyPlacementAdapter::Instance();
    ASSERT_TRUE(placements);
    EXPECT_TRUE(placements->IsConnected());
    EXPECT_TRUE(placements->IsLoaded());
    EXPECT_FALSE(placements->ShowPlacement("MainModeClear005"));
    EXPECT_FALSE(placements->ShowPlacement("NotAPlacement"));
    EXPECT_FALSE(placements->ShowPlacement("EnterLobby"));
    EXPECT_EQ(game.Count("placement EnterLobby not shown"), 2);
}

TEST(Placements, BeforeLoadingNothingIsShown) {
    test::GameHarness game;
    TapjoyPlacementAdapter* placements = TapjoyPlacementAdapter::Instance();
    ASSERT_TRUE(placements) << "built with the first scene";
    ASSERT_FALSE(placements->IsLoaded()) << "it starts with the first frame";
    EXPECT_FALSE(placements->ShowPlacement("AppLaunch"));
}

}  // namespace
