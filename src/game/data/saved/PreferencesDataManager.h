#pragma once
// The player's settings: language, music and sound effects, touch mode and the tutorial flags
// of the modes, in the document "Preferences". Saving it also writes the store to the disk at
// once. Static: one per run.

#include <string_view>

#include "game/core/GlobalDefines.h"

namespace game {

class PreferencesDataManager {
  public:
    static constexpr std::string_view KEY = "Preferences";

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

        template <class Self, class V>
        static void Members(Self& self, V& v) {
            v("language", self.language);
            v("bgmSoundOn", self.bgmSoundOn);
            v("effectSoundOn", self.effectSoundOn);
            v("touchMode", self.touchMode);
            v("killBossTutorialOn", self.killBossTutorialOn);
            v("escapeModeTutorialOn", self.escapeModeTutorialOn);
            v("survivalModeTutorialOn", self.survivalModeTutorialOn);
            v("dashAttackModeTutorialOn", self.dashAttackModeTutorialOn);
            v("rescuePeopleModeTutorialOn", self.rescuePeopleModeTutorialOn);
            v("escapeModeBossTutorialOn", self.escapeModeBossTutorialOn);
        }
    };

    // Reads the document once (until DeleteData); without one, the language comes from the
    // system (Korean, Japanese, else English) and every sound and tutorial flag is on.
    static void LoadData();
    // Writes the document and the store to the disk.
    static void SaveData();
    static void DeleteData();

    static const Data& GetData() { return _data; }
    static GlobalDefines::LANGUAGE GetLanguage() { return _data.language; }
    static void SetLanguage(GlobalDefines::LANGUAGE _language);
    static void SetBGMSoundState(bool state);
    static void SetEffectSoundState(bool state);
    // Not saved here: the play manager saves after it.
    static void SetTouchMode(GlobalDefines::TOUCH_MODE touchmode);
    // Flips the mode's tutorial flag, saves and returns it; a mode without a flag gives true.
    static bool SetTutorialPreference(int mode);
    static void NeverShowTutorialAgain(int mode);

    // The language a first start takes from the system's language.
    static GlobalDefines::LANGUAGE SystemLanguage();

    static bool IsLoaded() { return _isLoaded; }
    static void ResetForNewRun();

  private:
    static bool* TutorialFlag(int mode);

    static bool _isLoaded;
    static Data _data;
};

}  // namespace game
