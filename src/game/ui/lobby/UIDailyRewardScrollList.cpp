/*
 * Builds the daily reward cards from the reward table and refreshes them later. LoadModes fills
 * units, and ButtonInfoUpdate walks that same vector, so a card missing from it would keep an
 * outdated button.
 */
#include "game/ui/lobby/UIDailyRewardScrollList.h"

#include <string>

#include "game/core/GlobalDefines.h"
#include "game/data/tables/TableDailyReward.h"
#include "game/ui/lobby/ScrollListInstance.h"

namespace game {

UIDailyRewardScrollList* UIDailyRewardScrollList::Instance() {
    return ScrollListInstance(_instance, "UIDailyRewardScrollList");
}

std::string_view UIDailyRewardScrollList::BundleName() const {
    return GlobalDefines::ASSETBUNDLE_UI_DAILYREWARDSELECT;
}

std::string_view UIDailyRewardScrollList::UnitName() const {
    return GlobalDefines::ASSET_UI_DAILYREWARDUNIT;
}

void UIDailyRewardScrollList::LoadModes() {
    LoadDayunit();
}

void UIDailyRewardScrollList::LoadDayunit() {
    TableDailyReward* table = TableDailyReward::Instance();
    // Without the table the list simply stays empty.
    if (!table) {
        return;
    }
    for (const auto& [day, row] : table->dicData) {
        UIDailyRewardUnit* unit = CreateUnitOf<UIDailyRewardUnit>("DailyUnit" + std::to_string(day));
        // A card that could not be created is left out, and the remaining days are still built.
        if (!unit) {
            continue;
        }
        unit->SetDailyCheckUI(*row);
        units.emplace_back(unit);
    }
}

// Needed whenever the open day or the language may have changed, because cards do not watch either
// one themselves.
void UIDailyRewardScrollList::ButtonInfoUpdate() {
    for (auto& unit : units) {
        if (unit) {
            unit->ButtonControl();
        }
    }
}

}  // namespace game
