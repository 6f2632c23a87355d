/*
 * Fills the character select with one unit per playable table row and passes panel-wide changes on
 * to each unit. LoadModes has to run first, as the other methods walk the `units` it fills and do
 * nothing while that is empty. The selection mark follows the saved player id, read anew at each
 * call.
 */
#include "game/ui/lobby/UIChaScrollList.h"

#include <string>

#include "game/core/GlobalDefines.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TablePlayer.h"
#include "game/ui/lobby/ScrollListInstance.h"

namespace game {

UIChaScrollList* UIChaScrollList::Instance() {
    return ScrollListInstance(_instance, "UIChaScrollList");
}

std::string_view UIChaScrollList::BundleName() const {
    return GlobalDefines::ASSETBUNDLE_UI_CHASELECT;
}

std::string_view UIChaScrollList::UnitName() const {
    return GlobalDefines::ASSET_UI_CHAUNIT;
}

void UIChaScrollList::LoadModes() {
    TablePlayer* table = TablePlayer::Instance();
    if (!table) {
        return;
    }
    const int chosen = UserDataManager::GetData().selectedPlayerID;
    for (const auto& [id, row] : table->dicData) {
        // Only ids 1 to 10 get a unit; a row with id 11 is left out of the list.
        if (id < 1 || id > 10) {
            continue;
        }
        UIChaUnit* unit = CreateUnitOf<UIChaUnit>("ChaUnit" + std::to_string(id));
        if (!unit) {
            continue;
        }
        // The unit gets its row before its mark is set, and the mark is set either way, so just
        // the saved character starts out marked.
        unit->SetChaUI(*row);
        units.emplace_back(unit);
        unit->SelectImageCheck(id == chosen);
    }
}

void UIChaScrollList::CheckButtons() {
    for (auto& unit : units) {
        if (unit) {
            unit->ButtonSwtich();
        }
    }
}

void UIChaScrollList::InavticeButtons() {
    for (auto& unit : units) {
        if (unit) {
            unit->InactiveButton();
        }
    }
}

void UIChaScrollList::Setting_Texts() {
    for (auto& unit : units) {
        if (unit) {
            unit->Setting_Texts();
        }
    }
}

// Call this after the new id is saved. All marks are cleared before the matching one is set, so
// the old choice never stays marked, and an id without a unit leaves none marked.
void UIChaScrollList::SettingSelectCheck() {
    const int chosen = UserDataManager::GetData().selectedPlayerID;
    for (auto& unit : units) {
        if (unit) {
            unit->SelectImageCheck(false);
        }
    }
    for (auto& unit : units) {
        if (unit && unit->CurrPlayerID() == chosen) {
            unit->SelectImageCheck(true);
        }
    }
}

}  // namespace game
