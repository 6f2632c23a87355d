#pragma once
// The UI of the two scenes and the UI templates they load by path.

namespace engine {
class GameObject;
}

namespace game::content {

// Registers "UI/UILoading", "UI/Fader" and "UI/UITutorialMessage".
void RegisterUiTemplates();
// The play scene's canvas: cover, top menu, start menu, messages, continue and finish menus.
engine::GameObject* BuildPlayCanvas();
// The start-up scene's title screen.
engine::GameObject* BuildTitleCanvas();

}  // namespace game::content
