#pragma once
// Building blocks of the vehicles: flat-coloured primitive parts placed in a parent's space,
// wheels, and a seated driver.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Primitives.h"

namespace game::content::parts {

// A primitive part at a local position, scale and rotation (degrees).
engine::GameObject* Part(engine::Transform* parent, const char* name, engine::PrimitiveType shape,
                         const engine::Color& color, const engine::Vector3& pos, const engine::Vector3& scale,
                         const engine::Vector3& euler = engine::Vector3(0.f), bool shadows = true);
// An empty node, for grouping parts that move together.
engine::GameObject* Node(engine::Transform* parent, const char* name, const engine::Vector3& pos,
                         const engine::Vector3& euler = engine::Vector3(0.f));
// A wheel on the x axis; its tyre is the child "Tyre" that the drive clip spins.
engine::GameObject* Wheel(engine::Transform* parent, const char* name, const engine::Vector3& pos,
                          float diameter, float width, const engine::Color& hub);
// A seated driver: torso, arms on the wheel, head. Returns the head (hats go on it).
engine::GameObject* Driver(engine::Transform* parent, const engine::Vector3& seat, const engine::Color& skin,
                           const engine::Color& shirt, const engine::Color& hair);

inline constexpr engine::Color kTyre = engine::Color(0.11f, 0.11f, 0.12f);
inline constexpr engine::Color kGlass = engine::Color(0.32f, 0.52f, 0.62f);
inline constexpr engine::Color kChrome = engine::Color(0.78f, 0.8f, 0.83f);
inline constexpr engine::Color kDark = engine::Color(0.16f, 0.17f, 0.19f);
inline constexpr engine::Color kHeadlight = engine::Color(1.f, 0.96f, 0.78f);
inline constexpr engine::Color kTaillight = engine::Color(0.85f, 0.12f, 0.1f);

}  // namespace game::content::parts
