#pragma once
// Small helpers every loader and actor shares.

#include <string>
#include <string_view>

#include "game/core/GlobalDefines.h"

namespace engine {
class Collider;
}

namespace game {

struct UtilFunctions {
    // The folder prefix of a resource group in the resource store ("" for an unknown group).
    static std::string GetResourcesPath(std::string_view assetBundleName);
    // Whether `other` belongs to the side that `owner`'s projectiles may hit.
    static bool IsOtherSideCollider(GlobalDefines::OBJECT_TYPE owner, const engine::Collider& other);
    static bool IsOtherSidePhysicsCollider(GlobalDefines::OBJECT_TYPE owner, const engine::Collider& other,
                                           bool detectFence);
};

}  // namespace game
