#pragma once
// The settings panel's music and sound-effect icons, on and off, under "UI/OptionSprites/".

namespace game::content {

void RegisterOptionIcons();

}  // namespace game::content
