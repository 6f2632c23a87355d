#pragma once
// The dash-attack mode's stage levels: zombies to run down in fever, rewards and zombies.
// Its lookup matches the level only.

#include <span>

#include "game/data/tables/MissionCountRow.h"

namespace game {

struct TableMissionFeverCountData : MissionCountRow {
    static std::span<const Field<TableMissionFeverCountData>> Fields();
};

class TableMissionFeverCount : public MissionTable<TableMissionFeverCount, TableMissionFeverCountData> {
  public:
    using Data = TableMissionFeverCountData;
    static constexpr std::string_view tableName = "TableMissionFeverCount";
    static constexpr std::string_view kMissingMessage = "Can't find table fevercount data. id:{0}";
    static constexpr bool kMatchesMode = false;
};

}  // namespace game
