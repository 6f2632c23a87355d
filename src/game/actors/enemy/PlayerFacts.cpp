#include "game/actors/enemy/PlayerFacts.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "game/actors/player/PlayerManager.h"

namespace game {
namespace {

PlayerManager* Manager() {
    static engine::Ref<PlayerManager> cache;
    static std::int64_t missedFrame = -1;
    if (PlayerManager* live = cache.get()) {
        return live;
    }
    const std::int64_t frame = engine::Time::frameCount();
    if (missedFrame == frame) {
        return nullptr;
    }
    cache = PlayerManager::InstanceOrNull();
    if (!cache) {
        missedFrame = frame;
    }
    return cache.get();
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
