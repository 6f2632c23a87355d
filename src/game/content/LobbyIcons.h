#pragma once
// The mode icons "UI/ModeIcon/<modeName>" and the daily reward's claimed mark
// "UI/DailyRewardSprites/check", drawn by code.

namespace game::content {

void RegisterLobbyIcons();

}  // namespace game::content
