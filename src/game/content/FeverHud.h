#pragma once
// The fever pieces of the play HUD: the fever button template "UI/UIPlaySkillSlot" and the
// gauge ring around it.

namespace engine {
class Transform;
}

namespace game {
class FeverGuage;
}

namespace game::content {

inline constexpr const char* kFeverButtonTemplate = "UI/UIPlaySkillSlot";

void RegisterFeverButtonTemplate();
// The gauge ring, on the canvas where the fever button will sit.
FeverGuage* BuildFeverGuage(engine::Transform* canvas);

}  // namespace game::content
