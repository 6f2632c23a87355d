#pragma once
// The lobby's "Quit?" box.

namespace engine {
class Transform;
}

namespace game {
class QuitConfirmMessage;
}

namespace game::content {

// A hidden modal box on `canvas`, above what was built before it.
QuitConfirmMessage* BuildQuitConfirm(engine::Transform* canvas);

}  // namespace game::content
