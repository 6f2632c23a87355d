#pragma once
// The play modes: their artwork name and the text id of their display name.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableModeDataMode {
    int modeID = 0;
    std::string modeName;
    int langNameID = 0;

    TableModeDataMode Clone() const { return *this; }
    void Copy(const TableModeDataMode& data) { *this = data; }
    static std::span<const Field<TableModeDataMode>> Fields();
};

class TableMode
    : public KeyedTable<TableMode, TableModeDataMode, &TableModeDataMode::modeID, IndexKind::OrderedByKey> {
  public:
    using DataMode = TableModeDataMode;
    static constexpr std::string_view tableName = "TableMode";
    static constexpr std::string_view kMissingMessage = "Can't find table Mode data. id:{0}";

    const DataMode* GetDataByID(int _modeID) const { return FindByKey(_modeID); }
};

}  // namespace game
