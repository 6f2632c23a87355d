/*
 * Forwards static calls to the scene's player manager, which is looked up again on each call
 * through Manager(). Orders mostly go through Tell(), while queries test the pointer themselves
 * because each has its own fallback value. No game state is kept here: flags, life and the current
 * player stay in the manager, so callers see each other's changes at once.
 */
#include "game/actors/player/PlayerFacts.h"

#include <cstdint>

#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerManager.h"
#include "game/core/Singleton.h"

namespace game {
namespace {

// Asked many times a frame by every zombie: a scene without a player manager is searched once.
PlayerManager* Manager() {
    static engine::Ref<PlayerManager> cache;
    static std::int64_t missedFrame = -1;
    return FindCachedInstanceOncePerFrame(cache, missedFrame);
}

// Has the player manager do `order`, when the scene has one.
template <class Order>
void Tell(Order order) {
    if (PlayerManager* pm = Manager()) {
        order(*pm);
    }
}

}  // namespace

int PlayerFacts::SelectedPlayerID() {
    PlayerManager* pm = Manager();
    return pm ? pm->PlayerID() : 1;
}

Player* PlayerFacts::CurrentPlayer() {
    PlayerManager* pm = Manager();
    return pm ? pm->CurrentPlayer() : nullptr;
}

// The transform belongs to the player object, which CharacterReload() destroys, so ask again after
// a reload instead of keeping the pointer.
engine::Transform* PlayerFacts::CurrentPlayerTransform() {
    Player* p = CurrentPlayer();
    return p ? &p->transform() : nullptr;
}

bool PlayerFacts::IsFlying() {
    PlayerManager* pm = Manager();
    return pm && pm->IsFlying();
}

void PlayerFacts::SetFlying(bool flying) {
    Tell([&](PlayerManager& pm) { pm.SetIsFlying(flying); });
}

bool PlayerFacts::ExplodeBomb() {
    PlayerManager* pm = Manager();
    return pm && pm->ExplodeBomb();
}

void PlayerFacts::SetExplodeBomb(bool exploding) {
    Tell([&](PlayerManager& pm) { pm.SetExplodeBomb(exploding); });
}

bool PlayerFacts::StartBombBlast() {
    PlayerManager* pm = Manager();
    // Test and set in one call: the first caller finds the flag false, sets it and gets true, and
    // later callers get false until SetExplodeBomb(false) is called.
    if (!pm || pm->ExplodeBomb()) {
        return false;
    }
    pm->SetExplodeBomb(true);
    return true;
}

void PlayerFacts::SetPlayerLife(int playerhp) {
    Tell([&](PlayerManager& pm) { pm.SetPlayerLife(playerhp); });
}

// The enum's values are the icon counts, so the cast is enough: 20 hit points are stored as HALF
// and answer 2. Hit points of 0 leave the stored value as it was.
int PlayerFacts::LifeIcons() {
    PlayerManager* pm = Manager();
    return static_cast<int>(pm ? pm->Getplayerlife() : PlayerManager::PLAYER_LIFELEFT::FULL);
}

// Ends when the manager's load ends, also when that load stopped early on a missing table row or
// asset, so check CurrentPlayer() afterwards.
engine::Routine PlayerFacts::LoadSelectedCharacter() {
    if (PlayerManager* pm = Manager()) {
        co_await pm->Load();
    }
}

// Cannot be awaited: the manager drops the current player and starts its own load routine, so
// CurrentPlayer() may be null right after this.
void PlayerFacts::CharacterReload() {
    Tell([&](PlayerManager& pm) { pm.CharacterReload(); });
}

void PlayerFacts::StartPlayerOperation() {
    Tell([&](PlayerManager& pm) { pm.StartOperationPlayer(); });
}

void PlayerFacts::TurnPlayerToStart() {
    if (Player* p = CurrentPlayer()) {
        p->PlayerDirection();
    }
}

void PlayerFacts::StopInvincibilityEffect() {
    if (Player* p = CurrentPlayer()) {
        p->StopInvincibilityEffect();
    }
}

void PlayerFacts::ChangePlayerOutfit(bool fever) {
    Tell([&](PlayerManager& pm) { pm.ChangePlayerOutfit(fever); });
}

}  // namespace game
