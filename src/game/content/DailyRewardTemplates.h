#pragma once
// The daily reward's templates: the panel "UI/UIDailyRewardSelect" and its card "UI/UIDailyUnit".

namespace game::content {

void RegisterDailyRewardTemplates();

}  // namespace game::content
