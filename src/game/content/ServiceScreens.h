#pragma once
// The run-long object of the platform services and their own screens (the stand-in rewarded
// video), built into the first scene; it survives every later scene load.

namespace engine {
class GameObject;
}

namespace game::content {

engine::GameObject* BuildServices();

}  // namespace game::content
