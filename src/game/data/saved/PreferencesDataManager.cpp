/*
 * Holds the settings in one static record, fills it from the store or from first-start values, and
 * writes the whole record back on nearly every change. SaveData also flushes the store, so a
 * setter that calls it costs a disk write. The tutorial calls share TutorialFlag, which turns a
 * mode number into a pointer to the matching flag.
 */
#include "game/data/saved/PreferencesDataManager.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"
#include "game/data/saved/SavedDocument.h"

namespace game {
namespace {
using GD = GlobalDefines;
constexpr std::string_view kOwner = "PreferencesDataManager";
}  // namespace

bool PreferencesDataManager::_isLoaded = false;
PreferencesDataManager::Data PreferencesDataManager::_data{};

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

void PreferencesDataManager::LoadData() {
    if (_isLoaded) {
        return;
    }
    auto state = saved::LoadDocument(kOwner, KEY, _data);
    // Missing also covers stored text that could not be read as a document, not just an absent
    // key.
    if (state == saved::DocumentState::Missing) {
        // A first start: everything on, the system's language; the touch mode stays as it is.
        _data.language = SystemLanguage();
        _data.bgmSoundOn = true;
        _data.effectSoundOn = true;
        _data.killBossTutorialOn = true;
        _data.escapeModeTutorialOn = true;
        _data.survivalModeTutorialOn = true;
        _data.dashAttackModeTutorialOn = true;
        _data.rescuePeopleModeTutorialOn = true;
        _data.escapeModeBossTutorialOn = true;
        SaveData();
    } else if (state == saved::DocumentState::Repaired) {
        SaveData();
    } else {
        // Nothing needs rewriting here, yet the store is still flushed, so every outcome of a
        // first load ends with a store save.
        engine::PreferenceStore::Current().Save();
    }
    _isLoaded = true;
}

void PreferencesDataManager::SaveData() {
    saved::WriteDocument(KEY, saved::ToJson(_data));
    engine::PreferenceStore::Current().Save();
}

void PreferencesDataManager::DeleteData() {
    engine::PreferenceStore::Current().DeleteKey(KEY);
    ResetForNewRun();
    LoadData();
}

void PreferencesDataManager::ResetForNewRun() {
    _isLoaded = false;
    // The record's own default language is Japanese; the system's language is applied only when
    // LoadData finds no usable document.
    _data = Data{};
}

void PreferencesDataManager::SetLanguage(GD::LANGUAGE _language) {
    _data.language = _language;
    SaveData();
}

void PreferencesDataManager::SetBGMSoundState(bool state) {
    _data.bgmSoundOn = state;
    SaveData();
}

void PreferencesDataManager::SetEffectSoundState(bool state) {
    _data.effectSoundOn = state;
    SaveData();
}

void PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE touchmode) {
    // Changed in memory only; the next SaveData from any setter writes it along with the rest of
    // the record.
    _data.touchMode = touchmode;
}

// The pointer leads into the static _data, so writing through it changes the live record but saves
// nothing. No mode number leads to escapeModeBossTutorialOn.
bool* PreferencesDataManager::TutorialFlag(int mode) {
    switch (mode) {
        case 1:
            return &_data.survivalModeTutorialOn;
        case 2:
            return &_data.dashAttackModeTutorialOn;
        case 3:
            return &_data.rescuePeopleModeTutorialOn;
        case 4:
            return &_data.killBossTutorialOn;
        case 5:
            return &_data.escapeModeTutorialOn;
        default:
            return nullptr;
    }
}

bool PreferencesDataManager::SetTutorialPreference(int mode) {
    bool* flag = TutorialFlag(mode);
    if (flag) {
        *flag = !*flag;
    }
    SaveData();
    // The value returned is the one after the flip: mode 2 with its flag on returns false, while
    // mode 9 changes nothing and returns true.
    return flag ? *flag : true;
}

void PreferencesDataManager::NeverShowTutorialAgain(int mode) {
    if (bool* flag = TutorialFlag(mode)) {
        *flag = false;
    }
    SaveData();
}

}  // namespace game
