#pragma once
// A collider-shaped mover; kept so state machines can cache one when an object carries it.

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {};

}  // namespace engine
