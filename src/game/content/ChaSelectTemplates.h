#pragma once
// The character select's templates: the panel "UI/UIChaSelect" and its card "UI/UIChaUnit".

namespace game::content {

void RegisterChaSelectTemplates();

}  // namespace game::content
