#pragma once
// The play scene's list of common effect names, which other code addresses by index:
//   0 the player running into a zombie or a boss, 1 a zombie stunned, 2 lobby and settings
//   button clicks, 3 picking up gold, a magnet, an electric shock or a fever charger,
//   4 picking up health.
// bossSfxSound names the bosses' sounds so they are loaded before a play.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace game {

class SoundList : public engine::Component {
  public:
    // The scene's sound list, found on first use; nullptr when the scene has none.
    static SoundList* Instance();

    std::vector<std::string> sfxSound;
    std::vector<std::string> bossSfxSound;

    // The name at `index` of sfxSound, or "" when the list is shorter (nothing plays).
    const std::string& SfxName(std::size_t index) const;

    // Loads every effect of sfxSound, then of bossSfxSound, in order, through the sound manager.
    engine::Routine LoadSounds();

  private:
    static inline engine::Ref<SoundList> instance;
};

}  // namespace game
