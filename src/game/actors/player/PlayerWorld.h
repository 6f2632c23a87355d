#pragma once
// What the player reads from, and tells, the rest of the arena: the item manager's timers, the
// fever gauge, the effect pool, zombies, bosses, humans and the exit. Each answer is the quiet
// one (no timer on, nothing found) while that part of the game is not in the scene.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace game::world {

// The item manager's electric-shock and magnet times.
bool ElectronicTime();
bool MagneticTime();
// The item with this object picked up; the item's kind, or none when the object is no item.
std::optional<int> PickUpItem(engine::GameObject& item);

// The fever gauge's speed for the player in fever, when the scene has a gauge.
std::optional<float> FeverPlayerSpeed();

// Effects by name: loading one, and taking an instance out of its pool for good.
engine::Routine LoadEffect(const std::string& name);
engine::ParticleSystem* CutInactiveEffect(const std::string& name);

// A zombie rammed in fever is stunned; a dash zombie that hits the player explodes.
void ZombieTakeDamage(engine::GameObject& zombie);
void ZombieDashExplode(engine::GameObject& zombie);

// The boss rammed in fever is hurt; while boss 5's shield is up the ram hurts the player instead.
bool Boss5Shield();
void BossTakeDamage(engine::GameObject& boss);

// Frees a human; false when the object is no human.
bool FreeHuman(engine::GameObject& human);

// The player reached the exit: every enemy stops, and the escape manager forgets its exit.
void ReachedExit();

}  // namespace game::world
