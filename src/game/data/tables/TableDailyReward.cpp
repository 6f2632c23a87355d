/*
 * Ties the daily reward columns to their row members, in the order the header must keep.
 */
#include "game/data/tables/TableDailyReward.h"

namespace game {

std::span<const Field<TableDailyRewardDataDailyReward>> TableDailyRewardDataDailyReward::Fields() {
    using D = TableDailyRewardDataDailyReward;
    // Static because the returned span owns nothing.
    static const Field<D> fields[] = {
        {"dayCount", &D::dayCount},
        {"dayText", &D::dayText},
        {"reward", &D::reward},
    };
    return fields;
}

}  // namespace game
