/*
 * Tests how the set of tables is created, found, searched and destroyed, and how a table builds
 * its index. SetUp registers the templates from which CreateTableSet and LoadTables make their
 * objects; tests that need particular rows use MakeTable instead. Instance() and the saved-data
 * links are asked both while a set is live and after it is destroyed, with a frame stepped in
 * between. The remaining tests cover integer lists written as text, the order of an index,
 * repeated keys and lookups made before an index exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/data/saved/SavedDataLinks.h"
#include "game/data/tables/AllTables.h"
#include "game/data/tables/TableTemplates.h"

using namespace game;

namespace {

class TableManagerTest : public ::testing::Test {
  protected:
    // Runs before each test. MissingSetTemplateIsLogged removes one of these templates, so a
    // single registration for the whole suite would leave later tests without it.
    void SetUp() override { RegisterTableTemplates(); }
    engine::Application app;
};

// A table made by hand: rows set before the object's creation step builds the index.
template <class T>
T* MakeTable(std::vector<typename T::Row> rows, const char* name = nullptr) {
    engine::Scene& scene = engine::Scene::Current();
    scene.BeginConstruction();
    // A name of its own lets a test hold a second object of the same table type, as
    // GetTableObjectByName does.
    engine::GameObject* go = engine::GameObject::Create(name ? std::string(name) : std::string(T::tableName));
    T* table = go->AddComponent<T>();
    table->Rows() = std::move(rows);
    scene.EndConstruction();
    return table;
}

TEST_F(TableManagerTest, TheSetHoldsSixteenNamedTables) {
    // Started before the set is created, so that messages from loading and indexing count too.
    engine::LogCapture log;
    engine::GameObject* set = TableManager::CreateTableSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->name(), "TableManager");
    auto* manager = set->GetComponent<TableManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->listTable.size(), 16u);
    EXPECT_EQ(set->transform().childCount(), 16);
    // The entry, the table and its object must agree on one name, since GetTableObject searches by
    // the name in the entry.
    for (const TableManager::TableData& entry : manager->listTable) {
        ASSERT_TRUE(entry.table) << entry.assetBundleName;
        EXPECT_EQ(entry.table->TableName(), entry.assetBundleName);
        EXPECT_EQ(entry.table->gameObject().name(), entry.assetBundleName);
        EXPECT_GT(entry.table->RowCount(), 0u) << entry.assetBundleName;
        EXPECT_TRUE(entry.table->IsIndexed()) << entry.assetBundleName;
    }
    EXPECT_EQ(log.Count(""), 0) << "the shipped tables load without a message";
    EXPECT_EQ(TableManager::CreateTableSet(), set) << "a set already in the scene is kept";
}

TEST_F(TableManagerTest, InstanceFindsTheLiveSetAndForgetsADestroyedOne) {
    EXPECT_EQ(TableMode::Instance(), nullptr) << "no set yet";
    engine::GameObject* first = TableManager::CreateTableSet();
    TableMode* mode = TableMode::Instance();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(TableMode::Instance(), mode);
    EXPECT_EQ(mode->GetDataByID(5)->modeName, "Escape");

    engine::Scene::Current().Destroy(first);
    // The frame lets the destruction take effect before Instance() is asked again.
    app.Step();
    EXPECT_EQ(TableMode::Instance(), nullptr);
    // A second set must be found in turn, so Instance() may neither hold on to the destroyed table
    // nor remember that there was none.
    TableManager::CreateTableSet();
    ASSERT_NE(TableMode::Instance(), nullptr);
    EXPECT_NE(TableMode::Instance()->GetDataByID(1), nullptr);
}

TEST_F(TableManagerTest, TheLiveSetAnswersTheSavedDataLinks) {
    engine::GameObject* set = TableManager::CreateTableSet();
    // With a live set the answers come from its tables: 100 levels for MAIN, and 10 is a known
    // character while 11 is not.
    EXPECT_EQ(saved::LevelCount(GlobalDefines::PLAY_MODE::MAIN), 100);
    EXPECT_EQ(saved::LevelCount(GlobalDefines::PLAY_MODE::NORMAL), 0);
    EXPECT_TRUE(saved::IsKnownCharacter(10));
    EXPECT_FALSE(saved::IsKnownCharacter(11));
    engine::Scene::Current().Destroy(set);
    app.Step();
    // The two fallbacks differ: the level count drops to 0, while character 10 stays known.
    EXPECT_EQ(saved::LevelCount(GlobalDefines::PLAY_MODE::MAIN), 0) << "without tables the fallback holds";
    EXPECT_TRUE(saved::IsKnownCharacter(10));
}

TEST_F(TableManagerTest, GetTableObjectByName) {
    engine::GameObject* go = engine::GameObject::Create("TableManager");
    auto* manager = go->AddComponent<TableManager>();
    auto* mode = MakeTable<TableMode>({});
    auto* other = MakeTable<TableMode>({}, "Other");
    // Covers a name listed twice and an entry without a table; TableEnemy, asked for below, is not
    // listed. Both failures return null, but only the listed entry with no table is logged.
    manager->listTable = {{"TableMode", 0, mode}, {"TableMode", 0, other}, {"TableItem", 0, nullptr}};

    engine::LogCapture log;
    EXPECT_EQ(manager->GetTableObject("TableMode"), mode) << "the first entry of a name counts";
    EXPECT_EQ(manager->GetTableObject("TableEnemy"), nullptr);
    EXPECT_EQ(log.Count(""), 0) << "an unlisted name is no error";
    EXPECT_EQ(manager->GetTableObject("TableItem"), nullptr);
    EXPECT_TRUE(log.Contains("table is null : TableItem"));
}

TEST_F(TableManagerTest, LoadTablesLoadsEachTableUnderTheManager) {
    engine::GameObject* go = engine::GameObject::Create("TableManager");
    auto* manager = go->AddComponent<TableManager>();
    // The unknown name stands in the middle, so the third entry shows that loading goes on after a
    // failure.
    manager->listTable = {{"TableMode", 0, nullptr}, {"TableNothing", 0, nullptr}, {"TableItem", 0, nullptr}};
    engine::LogCapture log;
    // No frame is stepped before IsLoaded is checked, so the routine has to finish within
    // StartRoutine.
    manager->StartRoutine(manager->LoadTables());
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_TRUE(log.Contains("Can't find asset: TableNothing"));
    ASSERT_TRUE(manager->listTable[0].table);
    ASSERT_TRUE(manager->listTable[2].table);
    EXPECT_EQ(manager->listTable[0].table->gameObject().Parent(), go);
    EXPECT_EQ(TableItem::Instance()->GetDataByID(3)->itemName, "ItemMagnetic");

    // DoBuild drops the entry whose table could not be loaded, taking the list from three entries
    // to two.
    manager->DoBuild();
    EXPECT_EQ(manager->listTable.size(), 2u);
    EXPECT_EQ(manager->listTable[0].assetBundleName, "TableMode");
}

TEST_F(TableManagerTest, MissingSetTemplateIsLogged) {
    // Only the manager's own template is removed. That is enough to make CreateTableSet return
    // null, and then no table has an Instance().
    engine::Resources::Unregister("Tables/TableManager");
    engine::LogCapture log;
    EXPECT_EQ(TableManager::CreateTableSet(), nullptr);
    EXPECT_TRUE(log.Contains("Can't find asset: TableManager"));
    EXPECT_EQ(TablePlayer::Instance(), nullptr);
}

TEST_F(TableManagerTest, IntListConversions) {
    EXPECT_FALSE(TableObject::ConvertStringToIntArray("").has_value());
    // An optional equals a plain vector only if it holds a value and that value matches, so this
    // also checks that there is a result.
    EXPECT_EQ(TableObject::ConvertStringToIntArray("4"), std::vector<int>{4});
    EXPECT_EQ(TableObject::ConvertStringToIntArray("3^5^-7"), (std::vector<int>{3, 5, -7}));
    // Two separators in a row leave an empty part, which is an error rather than a skipped number
    // or a zero. A comma does not separate, so "3,5" is one malformed number.
    EXPECT_THROW(TableObject::ConvertStringToIntArray("3^^5"), std::invalid_argument);
    EXPECT_THROW(TableObject::ConvertStringToIntArray("3,5"), std::invalid_argument);
    EXPECT_EQ(TableObject::ConvertIntArrayToString({1, 2, 3}), "1^2^3");
    EXPECT_EQ(TableObject::ConvertIntArrayToString({}), "");
}

TEST_F(TableManagerTest, IndexOrderByKind) {
    // The rows come as 5, 1, 3, so the sorted result below cannot be mere row order.
    auto* mode = MakeTable<TableMode>({{5, "Escape", 6}, {1, "Survival", 2}, {3, "Rescue", 4}});
    std::vector<int> modeOrder;
    for (const auto& [id, row] : mode->dicData) {
        modeOrder.push_back(row->modeID);
    }
    EXPECT_EQ(modeOrder, (std::vector<int>{1, 3, 5})) << "ordered by key";

    // This kind of table keeps its index in row order: levels 3, 1, 2 are walked as given, not
    // sorted. Code that walks dicData must not expect the same order from both kinds.
    TableMissionTimeAttack::Data a, b, c;
    a.level = 3;
    b.level = 1;
    c.level = 2;
    auto* missions = MakeTable<TableMissionTimeAttack>({a, b, c});
    std::vector<int> levels;
    for (const auto& [level, row] : missions->dicData) {
        levels.push_back(row->level);
    }
    EXPECT_EQ(levels, (std::vector<int>{3, 1, 2})) << "row order";
}

TEST_F(TableManagerTest, RepeatedKeyStopsTheIndexAtThatRow) {
    engine::LogCapture log;
    // The message counts rows from 1, so the repeat at position 2 is reported as row 3. Ids 1 and
    // 2 stay indexed, while id 4 cannot be found although its row exists.
    auto* player = MakeTable<TablePlayer>({{.id = 1}, {.id = 2}, {.id = 1}, {.id = 4}});
    EXPECT_TRUE(log.Contains("TablePlayer: key 1 repeats in row 3"));
    EXPECT_EQ(player->dicData.size(), 2u);
    EXPECT_NE(player->GetDataByID(2), nullptr);
    EXPECT_EQ(player->GetDataByID(4), nullptr) << "rows after the repeat are not indexed";

    // The key here is the pair of id and level; the differing third value does not make the second
    // row distinct.
    TableEnemyBossLevel::Data first{11, 1, 3}, again{11, 1, 5};
    MakeTable<TableEnemyBossLevel>({first, again});
    EXPECT_TRUE(log.Contains("TableEnemyBossLevel: key (11, 1) repeats in row 2"));
}

TEST_F(TableManagerTest, BeforeTheIndexLookupsWalkTheRows) {
    engine::GameObject* go = engine::GameObject::Create("loose");
    // An inactive object does not get its index built, which leaves the table in the state this
    // test needs.
    go->SetActive(false);
    auto* enemy = go->AddComponent<TableEnemy>();
    // Two rows share id 7 to show that the walk returns the first match. A miss logs the same kind
    // of message as an indexed lookup.
    enemy->listData = {{.id = 7, .enemyName = "first"}, {.id = 7, .enemyName = "second"}};
    ASSERT_FALSE(enemy->IsIndexed());
    EXPECT_EQ(enemy->GetDataByID(7)->enemyName, "first");
    engine::LogCapture log;
    EXPECT_EQ(enemy->GetDataByID(8), nullptr);
    EXPECT_TRUE(log.Contains("Can't find table enemy data. id:8"));
}

}  // namespace
