/*
 * Passes the player's questions and actions on to the scene's managers and to components of the
 * touched objects. It keeps no state: targets are looked up again on each call. Contact functions
 * search the touched object and its parents, so a collider on a child part still leads to its
 * owner.
 */
#include "game/actors/player/PlayerWorld.h"

#include "game/actors/effects/EffectManager.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/actors/item/DropItem.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/FindMe.h"
#include "game/play/FeverGuage.h"

// The items, humans, the exit and the fever gauge connect here as each of them joins the game;
// until then the player meets plain tagged bodies.

namespace game::world {

bool ElectronicTime() {
    return DropItemManager::ElectronicTimeNow();
}

bool MagneticTime() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    return items && items->isMagneticTime;
}

std::optional<int> PickUpItem(engine::GameObject& item) {
    DropItem* dropItem = item.GetComponentInParent<DropItem>();
    if (!dropItem) {
        return std::nullopt;
    }
    // Read before the item changes state, so the answer does not depend on what the pickup does to
    // it. The id is returned even without an item manager; only the state change is skipped then.
    const int id = dropItem->ID();
    if (DropItemManager* items = DropItemManager::InstanceOrNull()) {
        items->ChangeToPickupState(dropItem->gameObject(), id, GlobalDefines::ITEMSTATE::PICKUP);
    }
    return id;
}

// An empty result lets the caller tell a missing gauge from a speed of 0.
std::optional<float> FeverPlayerSpeed() {
    FeverGuage* gauge = FeverGuage::Instance();
    if (!gauge) {
        return std::nullopt;
    }
    return gauge->GetFeverMoveSpeed();
}

engine::Routine LoadEffect(const std::string& name) {
    co_await EffectManager::Instance()->LoadEffect(name);
}

engine::ParticleSystem* CutInactiveEffect(const std::string& name) {
    return EffectManager::Instance()->CutInactiveEffect(name);
}

// An object with the tag but no EnemyNormal is ignored without a log, as in ZombieDashExplode and,
// for Enemy, in BossTakeDamage.
void ZombieTakeDamage(engine::GameObject& zombie) {
    if (auto* z = zombie.GetComponentInParent<EnemyNormal>()) {
        z->ChangeToTakeDamageState();
    }
}

void ZombieDashExplode(engine::GameObject& zombie) {
    if (auto* z = zombie.GetComponentInParent<EnemyNormal>()) {
        z->DashExplode();
    }
}

bool Boss5Shield() {
    EnemyManager* enemies = EnemyManager::InstanceOrNull();
    return enemies && enemies->Boss5Shield();
}

void BossTakeDamage(engine::GameObject& boss) {
    if (auto* b = boss.GetComponentInParent<Enemy>()) {
        b->ChangeToTakeDamageState();
    }
}

// On false, MeetHuman logs an error and leaves the goal as it is.
bool FreeHuman(engine::GameObject& human) {
    FindMe* fm = human.GetComponentInParent<FindMe>();
    if (!fm) {
        return false;
    }
    fm->SetFree();
    return true;
}

// The two steps are independent, so a missing enemy manager does not keep the exit from being
// cleared.
void ReachedExit() {
    if (EnemyManager* enemies = EnemyManager::InstanceOrNull()) {
        enemies->AllStop();
    }
    if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
        escape->exitObject.reset();
    }
}

}  // namespace game::world
