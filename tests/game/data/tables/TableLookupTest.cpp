/*
 * Checks the lookup methods of the data tables on a few hand-made rows, both the row they return
 * and the message they log when none matches. Each test passes its rows to Make, which fills the
 * table while the scene is still under construction, and then asks the returned pointer or, once a
 * TableManager has been built, the table's Instance. The fixture's log capture runs for the whole
 * test, so messages pile up until a test clears them. The last two tests cover the language table
 * and the component that hands its texts to the interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/AllTables.h"
#include "game/data/tables/LocalizedStaticText.h"
#include "game/data/tables/TableTemplates.h"

using namespace game;
using GD = GlobalDefines;

namespace {

// Lookups on hand-made rows, each table built (and indexed) as the set builds it.
class TableLookupTest : public ::testing::Test {
  protected:
    // The rows have to be moved in before EndConstruction, because the index is built when the
    // object's creation step runs; rows added later would not be in it. The object is named after
    // the table type.
    template <class T>
    T* Make(std::vector<typename T::Row> rows) {
        engine::Scene& scene = engine::Scene::Current();
        scene.BeginConstruction();
        T* table = engine::GameObject::Create(std::string(T::tableName))->template AddComponent<T>();
        table->Rows() = std::move(rows);
        scene.EndConstruction();
        return table;
    }
    // Sets only the two key fields, so the other columns keep the defaults of Row. It fits any row
    // type that has a mode and a level.
    template <class Row>
    static Row Mission(int mode, int level) {
        Row row;
        row.mode = mode;
        row.level = level;
        return row;
    }

    // Declared before log, so it is built first and destroyed last; the capture lives entirely
    // within the application's lifetime.
    engine::Application app;
    engine::LogCapture log;
};

TEST_F(TableLookupTest, MissionLookupsMatchLevelAndModeExceptFeverCount) {
    // Both rows have mode 2, so the query for mode 3 and level 2 below can only succeed by level.
    // The ASSERT protects the dereference after it.
    auto* fever = Make<TableMissionFeverCount>(
        {Mission<TableMissionFeverCount::Data>(2, 1), Mission<TableMissionFeverCount::Data>(2, 2)});
    ASSERT_NE(fever->GetData(3, 2), nullptr) << "the fever-count lookup ignores the mode";
    EXPECT_EQ(fever->GetData(3, 2)->level, 2);

    auto* escape = Make<TableMissionEscape>({Mission<TableMissionEscape::Data>(5, 1)});
    auto* boss = Make<TableMissionKillBoss>({Mission<TableMissionKillBoss::Data>(4, 1)});
    auto* rescue = Make<TableMissionRescuePeople>({Mission<TableMissionRescuePeople::Data>(3, 1)});
    auto* time = Make<TableMissionTimeAttack>({Mission<TableMissionTimeAttack::Data>(1, 1)});
    EXPECT_NE(escape->GetData(5, 1), nullptr);
    // Each query asks for level 1, which its table has, under a mode it lacks, so only the mode
    // comparison can turn it down. The lookups run while the array is filled, which means their
    // messages are already logged when the loop starts.
    const std::pair<const TableObject*, bool> wrongMode[] = {
        {escape, escape->GetData(4, 1) == nullptr},
        {boss, boss->GetData(5, 1) == nullptr},
        {rescue, rescue->GetData(1, 1) == nullptr},
        {time, time->GetData(3, 1) == nullptr},
    };
    for (const auto& [table, none] : wrongMode) {
        EXPECT_TRUE(none) << table->TableName() << " answers a row of another mode";
    }
    EXPECT_TRUE(log.Contains("Can't find table killboss data. id:5"));
    EXPECT_TRUE(log.Contains("Can't find table rescuepeople data. id:1"));
    EXPECT_TRUE(log.Contains("Can't find table timeattack data. id:3"));

    // Emptied so that the checks below can only be met by the lookups that follow.
    log.Clear();
    EXPECT_EQ(escape->GetData(5, 99), nullptr);
    EXPECT_TRUE(log.Contains("Can't find table escape data. id:5")) << "the message gives the mode";
    // Although level 7 is what cannot be found and the mode plays no part in this lookup, the
    // message still carries the mode, 2.
    EXPECT_EQ(fever->GetData(2, 7), nullptr);
    EXPECT_TRUE(log.Contains("Can't find table fevercount data. id:2"));
}

TEST_F(TableLookupTest, TwoLevelLookupsLogBothKeys) {
    // The values are id, level and hp. Id 11 has two levels and level 1 belongs to two ids, so
    // neither key alone picks the right row.
    auto* boss = Make<TableEnemyBossLevel>({{11, 1, 3}, {11, 2, 4}, {12, 1, 5}});
    EXPECT_EQ(boss->GetData(11, 2)->hp, 4);
    EXPECT_EQ(boss->GetData(12, 1)->hp, 5);
    // Id 11 exists, but not with level 3: a known id does not fall back to another of its levels.
    EXPECT_EQ(boss->GetData(11, 3), nullptr);
    EXPECT_TRUE(log.Contains("Can't find table enemy boss level data. id:11, level:3"));

    auto* items = Make<TableItemLevel>({{1, 1, 60}, {2, 1, 25}});
    EXPECT_EQ(items->GetData(2, 1)->probabilities, 25);
    EXPECT_EQ(items->GetData(2, 4), nullptr);
    EXPECT_TRUE(log.Contains("Can't find table item level data. id:2, level:4"));
}

TEST_F(TableLookupTest, SingleKeyLookupsAndTheirMessages) {
    // The returned pointers are dropped because the checks below reach the tables through
    // Instance().
    Make<TableEnemyLevel>({{1, 1}});
    Make<TableFeverControl>({{1, 10.f, 10.f, 26.f}});
    Make<TableDailyReward>({{1, "Day1", 100}});
    Make<TableAchievementReward>({{"achievement_a", "A", 1000}});
    Make<TableItem>({{1, "ItemGold", 0.f, 1.f}});
    Make<TablePlayer>({{.id = 1, .playName = "cha01"}});
    Make<TableMode>({{0, "Normal", 1}});
    // The manager comes after the tables, and the test puts no entries in its list; after DoBuild
    // each table's Instance() has to find the object made above.
    TableManager* manager = engine::GameObject::Create("TableManager")->AddComponent<TableManager>();
    manager->DoBuild();

    EXPECT_EQ(TableEnemyLevel::Instance()->GetData(1)->hp, 1);
    EXPECT_EQ(TableAchievementReward::Instance()->GetDataByID("achievement_a")->reward, 1000);
    EXPECT_EQ(TableDailyReward::Instance()->GetDataByID(1)->Clone().dayText, "Day1");

    EXPECT_EQ(TableEnemyLevel::Instance()->GetData(9), nullptr);
    EXPECT_EQ(TableFeverControl::Instance()->GetData(2), nullptr);
    EXPECT_EQ(TableDailyReward::Instance()->GetDataByID(8), nullptr);
    EXPECT_EQ(TableAchievementReward::Instance()->GetDataByID("nope"), nullptr);
    EXPECT_EQ(TableItem::Instance()->GetDataByID(7), nullptr);
    EXPECT_EQ(TablePlayer::Instance()->GetDataByID(11), nullptr);
    EXPECT_EQ(TableMode::Instance()->GetDataByID(6), nullptr);
    // One message for each failed lookup above, in the same order. The achievement table is keyed
    // by text, so its message ends in the text asked for.
    for (const char* message :
         {"Can't find table enemy level data. id:9", "Can't find table fevercontrol data. id:2",
          "Can't find table daily reward data. id:8", "Can't find table achievement reward data. id:nope",
          "Can't find table item data. id:7", "Can't find table player data. id:11",
          "Can't find table Mode data. id:6"}) {
        EXPECT_TRUE(log.Contains(message)) << message;
    }
}

TEST_F(TableLookupTest, LocalizedStrings) {
    // After the id come the texts; the checks below tie the first to Korean, the second to English
    // and the last to Japanese.
    auto* language =
        Make<TableLanguage>({{34, "미션 성공", "MISSION CLEAR", "任务完成", "任務完成", "ミッションクリア"}});
    EXPECT_EQ(language->GetLocalizedString(GD::LANGUAGE::Korean, 34), "미션 성공");
    EXPECT_EQ(language->GetLocalizedString(GD::LANGUAGE::Japanese, 34), "ミッションクリア");
    EXPECT_EQ(language->GetLocalizedString(GD::LANGUAGE::English, 34), "MISSION CLEAR");
    EXPECT_FALSE(language->GetLocalizedString(GD::LANGUAGE::Korean, 35).has_value());
    EXPECT_EQ(language->GetDataByID(35), nullptr);
    EXPECT_EQ(log.Count(""), 0) << "a missing text id is no error";

    // These languages get the English text and a log entry with the language and id, even though
    // the row holds more texts than the three checked above.
    for (GD::LANGUAGE other : {GD::LANGUAGE::Spanish, GD::LANGUAGE::Chinese, GD::LANGUAGE::Taiwan}) {
        EXPECT_EQ(language->GetLocalizedString(other, 34), "MISSION CLEAR");
    }
    EXPECT_TRUE(log.Contains("Can't find table localization data. language:Spanish, id:34"));
    EXPECT_TRUE(log.Contains("language:Taiwan, id:34"));
}

TEST_F(TableLookupTest, LocalizedStaticTextFillsUpToTheFirstEntryWithoutText) {
    Make<TableLanguage>({{84, "스테이지", "STAGE", "关卡", "關卡", "ステージ"},
                         {69, "출구!{0}탈출", "Exit!{0}Go", "出口", "出口", "出口！{0}脱出"}});
    engine::GameObject::Create("TableManager")->AddComponent<TableManager>()->DoBuild();
    PreferencesDataManager::ResetForNewRun();
    // The expected texts below are the Japanese ones, so the test is pointless under another
    // language and stops here.
    ASSERT_EQ(PreferencesDataManager::GetLanguage(), GD::LANGUAGE::Japanese);

    std::string first = "layout", second = "layout", third = "layout";
    // Builds a setter that keeps a reference to the given string, so it may only be called while
    // the strings of this test exist.
    auto write = [](std::string& into) { return [&into](const std::string& text) { into = text; }; };
    engine::GameObject* go = engine::GameObject::Create("texts");
    // Kept inactive until the entries are set, since activation is what starts the filling.
    go->SetActive(false);
    auto* texts = go->AddComponent<LocalizedStaticText>();
    texts->texts = {{84, write(first)}, {69, nullptr}, {69, write(third)}};
    go->SetActive(true);
    EXPECT_EQ(first, "ステージ");
    EXPECT_EQ(third, "layout") << "filling stops at the entry without an interface text";

    // Switching the object off and on again fills a second time, now from the new entries: 69 is
    // written, 12 has no row, and 84 is never reached.
    go->SetActive(false);
    texts->texts = {{69, write(first)}, {12, write(second)}, {84, write(third)}};
    third = "layout";
    go->SetActive(true);
    EXPECT_EQ(first, "出口！\n脱出") << "{0} becomes a line break";
    EXPECT_EQ(third, "layout") << "an id without a row stops the filling";
    EXPECT_TRUE(log.Contains("LocalizedStaticText"));
}

}  // namespace
