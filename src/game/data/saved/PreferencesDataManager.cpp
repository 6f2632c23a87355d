/*
 * Holds the settings in one document and pushes each save through to the disk. Changes are made to
 * the record in memory and end in this class's SaveData, except in SetTouchMode, which leaves
 * saving to its caller. The tutorial methods share TutorialFlag, which turns a mode number into a
 * pointer to that mode's flag.
 */
#include "game/data/saved/PreferencesDataManager.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"

namespace game {
namespace {
using GD = GlobalDefines;
}  // namespace

GD::LANGUAGE PreferencesDataManager::SystemLanguage() {
    const std::string code = engine::SystemLanguage::Code();
    if (code == "ko") {
        return GD::LANGUAGE::Korean;
    }
    if (code == "ja") {
        return GD::LANGUAGE::Japanese;
    }
    return GD::LANGUAGE::English;
}

void PreferencesDataManager::StartFresh() {
    // A first start: everything on, the system's language; the touch mode stays as it is.
    Data fresh;
    fresh.language = SystemLanguage();
    // Carried over because the next line replaces the whole record, which would put the touch mode
    // back to its default.
    fresh.touchMode = _document->touchMode;
    *_document = fresh;
    SaveData();
}

void PreferencesDataManager::KeptAsStored() {
    engine::PreferenceStore::Current().Save();
}

// Hides the base version. Store and Read call Derived::SaveData, so their saves flush the store
// too.
void PreferencesDataManager::SaveData() {
    SavedManager::SaveData();
    engine::PreferenceStore::Current().Save();
}

void PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE touchmode) {
    _document->touchMode = touchmode;
}

bool* PreferencesDataManager::TutorialFlag(int mode) {
    switch (mode) {
        case 1:
            return &_document->survivalModeTutorialOn;
        case 2:
            return &_document->dashAttackModeTutorialOn;
        case 3:
            return &_document->rescuePeopleModeTutorialOn;
        case 4:
            return &_document->killBossTutorialOn;
        case 5:
            return &_document->escapeModeTutorialOn;
        default:
            return nullptr;
    }
}

bool PreferencesDataManager::SetTutorialPreference(int mode) {
    bool* flag = TutorialFlag(mode);
    // A mode outside 1 to 5 has no flag: nothing changes, yet the document is still saved.
    if (flag) {
        *flag = !*flag;
    }
    SaveData();
    return flag ? *flag : true;
}

void PreferencesDataManager::NeverShowTutorialAgain(int mode) {
    if (bool* flag = TutorialFlag(mode)) {
        *flag = false;
    }
    SaveData();
}

namespace {
// Ids 0 to 30 get a bit (3 gives 8), clear of the sign bit. Other ids give 0, so they read as
// unseen and marking them changes nothing.
int CaptionBit(int itemID) {
    return itemID >= 0 && itemID < 31 ? 1 << itemID : 0;
}
}  // namespace

bool PreferencesDataManager::ItemCaptionSeen(int itemID) {
    return (_document->itemCaptionsSeen & CaptionBit(itemID)) != 0;
}

void PreferencesDataManager::SetItemCaptionSeen(int itemID) {
    _document->itemCaptionsSeen |= CaptionBit(itemID);
    SaveData();
}

}  // namespace game
