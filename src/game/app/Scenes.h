#pragma once
// Registers the game's scene builders with the scene manager.

namespace game {

void RegisterScenes();

}  // namespace game
