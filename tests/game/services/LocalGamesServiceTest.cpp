/*
 * Checks how the local games service keeps scores and achievements in a document on disk. Tests
 * report to one service, then open another on the same path to see what was stored. Documents
 * written by hand cover damaged, oversized and overlong content. Each test has its own temporary
 * folder, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "game/services/LocalGamesService.h"
#include "support/TempDir.h"

using game::LocalGamesService;

namespace {

// Keeps the service's order, so a comparison checks the ranking as well as the values.
std::vector<std::int64_t> Scores(const LocalGamesService& service) {
    std::vector<std::int64_t> out;
    for (const auto& s : service.Leaderboard("leaderboard_score")) {
        out.push_back(s.value);
    }
    return out;
}

TEST(LocalGamesService, TheLeaderboardKeepsTheTenBestScoresBestFirstAndOnDisk) {
    test::TempDir dir;
    const auto file = dir.path() / LocalGamesService::kFileName;
    {
        LocalGamesService service(file);
        // Twelve scores for ten places: 5 and 10 fall out, and the 90 reported twice takes two
        // places.
        for (std::int64_t s : {40, 90, 10, 90, 70, 20, 50, 60, 30, 80, 5, 100}) {
            service.ReportLeaderboardScore("leaderboard_score", s);
        }
        EXPECT_EQ(Scores(service), (std::vector<std::int64_t>{100, 90, 90, 80, 70, 60, 50, 40, 30, 20}));
        service.ReportLeaderboardScore("leaderboard_score", 1);
        EXPECT_EQ(Scores(service).back(), 20) << "a score below the tenth is not kept";
    }
    // The first service is gone by now, so the scores must come from the file.
    LocalGamesService reread(file);
    EXPECT_EQ(Scores(reread), (std::vector<std::int64_t>{100, 90, 90, 80, 70, 60, 50, 40, 30, 20}));
    EXPECT_TRUE(reread.Leaderboard("another").empty());
}

TEST(LocalGamesService, AnyPositiveProgressCompletesAnAchievementOnce) {
    test::TempDir dir;
    const auto file = dir.path() / LocalGamesService::kFileName;
    LocalGamesService service(file);
    // The result tells whether this very report completed the achievement: 0 doesn't, 1 does, 2
    // comes too late.
    EXPECT_FALSE(service.ReportAchievementProgress("a", 0));
    EXPECT_FALSE(service.IsCompleted("a"));
    EXPECT_TRUE(service.ReportAchievementProgress("a", 1));
    EXPECT_FALSE(service.ReportAchievementProgress("a", 2)) << "already completed";
    // Opened while the first service still lives, so the report itself must have written the file.
    EXPECT_TRUE(LocalGamesService(file).IsCompleted("a"));
    // The list follows the order asked for, and 'b', which was never reported, still gets an
    // entry.
    const auto list = service.Achievements({"b", "a"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].completed);
    EXPECT_TRUE(list[1].completed);
    EXPECT_FALSE(list[1].completedAt.empty());
}

TEST(LocalGamesService, AnUnreadableDocumentIsKeptAsideAndTheServiceStartsEmpty) {
    test::TempDir dir;
    const auto file = dir.path() / LocalGamesService::kFileName;
    // Larger than any such document: kept aside without being read whole.
    const std::string huge = "{\"achievements\": {}, \"leaderboards\": {\"x\": [" +
                             std::string(LocalGamesService::kMaxBytes, ' ') + "]}}";
    // In turn: JSON cut short, a text as the completed flag, an array at the top, and a
    // well-formed document over kMaxBytes.
    for (const std::string& bad : {std::string("{\"achievements\": ["),
                                   std::string("{\"achievements\": {\"a\": {\"completed\": \"yes\"}}}"),
                                   std::string("[\"not\", \"an object\"]") + std::string(100, ' '), huge}) {
        SCOPED_TRACE(bad.substr(0, 60));
        // The second one likely comes in the same second as the first: its name must not collide.
        std::ofstream(file) << bad;
        LocalGamesService service(file);
        EXPECT_FALSE(service.IsCompleted("a"));
        ASSERT_FALSE(service.movedAside().empty());
        std::ifstream aside(service.movedAside());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), bad) << "nothing lost";
        service.ReportAchievementProgress("a", 1);
        EXPECT_TRUE(LocalGamesService(file).IsCompleted("a")) << "a fresh document is written";
    }
}

// A document with more than ten scores on a board (from another program, or edited) keeps the
// ten best, and the next write holds only those.
TEST(LocalGamesService, ADocumentWithMoreScoresThanABoardShowsKeepsItsTenBest) {
    test::TempDir dir;
    const auto file = dir.path() / LocalGamesService::kFileName;
    std::string list;
    // 7 and 501 share no factor, so this gives 1 to 500 once each, out of order: s = 71 gives 497,
    // s = 72 gives 3. The ten best are 500 down to 491.
    for (int s = 1; s <= 500; ++s) {
        list += (list.empty() ? "" : ",") + std::string("{\"score\":") + std::to_string(s * 7 % 501) + "}";
    }
    std::ofstream(file) << "{\"achievements\":{},\"leaderboards\":{\"leaderboard_score\":[" << list << "]}}";
    LocalGamesService service(file);
    // Too many scores alone don't make a document unreadable.
    EXPECT_TRUE(service.movedAside().empty());
    EXPECT_EQ(Scores(service), (std::vector<std::int64_t>{500, 499, 498, 497, 496, 495, 494, 493, 492, 491}));
    service.ReportLeaderboardScore("leaderboard_score", 1000);
    EXPECT_EQ(Scores(LocalGamesService(file)),
              (std::vector<std::int64_t>{1000, 500, 499, 498, 497, 496, 495, 494, 493, 492}));
    std::ifstream written(file);
    const std::string text(std::istreambuf_iterator<char>(written), {});
    // Even the shortest entry takes 11 characters, so five hundred would need at least 5500.
    EXPECT_LT(text.size(), 2000u) << "ten scores written, not five hundred";
}

}  // namespace
