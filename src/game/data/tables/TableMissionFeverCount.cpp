/*
 * Serves the list from MissionCountFields, as the row adds no members of its own to
 * MissionCountRow.
 */
#include "game/data/tables/TableMissionFeverCount.h"

namespace game {

std::span<const Field<TableMissionFeverCountData>> TableMissionFeverCountData::Fields() {
    static const std::vector<Field<TableMissionFeverCountData>> fields =
        MissionCountFields<TableMissionFeverCountData>();
    return fields;
}

}  // namespace game
