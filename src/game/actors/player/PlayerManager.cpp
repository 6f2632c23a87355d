#include "game/actors/player/PlayerManager.h"

namespace game {

namespace {
engine::Ref<PlayerManager> g_cache;
}

PlayerManager* PlayerManager::InstanceOrNull() {
    return FindCachedInstance(g_cache);
}

engine::Transform* PlayerManager::CurrentPlayerTransform() {
    PlayerManager* pm = InstanceOrNull();
    if (!pm || !pm->_currPlayer) {
        return nullptr;
    }
    return &pm->_currPlayer->transform();
}

engine::Routine PlayerManager::LoadSelectedCharacter() {
    co_return;
}

void PlayerManager::SelectCurrentPlayer() {}

void PlayerManager::StartPlayerOperation() {}

void PlayerManager::TurnPlayerToStart() {}

void PlayerManager::StopInvincibilityEffect() {}

}  // namespace game
