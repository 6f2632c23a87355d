#include "game/app/GameSetup.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/ui/UIModule.h"
#include "game/app/Scenes.h"
#include "game/core/GlobalData.h"
#include "game/data/tables/TableSavedDataLinks.h"
#include "game/data/tables/TableTemplates.h"

namespace game {

// The game's frame rate from the splash's first frame on; the play manager sets it again when a
// play scene loads. Without vsync an uncapped splash would spin the CPU for nothing.
constexpr int kTargetFrameRate = 60;

void SetUpGame() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    RegisterTableTemplates();
    RegisterScenes();
}

engine::InputModule& AddRunModules(engine::Application& app, engine::AudioOutput audio) {
    auto& input = app.AddModule<engine::InputModule>();
    app.AddModule<engine::ui::UIModule>();
    engine::PhysicsWorld::AddTo(app);
    app.AddModule<engine::AudioModule>(audio);
    app.AddModule<engine::PreferenceStoreModule>();
    return input;
}

void PrepareRun() {
    // The saved values are checked against the tables as shipped (the scene's table set comes later).
    LinkSavedDataToShippedTables();
    GlobalData::LoadAllData();
    SetUpGame();
}

}  // namespace game
