/*
 * Serves the list from MissionCountFields, as the row adds no members of its own to
 * MissionCountRow.
 */
#include "game/data/tables/TableMissionTimeAttack.h"

namespace game {

std::span<const Field<TableMissionTimeAttackData>> TableMissionTimeAttackData::Fields() {
    static const std::vector<Field<TableMissionTimeAttackData>> fields =
        MissionCountFields<TableMissionTimeAttackData>();
    return fields;
}

}  // namespace game
