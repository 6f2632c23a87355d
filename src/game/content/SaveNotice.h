#pragma once
// The notice that progress is not being saved, on top of the play canvas.

namespace engine {
class Transform;
}

namespace game {
class SaveProblemNotice;
}

namespace game::content {

SaveProblemNotice* BuildSaveProblemNotice(engine::Transform* canvas);

}  // namespace game::content
