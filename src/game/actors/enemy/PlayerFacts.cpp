/*
 * Both queries go through one function-local cache of the player manager, so a lookup made by
 * either serves the other, and each tests the pointer before using it.
 */
#include "game/actors/enemy/PlayerFacts.h"

#include <cstdint>

#include "game/actors/player/PlayerManager.h"
#include "game/core/Singleton.h"

namespace game {
namespace {

PlayerManager* Manager() {
    static engine::Ref<PlayerManager> cache;
    static std::int64_t missedFrame = -1;
    return FindCachedInstanceOncePerFrame(cache, missedFrame);
}

}  // namespace

bool PlayerFacts::IsFlying() {
    PlayerManager* pm = Manager();
    return pm && pm->IsFlying();
}

int PlayerFacts::PlayerID() {
    PlayerManager* pm = Manager();
    return pm ? pm->PlayerID() : 0;
}

}  // namespace game
