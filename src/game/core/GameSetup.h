#pragma once
// Registers everything the game needs in the engine's registries: the table set, the object
// templates and the two scenes. The launcher and the scenario tests call it once per run.

namespace game {

void SetUpGame();

}  // namespace game
