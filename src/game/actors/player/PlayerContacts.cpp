// The player's contact rules, by the other object's tag, in a fixed order. Each matched rule
// falls through to the later tags' checks; as an object has one tag, at most one applies.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collision.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/actors/player/PlayerWorld.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"

namespace game {

namespace {

constexpr int kItemAddHp = static_cast<int>(GlobalDefines::ITEM::ADDHP);
constexpr int kItemBomb = static_cast<int>(GlobalDefines::ITEM::BOMB);

// Silent when there is no sound list or its entry 0 has no name.
void PlayContactSound() {
    if (SoundList* list = SoundList::Instance()) {
        const std::string& name = list->SfxName(0);
        if (!name.empty()) {
            SoundManager::Instance()->PlayOneShot(name);
        }
    }
}

// Without a manager the answer is false, so contacts count as unprotected.
bool Invincible(const PlayManager* pm) {
    return pm && pm->IsInvincibilityMode();
}

bool Fever(const PlayManager* pm) {
    return pm && pm->IsFeverMode();
}

// In the dash mode every fever hit counts; the last one clears the stage.
void CountFeverHit(PlayManager* pm) {
    // FeverModeCount is reached only in DASH, so hits in other modes leave the count alone.
    if (pm && pm->_playMode == GlobalDefines::PLAY_MODE::DASH && pm->FeverModeCount()) {
        pm->ClearStage();
    }
}

}  // namespace

// Invincibility is set along with the hurt, so the contact rules that check it spare the player
// while it lasts. A throw does not pass here: it goes from AddForce through MOVE_Update to
// TAKE_DAMAGE.
void Player::HurtStep() {
    PlayFx(_fxBuffInvincibility.get());
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetInvincibilityMode(true);
    }
    CurrentState(STATE::TAKE_DAMAGE);
}

// Only the named character draws. With probability 20 a draw of 19 dodges and one of 20 is hit.
// The log line is written before the draw, so it does not tell the outcome.
bool Player::Dodged(GD::CHARACTER character, const char* log) {
    if (PlayerFacts::SelectedPlayerID() != static_cast<int>(character)) {
        return false;
    }
    engine::Log::Debug("{0}", log);
    const bool dodged = engine::Random::Range(1, 100) < probability;
    if (dodged) {
        engine::Trace::Line("player dodged");
    }
    return dodged;
}

void Player::CommonState_OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    PlayManager* pm = PlayManager::Instance();
    if (go.CompareTag("ITEM")) {
        TouchItem(go);
    }
    // The dodge stands last in the condition, so its draw is made only for a projectile that would
    // otherwise hurt.
    if (go.CompareTag("Projectile") && !world::ElectronicTime() && !Invincible(pm) && !Fever(pm) &&
        !Dodged(GD::CHARACTER::SARAH,
                "Character Ability(Sarah) - 낮은 확률로 보스의 공격을 회피할 수 있다 ")) {
        HurtStep();
    }
    // The flashlight takes no hit points; it blocks fever, which also slows two-handed driving.
    if (go.CompareTag("ENEMY_FLASHLIGHT") &&
        !Dodged(GD::CHARACTER::SARAH,
                "Character Ability(Sarah) - 낮은 확률로 보스의 공격을 회피할 수 있다 ") &&
        pm) {
        pm->SetDisableFever(true);
    }
}

void Player::TouchItem(engine::GameObject& item) {
    std::optional<int> id = world::PickUpItem(item);
    if (!id) {
        engine::Log::Error("Can't find DropItem component");
        return;
    }
    // Neither item changes hit points at once: ADDHP raises a flag that MOVE_LateUpdate heals
    // from, and a bomb throws the player, with the hurt following in MOVE_Update.
    if (*id == kItemAddHp) {
        IncreaseHp = true;
    } else if (*id == kItemBomb) {
        AddForce();
    }
}

void Player::CommonState_OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* go = collision.gameObject;
    if (!go) {
        return;
    }
    if (go->CompareTag("ENEMY")) {
        MeetZombie(*go);
    }
    if (go->CompareTag("ENEMY_DASH")) {
        MeetDashZombie(*go);
    }
    if (go->CompareTag("FINDME")) {
        MeetHuman(*go);
    }
    if (go->CompareTag("ENEMYBOSS") && MeetBoss(*go)) {
        return;
    }
    if (go->CompareTag("EXIT")) {
        ReachExit();
    }
}

void Player::MeetZombie(engine::GameObject& zombie) {
    PlayContactSound();
    if (world::ElectronicTime()) {
        return;  // the zombie stuns itself
    }
    PlayManager* pm = PlayManager::Instance();
    // Fever turns the contact round: the zombie is hurt and the player is not. In DASH the hit is
    // counted first, so the stage may be cleared before the zombie takes its damage.
    if (Fever(pm)) {
        CountFeverHit(pm);
        world::ZombieTakeDamage(zombie);
        return;
    }
    if (!Invincible(pm) && !Dodged(GD::CHARACTER::EVA,
                                   "Character Ability(Eva) - 좀비에게 붙잡힐때 낮은 확률(20퍼)로 회피한다")) {
        HurtStep();
    }
}

void Player::MeetDashZombie(engine::GameObject& zombie) {
    // A player already in the air is not thrown again by another dash zombie.
    if (PlayerFacts::IsFlying()) {
        return;
    }
    if (world::ElectronicTime()) {
        world::ZombieDashExplode(zombie);
        return;
    }
    PlayManager* pm = PlayManager::Instance();
    if (Fever(pm)) {
        CountFeverHit(pm);
        world::ZombieDashExplode(zombie);
        return;
    }
    // DecreaseHp still set means an earlier throw has not yet become a hurt, so no second throw is
    // added.
    if (!Invincible(pm) && !DecreaseHp) {
        AddForce();
        world::ZombieDashExplode(zombie);
    }
}

void Player::MeetHuman(engine::GameObject& human) {
    PlayManager* pm = PlayManager::Instance();
    if (!GlobalData::isNowReadyToPlay || (pm && pm->IsBossMode() && pm->_playMode == GD::PLAY_MODE::MAIN)) {
        return;
    }
    // The goal moves on only after FreeHuman succeeds; a failure is logged and counts for nothing.
    if (!world::FreeHuman(human)) {
        engine::Log::Error("Can't find Enemy compoenet");
        return;
    }
    engine::Trace::Line("player frees a human");
    if (pm) {
        pm->SetGoalProcess();
    }
}

bool Player::MeetBoss(engine::GameObject& boss) {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || !pm->IsBossMode()) {
        return false;
    }
    // Fever hurts the boss unless its shield is up, and then the player is hurt instead.
    if (Fever(pm)) {
        if (!world::Boss5Shield()) {
            PlayContactSound();
            world::BossTakeDamage(boss);
        } else {
            engine::Log::Debug("보스5의 쉴드스킬일때에는 대쉬공격도 되지않는다");
            HurtStep();
        }
        return true;
    }
    if (!Invincible(pm)) {
        HurtStep();
        return true;
    }
    return false;
}

void Player::ReachExit() {
    // Contact rules are bound in IDLE and MOVE, so entering ESCAPE ends them.
    CurrentState(STATE::ESCAPE);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetInvincibilityMode(true);
    }
    world::ReachedExit();
}

}  // namespace game
