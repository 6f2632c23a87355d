#pragma once
// How a run of the game is put together: the engine modules, the saved documents and the game's
// registries (the table set, the object templates and the two scenes). The launcher and the
// scenario tests start a run through these, in the same order.

#include "engine/audio/Audio.h"

namespace engine {
class Application;
class InputModule;
}  // namespace engine

namespace game {

void SetUpGame();

// The engine modules every run has, added after the window's own: input, UI, physics, audio and
// the preference store's writer.
engine::InputModule& AddRunModules(engine::Application& app, engine::AudioOutput audio);

// Before the first scene: the saved documents are read (and on a first start written), then the
// registries are filled.
void PrepareRun();

}  // namespace game
