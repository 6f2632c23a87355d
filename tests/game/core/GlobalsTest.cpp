/*
 * Covers shared basics of the game: resource prefixes, the continue, enum conversions, the load
 * and reset of GlobalData, the two singleton bases and the command line. GlobalData is static, so
 * its test resets it at the start and again at the end, which keeps its changes out of other tests
 * in the process. The singleton tests build an Application first and run a Step after each Destroy
 * before they ask for the instance again.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/app/Launcher.h"
#include "game/core/Singleton.h"
#include "game/core/UtilFunctions.h"

using namespace game;
using GD = GlobalDefines;

namespace {

TEST(UtilFunctionsTest, ResourcePaths) {
    // The lookup is case-sensitive: "Tables" has a prefix, "tables" has none. An unknown or empty
    // group gives an empty string, and several groups may share one prefix.
    const std::pair<const char*, const char*> cases[] = {
        {"human", "Players/"},
        {"Players", "Players/"},
        {"Exit", "Exitprefab/"},
        {"Tables", "Tables/"},
        {"UIDailyRewardSelect", "UI/"},
        {"UIPlay", "UI/"},
        {"tables", ""},
        {"", ""},
        {"Nope", ""},
    };
    for (auto [group, prefix] : cases) {
        EXPECT_EQ(UtilFunctions::GetResourcesPath(group), prefix) << group;
    }
}

TEST(ContinueDataTest, OneContinuePerPlay) {
    ContinueData data;
    EXPECT_TRUE(data.IsRevivable());
    EXPECT_FALSE(data.IsContinuePlay());
    ContinueData::Play play{12, 3400, GD::PLAY_MODE::RESCUE, 3, 0, 0};
    // Continue keeps the play it is given and uses up the one revive; Reset makes the data
    // revivable again.
    EXPECT_EQ(data.Continue(play), 1);
    EXPECT_FALSE(data.IsRevivable());
    EXPECT_TRUE(data.IsContinuePlay());
    EXPECT_EQ(data.GetPlayData().score, 3400);
    data.Reset();
    EXPECT_TRUE(data.IsRevivable());
    EXPECT_EQ(data.GetPlayData().gold, 0);
}

TEST(GlobalDefinesTest, EnumerationValuesAndNames) {
    // The values have a gap, 3 being known and 2 not, so a check against the largest value alone
    // would let 2 through.
    EXPECT_EQ(static_cast<int>(GD::TOUCH_MODE::NONE), 3);
    EXPECT_FALSE(EnumFromInt<GD::TOUCH_MODE>(2).has_value()) << "2 is no known touch mode";
    EXPECT_EQ(EnumName(GD::PLAY_MODE::MAIN), "MAIN");
    EXPECT_EQ(ParseEnum<GD::CHARACTER>("SARAH"), GD::CHARACTER::SARAH);
    EXPECT_EQ(static_cast<int>(GD::ITEM::BOMB), 6);
    EXPECT_FALSE(ParseEnum<GD::LANGUAGE>("Klingon").has_value());
}

TEST(GlobalDataTest, LoadAllDataOnceUntilReset) {
    GlobalData::ResetForNewRun();
    EXPECT_TRUE(GlobalData::LoadAllData());
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::MAIN);
    // Changed by hand so that a repeated load would show: it would put MAIN back, as the load
    // after RESET does below.
    GlobalData::playMode = GD::PLAY_MODE::DASH;
    EXPECT_TRUE(GlobalData::LoadAllData());
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::DASH) << "a second load without RESET does nothing";
    GlobalData::isNowReadyToPlay = true;
    // RESET clears the loaded flag and raises deletedata; the next LoadAllData does the full load
    // and lowers it again.
    GlobalData::RESET();
    EXPECT_FALSE(GlobalData::_isLoadedData);
    EXPECT_FALSE(GlobalData::isNowReadyToPlay);
    EXPECT_TRUE(GlobalData::deletedata);
    EXPECT_TRUE(GlobalData::LoadAllData());
    EXPECT_FALSE(GlobalData::deletedata);
    EXPECT_EQ(GlobalData::playMode, GD::PLAY_MODE::MAIN);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(GlobalData::GetVersion().rfind("Ver ", 0), 0u);
    GlobalData::ResetForNewRun();
}

// Singleton only finds an instance that already exists, while SingletonGameObject creates one when
// there is none.
class Lonely : public Singleton<Lonely> {};
class Made : public SingletonGameObject<Made> {};

TEST(SingletonTest, FindsOnFirstUseAndLogsWhenMissing) {
    engine::Application app;
    {
        // The block ends this capture before the second one further down begins.
        engine::LogCapture log;
        EXPECT_EQ(Lonely::Instance(), nullptr);
        EXPECT_TRUE(log.Contains("Singleton is null"));
    }
    engine::GameObject* go = engine::GameObject::Create("holder");
    Lonely* l = go->AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance(), l);
    engine::Destroy(go);
    app.Step();
    engine::LogCapture log;
    EXPECT_EQ(Lonely::Instance(), nullptr) << "a destroyed instance is not returned";
}

TEST(SingletonTest, SingletonGameObjectMakesItsOwnObject) {
    engine::Application app;
    Made* m = Made::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "_Made");
    EXPECT_EQ(Made::Instance(), m);
    engine::Destroy(&m->gameObject());
    app.Step();
    Made* again = Made::Instance();
    ASSERT_NE(again, nullptr);
    // Counting objects shows that the first holder is gone and one new holder was made. Comparing
    // the two pointers would prove little, as the freed address may be used again.
    EXPECT_EQ(engine::Scene::Current().ObjectCount(), 1u);
}

TEST(LauncherTest, CommandLine) {
    EXPECT_EQ(ParseCommandLine({"--bogus"}).exitCode, 2);
    EXPECT_FALSE(ParseCommandLine({"--bogus"}).options);
    EXPECT_EQ(ParseCommandLine({"--frames", "-3"}).exitCode, 2);
    // Each option limits the length of the run, so giving both is refused, although a frame count
    // alone is accepted below.
    EXPECT_EQ(ParseCommandLine({"--frames", "10", "--seconds", "2"}).exitCode, 2);
    auto ok = ParseCommandLine({"--headless", "--frames", "600", "--seed", "9", "--trace"});
    ASSERT_TRUE(ok.options);
    EXPECT_TRUE(ok.options->headless);
    EXPECT_EQ(ok.options->frames, 600);
    EXPECT_EQ(ok.options->seed, 9u);
    EXPECT_TRUE(ok.options->trace);
}

}  // namespace
