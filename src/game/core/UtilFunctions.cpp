/*
 * Maps resource groups to folder prefixes and decides by tag which colliders count as the opposing
 * side for an owner. The functions keep no state between calls.
 */
#include "game/core/UtilFunctions.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

std::string UtilFunctions::GetResourcesPath(std::string_view group) {
    // Names match exactly, including case, and several share a folder: "human" and "Players" both
    // give "Players/". A new group needs an entry and a matching array size.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kMap{{
        {"Tables", "Tables/"},
        {"Sounds", "Sounds/"},
        {"Effects", "Effects/"},
        {"DropItems", "DropItems/"},
        {"Cars", "Cars/"},
        {"Players", "Players/"},
        {"human", "Players/"},
        {"Enemy", "Enemy/"},
        {"Projectiles", "Projectiles/"},
        {"Exit", "Exitprefab/"},
        {"UITitle", "UI/"},
        {"UICommon", "UI/"},
        {"UIPlay", "UI/"},
        {"UIModeSelect", "UI/"},
        {"UIChaSelect", "UI/"},
        {"UISetting", "UI/"},
        {"UIDailyRewardSelect", "UI/"},
    }};
    for (const auto& [name, prefix] : kMap) {
        if (name == group) {
            return std::string(prefix);
        }
    }
    return {};
}

bool UtilFunctions::IsOtherSideCollider(GlobalDefines::OBJECT_TYPE owner, const engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    if (owner == GlobalDefines::OBJECT_TYPE::Enemy) {
        return go.CompareTag("Player");
    }
    // Every owner type other than Enemy ends up here, so all of them target normal enemies and
    // bosses.
    return go.CompareTag("ENEMY") || go.CompareTag("ENEMYBOSS");
}

bool UtilFunctions::IsOtherSidePhysicsCollider(GlobalDefines::OBJECT_TYPE owner,
                                               const engine::Collider& other, bool /*detectFence*/) {
    // An Enemy owner accepts any collider whatever its tag; other owners accept only the
    // ENEMY_PHYSICS tag.
    if (owner == GlobalDefines::OBJECT_TYPE::Enemy) {
        return true;
    }
    return other.gameObject().CompareTag("ENEMY_PHYSICS");
}

}  // namespace game
