#pragma once
// The player's settings: language, music and sound effects, touch mode, the tutorial flags of
// the modes and the item captions already seen, in the document "Preferences". Saving it also
// writes the store to the disk at once. Static: one per run.

#include <string_view>
#include <tuple>

#include "game/core/GlobalDefines.h"
#include "game/data/saved/SavedManager.h"

namespace game {

class PreferencesDataManager : public saved::SavedManager<PreferencesDataManager> {
  public:
    struct Data {
        GlobalDefines::LANGUAGE language = GlobalDefines::LANGUAGE::Japanese;
        bool bgmSoundOn = true;
        bool effectSoundOn = true;
        GlobalDefines::TOUCH_MODE touchMode = GlobalDefines::TOUCH_MODE::ONE;
        bool killBossTutorialOn = true;
        bool escapeModeTutorialOn = true;
        bool survivalModeTutorialOn = true;
        bool dashAttackModeTutorialOn = true;
        bool rescuePeopleModeTutorialOn = true;
        bool escapeModeBossTutorialOn = true;
        // Item kinds whose caption the player has seen: bit N for kind N (GlobalDefines::ITEM).
        int itemCaptionsSeen = 0;

        HORDE_SAVED_MEMBERS(language, bgmSoundOn, effectSoundOn, touchMode, killBossTutorialOn,
                            escapeModeTutorialOn, survivalModeTutorialOn, dashAttackModeTutorialOn,
                            rescuePeopleModeTutorialOn, escapeModeBossTutorialOn, itemCaptionsSeen)
    };

    // Writes the document and the store to the disk.
    static void SaveData();

    static const Data& GetData() { return *_document; }
    static GlobalDefines::LANGUAGE GetLanguage() { return _document->language; }
    static void SetLanguage(GlobalDefines::LANGUAGE _language) {
        Store(_document, &Data::language, _language);
    }
    static void SetBGMSoundState(bool state) { Store(_document, &Data::bgmSoundOn, state); }
    static void SetEffectSoundState(bool state) { Store(_document, &Data::effectSoundOn, state); }
    // Not saved here: the play manager saves after it.
    static void SetTouchMode(GlobalDefines::TOUCH_MODE touchmode);
    // Flips the mode's tutorial flag, saves and returns it; a mode without a flag gives true.
    static bool SetTutorialPreference(int mode);
    static void NeverShowTutorialAgain(int mode);
    // Whether the caption of item kind `itemID` was shown; marking it saves.
    static bool ItemCaptionSeen(int itemID);
    static void SetItemCaptionSeen(int itemID);

    // The language a first start takes from the system's language.
    static GlobalDefines::LANGUAGE SystemLanguage();

  private:
    friend SavedManager;
    // Without a document, the language comes from the system (Korean, Japanese, else English)
    // and every sound and tutorial flag is on.
    static void StartFresh();
    // A document read as stored still reaches the disk at once.
    static void KeptAsStored();
    static bool* TutorialFlag(int mode);

    inline static saved::Document<Data> _document{"PreferencesDataManager", "Preferences"};
};

}  // namespace game
