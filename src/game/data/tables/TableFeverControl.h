#pragma once
// The fever gauge of each stage level: fill time, fever length and the player's fever speed.

#include <span>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableFeverControlData {
    int level = 0;
    float fillduration = 0.f;
    float fevertime = 0.f;
    float feverplayermovespeed = 0.f;
    static std::span<const Field<TableFeverControlData>> Fields();
};

class TableFeverControl : public KeyedTable<TableFeverControl, TableFeverControlData,
                                            &TableFeverControlData::level, IndexKind::RowOrder> {
  public:
    using Data = TableFeverControlData;
    static constexpr std::string_view tableName = "TableFeverControl";
    static constexpr std::string_view kMissingMessage = "Can't find table fevercontrol data. id:{0}";

    const Data* GetData(int _level) const { return FindByKey(_level); }
};

}  // namespace game
