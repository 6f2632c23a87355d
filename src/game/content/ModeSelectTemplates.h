#pragma once
// The mode select's templates: the panel "UI/UIModeSelect" and its card "UI/UIModeUnit".

namespace game::content {

void RegisterModeSelectTemplates();

}  // namespace game::content
