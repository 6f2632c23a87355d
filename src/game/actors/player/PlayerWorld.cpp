#include "game/actors/player/PlayerWorld.h"

#include "engine/core/Resources.h"
#include "game/actors/item/DropItemManager.h"
#include "game/core/GlobalDefines.h"
#include "game/core/UtilFunctions.h"

// The zombies, bosses, items, humans, the exit, the fever gauge and the effect pool connect
// here as each of them joins the game; until then the player meets plain tagged bodies.

namespace game::world {

bool ElectronicTime() {
    return DropItemManager::ElectronicTimeNow();
}

bool MagneticTime() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    return items && items->isMagneticTime;
}

std::optional<int> PickUpItem(engine::GameObject& /*item*/) {
    return std::nullopt;
}

std::optional<float> FeverPlayerSpeed() {
    return std::nullopt;
}

engine::Routine LoadEffect(const std::string& /*name*/) {
    co_return;
}

engine::ParticleSystem* CutInactiveEffect(const std::string& name) {
    // Without the pool, a fresh copy of the effect's template serves: a cut instance is never
    // shared anyway.
    const std::string path = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_EFFECTS) + name;
    if (!engine::Resources::Exists(path)) {
        return nullptr;
    }
    engine::GameObject* go = engine::Resources::Instantiate(path);
    engine::ParticleSystem* fx = go ? go->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (fx) {
        fx->Stop(true);
    }
    return fx;
}

void ZombieTakeDamage(engine::GameObject& /*zombie*/) {}

void ZombieDashExplode(engine::GameObject& /*zombie*/) {}

bool Boss5Shield() {
    return false;
}

void BossTakeDamage(engine::GameObject& /*boss*/) {}

bool FreeHuman(engine::GameObject& /*human*/) {
    return false;
}

void ReachedExit() {}

}  // namespace game::world
