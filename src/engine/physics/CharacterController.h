#pragma once
// An upright capsule that game code moves by its transform; kept so state machines can cache
// one when an object carries it.

#include "engine/physics/CapsuleCollider.h"

namespace engine {

class CharacterController : public CapsuleCollider {};

}  // namespace engine
