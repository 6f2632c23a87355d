/*
 * Declares the character row and its table, keyed by id; GetDataByID hands the lookup to the base
 * class's FindByKey.
 */
#pragma once
// The playable characters: model name, texts, price, handling, human template and unlocks.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

// The defaults give a row made without data zeros and empty strings instead of indeterminate
// values.
struct TablePlayerData {
    int id = 0;
    std::string playName;
    int langID = 0;
    int price = 0;
    float moveSpeed = 0.f;
    float rotateSpeed = 0.f;
    int describelangID = 0;
    int abilitylangID = 0;
    std::string FindMePrefab;
    std::string storeID;
    int adCount = 0;
    static std::span<const Field<TablePlayerData>> Fields();
};

// The saved-data links also check character ids against this table's dicData.
class TablePlayer
    : public KeyedTable<TablePlayer, TablePlayerData, &TablePlayerData::id, IndexKind::OrderedByKey> {
  public:
    using Data = TablePlayerData;
    static constexpr std::string_view tableName = "TablePlayer";
    static constexpr std::string_view kMissingMessage = "Can't find table player data. id:{0}";

    const Data* GetDataByID(int id) const { return FindByKey(id); }
};

}  // namespace game
