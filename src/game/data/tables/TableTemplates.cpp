/*
 * Registers builders with the resource store, one for the whole table set and one for each table
 * alone. Both go through AddTable, which adds the component and loads its rows, so a table is
 * filled the same way on either path. The kKinds array drives the set, the single templates and
 * TableKinds().
 */
#include "game/data/tables/TableTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/GlobalDefines.h"
#include "game/core/UtilFunctions.h"
#include "game/data/tables/AllTables.h"

namespace game {
namespace {

// Each instance has the same signature whatever the table class, so kKinds can hold them as plain
// function pointers.
template <class T>
TableObject* AddTable(engine::GameObject& object) {
    T* table = object.AddComponent<T>();
    // Problems are logged but do not stop the build: the table is returned even when its file is
    // missing, since callers use it without a null check.
    for (const ContentProblem& problem : table->LoadRowsFromAsset()) {
        engine::Log::Write(engine::LogLevel::Error, Describe(problem));
    }
    return table;
}

// The order here is the order of the children and of listTable. A table left out is neither in the
// set nor registered alone.
constexpr TableKind kKinds[] = {
    {TableMode::tableName, &AddTable<TableMode>},
    {TablePlayer::tableName, &AddTable<TablePlayer>},
    {TableItem::tableName, &AddTable<TableItem>},
    {TableEnemy::tableName, &AddTable<TableEnemy>},
    {TableDailyReward::tableName, &AddTable<TableDailyReward>},
    {TableAchievementReward::tableName, &AddTable<TableAchievementReward>},
    {TableMissionEscape::tableName, &AddTable<TableMissionEscape>},
    {TableMissionFeverCount::tableName, &AddTable<TableMissionFeverCount>},
    {TableMissionKillBoss::tableName, &AddTable<TableMissionKillBoss>},
    {TableMissionRescuePeople::tableName, &AddTable<TableMissionRescuePeople>},
    {TableMissionTimeAttack::tableName, &AddTable<TableMissionTimeAttack>},
    {TableEnemyLevel::tableName, &AddTable<TableEnemyLevel>},
    {TableFeverControl::tableName, &AddTable<TableFeverControl>},
    {TableLanguage::tableName, &AddTable<TableLanguage>},
    {TableItemLevel::tableName, &AddTable<TableItemLevel>},
    {TableEnemyBossLevel::tableName, &AddTable<TableEnemyBossLevel>},
};

void BuildTableSet(engine::GameObject& root) {
    auto* manager = root.AddComponent<TableManager>();
    for (const TableKind& kind : kKinds) {
        engine::GameObject* child = engine::GameObject::Create(std::string(kind.name));
        child->transform().SetParent(&root.transform(), false);
        TableObject* table = kind.add(*child);
        // The entry has the same name as the child object, which is the name GetTableObject
        // compares with.
        manager->listTable.push_back({std::string(kind.name), table->version, table});
    }
}

}  // namespace

std::span<const TableKind> TableKinds() {
    // The array has static storage, so the span stays valid for the whole run.
    return kKinds;
}

void RegisterTableTemplates() {
    const std::string folder = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_TABLES);
    engine::Resources::Register(folder + std::string(GlobalDefines::ASSET_TABLE_MANAGER), &BuildTableSet);
    for (const TableKind& kind : kKinds) {
        // The lambda copies the function pointer, so it does not depend on the loop variable, and
        // it drops the returned table.
        engine::Resources::Register(folder + std::string(kind.name),
                                    [add = kind.add](engine::GameObject& root) { add(root); });
    }
}

}  // namespace game
