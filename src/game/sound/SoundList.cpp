/*
 * Finds the scene's sound list, answers name lookups by index and feeds the listed names one by
 * one to the sound manager's cache.
 */
#include "game/sound/SoundList.h"

#include "engine/core/Engine.h"
#include "game/sound/SoundManager.h"

namespace game {

SoundList* SoundList::Instance() {
    if (SoundList* live = instance.get()) {
        return live;
    }
    instance = engine::FindObjectOfType<SoundList>();
    return instance.get();
}

const std::string& SoundList::SfxName(std::size_t index) const {
    // Static because the method returns a reference, which must stay valid after an index past the
    // end.
    static const std::string kNone;
    return index < sfxSound.size() ? sfxSound[index] : kNone;
}

engine::Routine SoundList::LoadSounds() {
    SoundManager* manager = SoundManager::Instance();
    for (const auto* names : {&sfxSound, &bossSfxSound}) {
        for (const std::string& name : *names) {
            co_await manager->LoadSFXAudioClip(name);
        }
    }
}

}  // namespace game
