/*
 * Ties the achievement reward columns to their row members, in the order the header must keep.
 */
#include "game/data/tables/TableAchievementReward.h"

namespace game {

std::span<const Field<TableAchievementRewardData>> TableAchievementRewardData::Fields() {
    using D = TableAchievementRewardData;
    // Static because the returned span owns nothing.
    static const Field<D> fields[] = {
        {"achievementID", &D::achievementID},
        {"describe", &D::describe},
        {"reward", &D::reward},
    };
    return fields;
}

}  // namespace game
