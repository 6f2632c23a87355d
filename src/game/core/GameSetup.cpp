#include "game/core/GameSetup.h"

#include "game/data/tables/TableTemplates.h"
#include "game/scenes/Scenes.h"

namespace game {

void SetUpGame() {
    RegisterTableTemplates();
    RegisterScenes();
}

}  // namespace game
