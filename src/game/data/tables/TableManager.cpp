/*
 * Keeps the list of tables by name and fills it in one of two ways: LoadTables instantiates a
 * template for each listed entry, while DoBuild lists the tables already in the scene.
 * GetTableObject then answers from that list. The manager also connects the saved-data links when
 * it awakes and disconnects them when it is destroyed.
 */
#include "game/data/tables/TableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/core/GlobalDefines.h"
#include "game/core/UtilFunctions.h"
#include "game/data/tables/TableObject.h"
#include "game/data/tables/TableSavedDataLinks.h"

namespace game {

void TableManager::Awake() {
    _transform = &transform();
    ConnectSavedDataLinks(*this);
}

void TableManager::OnDestroy() {
    DisconnectSavedDataLinks(*this);
}

TableObject* TableManager::GetTableObject(std::string_view assetBundleName) const {
    // The first entry with the name decides: if it has no table, later entries of the same name
    // are not tried.
    for (const TableData& entry : listTable) {
        if (entry.assetBundleName != assetBundleName) {
            continue;
        }
        if (!entry.table) {
            engine::Log::Error("table is null : {0}", assetBundleName);
            return nullptr;
        }
        return entry.table.get();
    }
    return nullptr;
}

engine::Routine TableManager::LoadTables() {
    isLoaded_ = false;
    for (std::size_t i = 0; i < listTable.size(); ++i) {
        // Each load finishes before the next starts. LoadTable holds a reference into listTable,
        // so the list must not grow or be cleared meanwhile.
        co_await LoadTable(listTable[i]);
    }
    isLoaded_ = true;
}

engine::Routine TableManager::LoadTable(TableData& td) {
    const std::string path =
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_TABLES) + td.assetBundleName;
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Can't find asset: {0}", td.assetBundleName);
        // A missing template leaves this entry's table as it was, and LoadTables goes on with the
        // next entry.
        co_return;
    }
    engine::GameObject* instance = engine::Resources::Instantiate(path, _transform.get());
    td.table = instance->GetComponent<TableObject>();
    co_return;
}

void TableManager::DoBuild() {
    // Starting from an empty list keeps a repeated call from listing the same tables twice.
    listTable.clear();
    for (TableObject* table : engine::Scene::Current().FindObjectsOfType<TableObject>()) {
        listTable.push_back({table->gameObject().name(), table->version, table});
    }
}

engine::GameObject* TableManager::CreateTableSet() {
    // Returning the object already there keeps a second call from making a second set.
    if (engine::GameObject* existing = engine::Scene::Current().Find(GlobalDefines::ASSET_TABLE_MANAGER)) {
        return existing;
    }
    const std::string path = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_TABLES) +
                             std::string(GlobalDefines::ASSET_TABLE_MANAGER);
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Can't find asset: {0}", GlobalDefines::ASSET_TABLE_MANAGER);
        return nullptr;
    }
    return engine::Resources::Instantiate(path);
}

}  // namespace game
