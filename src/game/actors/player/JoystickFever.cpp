/*
 * Picks the knob's sprite from the fever state and the saved language, then switches the effect
 * object to match; a missing knob or effect is passed over.
 */
#include "game/actors/player/JoystickFever.h"

#include "engine/ui/SpriteStore.h"
#include "game/data/saved/PreferencesDataManager.h"

namespace game {

void JoystickFever::ChangeFeverImage(bool fever) {
    const bool japanese = PreferencesDataManager::GetLanguage() == GlobalDefines::LANGUAGE::Japanese;
    // The language matters only during fever; the normal sprite is shared.
    const char* path = !fever ? kNormalSprite : japanese ? kFeverSpriteJapanese : kFeverSprite;
    if (engine::ui::Image* k = knob.get()) {
        k->SetSprite(engine::ui::SpriteStore::LoadSprite(path));
    }
    FeverEffectImg(fever);
}

void JoystickFever::FeverEffectImg(bool show) {
    if (feverEffectImg) {
        feverEffectImg->SetActive(show);
    }
}

}  // namespace game
