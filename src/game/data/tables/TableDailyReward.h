/*
 * Keys the rows by day number, so the reward for a day is found by its `dayCount` and not by its
 * position in the file.
 */
#pragma once
// The gold paid on each day of the daily reward.

#include <span>
#include <string>

#include "game/data/tables/KeyedTable.h"

namespace game {

struct TableDailyRewardDataDailyReward {
    int dayCount = 0;
    std::string dayText;
    int reward = 0;

    // The result is a separate row, text included, that outlives a reload of the table.
    TableDailyRewardDataDailyReward Clone() const { return *this; }
    void Copy(const TableDailyRewardDataDailyReward& data) { *this = data; }
    static std::span<const Field<TableDailyRewardDataDailyReward>> Fields();
};

class TableDailyReward
    : public KeyedTable<TableDailyReward, TableDailyRewardDataDailyReward,
                        &TableDailyRewardDataDailyReward::dayCount, IndexKind::OrderedByKey> {
  public:
    using DataDailyReward = TableDailyRewardDataDailyReward;
    static constexpr std::string_view tableName = "TableDailyReward";
    static constexpr std::string_view kMissingMessage = "Can't find table daily reward data. id:{0}";

    // A day without a row logs the message and gives null, so callers must test the result.
    const DataDailyReward* GetDataByID(int currDay) const { return FindByKey(currDay); }
};

}  // namespace game
