#pragma once
// Pieces of the procedural models of the actors: empty joints that animation tracks turn, and
// flat-coloured primitive parts placed under them.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Primitives.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

// An empty object under `parent` at a local position and rotation (Euler degrees).
engine::GameObject* Joint(engine::Transform& parent, std::string name, const engine::Vector3& position,
                          const engine::Vector3& euler = engine::Vector3{0.f});

// A primitive under `parent`, `size` its local scale (a box of that size, a sphere of that
// diameter; cylinders and capsules are twice as tall as their y scale).
engine::GameObject* Part(engine::Transform& parent, std::string name, engine::PrimitiveType shape,
                         const engine::Color& color, const engine::Vector3& position,
                         const engine::Vector3& size, const engine::Vector3& euler = engine::Vector3{0.f});

}  // namespace game::content
