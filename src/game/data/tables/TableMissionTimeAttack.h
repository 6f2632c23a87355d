#pragma once
// The survival mode's stage levels: seconds to survive, rewards and zombies.

#include <span>

#include "game/data/tables/MissionCountRow.h"

namespace game {

struct TableMissionTimeAttackData : MissionCountRow {
    static std::span<const Field<TableMissionTimeAttackData>> Fields();
};

class TableMissionTimeAttack : public MissionTable<TableMissionTimeAttack, TableMissionTimeAttackData> {
  public:
    using Data = TableMissionTimeAttackData;
    static constexpr std::string_view tableName = "TableMissionTimeAttack";
    static constexpr std::string_view kMissingMessage = "Can't find table timeattack data. id:{0}";
    static constexpr bool kMatchesMode = true;
};

}  // namespace game
