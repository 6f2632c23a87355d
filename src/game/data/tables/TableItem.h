/*
 * Declares the item row and its table, keyed by id; GetDataByID hands the lookup to the base
 * class's FindByKey.
 */
#pragma once
// The pick-up item kinds: template name, effect duration and strength.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableItemData {
    int id = 0;
    std::string itemName;
    float time = 0.f;
    float value = 0.f;
    static std::span<const Field<TableItemData>> Fields();
};

class TableItem : public KeyedTable<TableItem, TableItemData, &TableItemData::id, IndexKind::OrderedByKey> {
  public:
    using Data = TableItemData;
    static constexpr std::string_view tableName = "TableItem";
    // The placeholder {0} is for the id, the only key this table has.
    static constexpr std::string_view kMissingMessage = "Can't find table item data. id:{0}";

    const Data* GetDataByID(int id) const { return FindByKey(id); }
};

}  // namespace game
