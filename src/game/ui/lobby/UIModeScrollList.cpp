/*
 * Builds the mode select's cards from the mode table and keeps them in line with the saved levels.
 * LoadModes creates the cards, and the other methods walk the kept ones, so a card that is not in
 * units is never refreshed, disabled or translated by them.
 */
#include "game/ui/lobby/UIModeScrollList.h"

#include <string>

#include "game/core/GlobalDefines.h"
#include "game/data/tables/TableMode.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/ScrollListInstance.h"

namespace game {

using GD = GlobalDefines;

UIModeScrollList* UIModeScrollList::Instance() {
    return ScrollListInstance(_instance, "UIModeScrollList");
}

std::string_view UIModeScrollList::BundleName() const {
    return GD::ASSETBUNDLE_UI_MODESELECT;
}

std::string_view UIModeScrollList::UnitName() const {
    return GD::ASSET_UI_MODEUNIT;
}

void UIModeScrollList::LoadModes() {
    TableMode* table = TableMode::Instance();
    if (!table) {
        return;
    }
    for (const auto& [id, row] : table->dicData) {
        // Breaking off here, and not just skipping the row, relies on the table being walked in
        // ascending id order.
        if (id == static_cast<int>(GD::PLAY_MODE::MAIN)) {
            break;  // the main mode starts from the start menu; later ids are not shown either
        }
        UIModeUnit* unit = CreateUnitOf<UIModeUnit>("ModeUnit" + std::to_string(id));
        if (!unit) {
            continue;
        }
        // Modes outside 1 to 4 get their row's look but no saved level, and are left out of units.
        if (id < 1 || id > 4) {
            unit->SetModeUI(*row);
            continue;
        }
        ShowSavedLevel(*unit, *row);
        units.emplace_back(unit);
    }
}

void UIModeScrollList::ShowSavedLevel(UIModeUnit& unit, const TableMode::DataMode& row) {
    unit.SetModeUI(row);
    const auto mode = static_cast<GD::PLAY_MODE>(row.modeID);
    // The stage is looked up from the mode's saved level. When no row matches, the card keeps what
    // SetModeUI gave it.
    if (std::optional<StageRow> stage = FindStageRow(mode, PlayManager::SavedLevelOf(mode))) {
        unit.SetStageData(*stage);
    }
}

void UIModeScrollList::RefreshUnits() {
    for (auto& unit : units) {
        if (unit) {
            // A copy is taken because the card is set up again from its own row, and a reference
            // could change while SetModeUI is still reading it.
            const TableMode::DataMode row = unit->Row();
            ShowSavedLevel(*unit, row);
        }
    }
}

// Disables the kept cards; RefreshUnits sets them up again afterwards.
void UIModeScrollList::ButtonInavtive() {
    for (auto& unit : units) {
        if (unit) {
            unit->ButtonInactive();
        }
    }
}

void UIModeScrollList::LocalizeTexts() {
    for (auto& unit : units) {
        if (unit) {
            unit->LocalizeTexts();
        }
    }
}

}  // namespace game
