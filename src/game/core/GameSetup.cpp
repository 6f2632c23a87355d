#include "game/core/GameSetup.h"

#include "engine/core/Time.h"
#include "game/data/tables/TableTemplates.h"
#include "game/scenes/Scenes.h"

namespace game {

// The game's frame rate from the splash's first frame on; the play manager sets it again when a
// play scene loads. Without vsync an uncapped splash would spin the CPU for nothing.
constexpr int kTargetFrameRate = 60;

void SetUpGame() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    RegisterTableTemplates();
    RegisterScenes();
}

}  // namespace game
