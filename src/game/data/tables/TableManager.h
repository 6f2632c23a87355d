#pragma once
// The table set: the root of the "Tables/TableManager" template, whose children carry one
// table each, named after the table. Code reaches a table through its class's Instance,
// which asks this manager by name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TableObject;

class TableManager : public Singleton<TableManager> {
  public:
    struct TableData {
        std::string assetBundleName;
        int bundleVersion = 0;
        engine::Ref<TableObject> table;
    };

    engine::Ref<engine::Transform> _transform;
    int bundleVersion = 0;
    std::string lastUpdateTime;
    std::vector<TableData> listTable;

    // Cleared when LoadTables starts, set when it has loaded every entry.
    bool IsLoaded() const { return isLoaded_; }

    // The table of the first entry with that name; none for an unknown name (silently) or an
    // entry without a table ("table is null : " + name).
    TableObject* GetTableObject(std::string_view assetBundleName) const;

    // Loads the entries one by one, each as its own template under this manager.
    engine::Routine LoadTables();
    engine::Routine LoadTable(TableData& td);
    // Lists the table components present in the scene.
    void DoBuild();

    // Creates the table set unless an object named "TableManager" is in the scene already;
    // logs "Can't find asset: TableManager" when the template is missing.
    static engine::GameObject* CreateTableSet();

    void Awake() override;
    void OnDestroy() override;
    bool ReceivesFrameCallbacks() const override { return false; }

  private:
    bool isLoaded_ = false;
};

}  // namespace game
