/*
 * Gives the item kinds their pick-up actions and sounds. Gold goes to the play's total, the fever
 * charger calls the HUD, the magnet, shock and cloak start timers kept by DropItemManager, and the
 * bomb pushes the player. When the manager an action needs is absent, the action is skipped.
 */
#include "game/actors/item/ItemKinds.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundList.h"
#include "game/ui/play/PlayHud.h"

namespace game {

namespace {
constexpr std::size_t kCoinSound = 3;
constexpr std::size_t kHealSound = 4;

std::string ListedSound(std::size_t index) {
    SoundList* list = SoundList::Instance();
    return list ? list->SfxName(index) : std::string();
}
}  // namespace

// With cost 5 and probability 30, Liam gets 10 on a draw of 29 but 5 on a draw of 30.
int ItemGold::GoldAmount(int character, int draw) const {
    int amount = cost;
    if (character == static_cast<int>(GlobalDefines::CHARACTER::LIAM) && draw < probability) {
        amount *= 2;
    }
    return amount;
}

void ItemGold::PickUpStep() {
    const int character = PlayerFacts::SelectedPlayerID();
    // Other characters keep this value, which lies above the range of a real draw, and no random
    // number is used up for them.
    int draw = 100;
    if (character == static_cast<int>(GlobalDefines::CHARACTER::LIAM)) {
        engine::Log::Debug("Character Ability(LIAM) - 30%확률로 골드 두배");
        draw = engine::Random::Range(1, 100);
    }
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->IncreasetotalGold(GoldAmount(character, draw));
    }
}

std::string ItemGold::PickUpSound() const {
    return ListedSound(kCoinSound);
}

std::string ItemAddHp::PickUpSound() const {
    return ListedSound(kHealSound);
}

std::string ItemMagnetic::PickUpSound() const {
    return ListedSound(kCoinSound);
}

void ItemMagnetic::SwitchTimerOn() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    // SetMagneticState(true) would rewind a running timer, so a second magnet picked up meanwhile
    // neither restarts nor extends the first.
    if (items && !items->IsMagneticTime()) {
        items->SetMagneticState(true);
    }
}

void ItemFeverCharger::PickUpStep() {
    hud::PickUpFillFeverGuageItem();
}

std::string ItemFeverCharger::PickUpSound() const {
    return ListedSound(kCoinSound);
}

std::string ItemElectronicShock::PickUpSound() const {
    return ListedSound(kCoinSound);
}

void ItemElectronicShock::SwitchTimerOn() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    if (items && !items->IsElectronicTime()) {
        items->SetElectronicState(true);
    }
}

void ItemBomb::AfterPickUpEffect() {
    const engine::Vector3 centre = transform().position();
    // The tag is checked on the collider's own object, while the force goes to the body it is
    // attached to. A body with several tagged colliders in range is pushed once for each.
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, kBlastRadius)) {
        engine::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
        if (body && c->gameObject().CompareTag("Player")) {
            body->AddExplosionForce(kBlastForce, centre, kBlastRadius, kBlastUpwards);
        }
    }
}

void ItemInvisibleCloak::SwitchTimerOn() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    if (items && !items->IsInvisibleTime()) {
        items->SetInvisibleState(true);
    }
}

}  // namespace game
