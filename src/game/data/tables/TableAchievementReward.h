/*
 * Finds a reward row by its text key, through the sorted map once the index is built and by
 * walking the rows before that.
 */
#pragma once
// The gold paid for each achievement of the games service, by the achievement's identifier.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableAchievementRewardData {
    std::string achievementID;
    std::string describe;
    int reward = 0;
    static std::span<const Field<TableAchievementRewardData>> Fields();
};

class TableAchievementReward
    : public KeyedTable<TableAchievementReward, TableAchievementRewardData,
                        &TableAchievementRewardData::achievementID, IndexKind::OrderedByKey> {
  public:
    using Data = TableAchievementRewardData;
    static constexpr std::string_view tableName = "TableAchievementReward";
    static constexpr std::string_view kMissingMessage = "Can't find table achievement reward data. id:{0}";

    // An unknown id logs the message and gives null. A found row points into the table's own rows,
    // so loading the rows again invalidates it.
    const Data* GetDataByID(std::string_view ach_id) const { return FindByKey(ach_id); }
};

}  // namespace game
