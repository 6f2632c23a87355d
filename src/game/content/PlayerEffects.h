#pragma once
// The vehicles' particle effects: exhaust smoke, wheel dust and the fever trail (parts of each
// vehicle), and the three buff effects, templates under "Effects/" that the player takes one
// instance of each.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game::content {

inline constexpr std::string_view kFxPlayerShield = "FX_PlayerShield";  // invincibility
inline constexpr std::string_view kFxPlayerMagnet = "FX_PlayerMagnet";  // items drawn in
inline constexpr std::string_view kFxPlayerShock = "FX_PlayerShock";    // the electric shock

void RegisterPlayerEffects();

// Each is a child of `parent` at `pos`; its object starts inactive (the player shows it).
engine::GameObject* MoveSmoke(engine::Transform* parent, const engine::Vector3& pos);
engine::GameObject* WheelDust(engine::Transform* parent, const engine::Vector3& left,
                              const engine::Vector3& right);
engine::GameObject* FeverTrail(engine::Transform* parent, const engine::Vector3& pos, float width);

}  // namespace game::content
