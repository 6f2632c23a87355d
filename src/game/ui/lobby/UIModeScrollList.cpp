/*
 * Builds the mode cards from the mode table and passes later changes on to them. LoadModes creates
 * a card per row until it reaches the main mode, and gives the playable ones the stage of their
 * saved level. ButtonInavtive and LocalizeTexts reach just the cards stored in units.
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
        if (id == static_cast<int>(GD::PLAY_MODE::MAIN)) {
            break;  // the main mode starts from the start menu; later ids are not shown either
        }
        UIModeUnit* unit = CreateUnitOf<UIModeUnit>("ModeUnit" + std::to_string(id));
        if (!unit) {
            continue;
        }
        unit->SetModeUI(*row);
        // Ids outside 1 to 4 get a card with the mode's own data, but no stage lookup and no place
        // in units. The check also comes before the cast, so only these four ids are turned into a
        // PLAY_MODE.
        if (id < 1 || id > 4) {
            continue;
        }
        const auto mode = static_cast<GD::PLAY_MODE>(id);
        // A saved level with no stage row leaves the stage data unset, and the card still joins
        // the list.
        if (std::optional<StageRow> stage = FindStageRow(mode, PlayManager::SavedLevelOf(mode))) {
            unit->SetStageData(*stage);
        }
        units.emplace_back(unit);
    }
}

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
