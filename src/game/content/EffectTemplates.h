#pragma once
// The particle effects under the "Effects" resource path (names in EffectNames.h).

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::content {

void RegisterEffectTemplates();

// The fireball of a dash zombie blowing up, built on `root` (the dash zombie carries one).
engine::ParticleSystem* BuildDashExplosion(engine::GameObject& root);

}  // namespace game::content
