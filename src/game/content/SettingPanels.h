#pragma once
// The three copies of the settings panel: "UI/UISetting" (the lobby), "UI/UISettingPause" (the
// pause menu of a play) and "UI/UISettingFinish" (the finish screen), with their icons.

namespace game::content {

void RegisterSettingPanels();

}  // namespace game::content
