#pragma once
// The direction pointers "UI/ZomBossPointer", "UI/HumanPointer" and "UI/ExitPointer", and the
// play canvas's pointer layer that makes them.

namespace engine {
class Transform;
}

namespace game::content {

void RegisterPointerTemplates();
// The pointer layer: a full-screen rectangle under the play canvas with the pointer manager.
void BuildPointerLayer(engine::Transform* canvas);

}  // namespace game::content
