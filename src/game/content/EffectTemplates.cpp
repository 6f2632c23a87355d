/*
 * Builds the enemies' particle effects and registers each builder under the Effects resource path
 * plus its name from EffectNames.h. Registration only hands over a function; instantiating that
 * path gives the builder a root object, on which Base puts the particle system and the builder
 * then sets the look. Nothing here starts an effect, so playing it is left to whoever holds the
 * instance.
 */
#include "game/content/EffectTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/EffectNames.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::EmitterShape;
using engine::ParticleSpace;
using engine::ParticleSystem;

// Effects are pooled and played on demand; each keeps only the particles it can show at once.
ParticleSystem* Base(engine::GameObject& root, int maxParticles) {
    // Play on awake is off, so the user of an effect has to call Play, as HordeGallery.cpp does.
    // The limit must cover the burst count, or the rate times the longest lifetime, or particles
    // would go missing: StunState needs 5 * 1.4 = 7 and asks for 10.
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->maxParticles = maxParticles;
    return ps;
}

void Stun(engine::GameObject& root) {
    // Yellow stars popping and spinning round the head.
    ParticleSystem* ps = Base(root, 14);
    ps->duration = 1.f;
    ps->rateOverTime = 12.f;
    ps->startLifetime = {0.55f, 0.85f};
    ps->startSpeed = {0.3f, 0.9f};
    ps->startSize = {0.45f, 0.65f};
    // The range straddles zero, so some stars spin one way and some the other.
    ps->angularVelocity = {-300.f, 300.f};
    ps->startColor = Color::Hex(0xffd21f);
    ps->startColorAlt = Color::Hex(0xfff3a0);
    ps->shape = EmitterShape::Sphere;
    ps->shapeRadius = 0.75f;
    ps->sizeOverLifeEnd = 0.3f;
}

void StunState(engine::GameObject& root) {
    // A slow violet daze hanging over the zombie.
    ParticleSystem* ps = Base(root, 10);
    ps->duration = 2.f;
    ps->rateOverTime = 5.f;
    ps->startLifetime = {1.f, 1.4f};
    ps->startSpeed = {0.1f, 0.3f};
    ps->startSize = {0.7f, 0.9f};
    ps->startColor = Color::Hex(0x9b86d8, 0.6f);
    ps->startColorAlt = Color::Hex(0x6fa8dc, 0.6f);
    ps->shape = EmitterShape::Sphere;
    ps->shapeRadius = 1.f;
    ps->sizeOverLifeEnd = 2.f;
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
}

void Invincibility(engine::GameObject& root) {
    // A shimmering bubble round an enemy that cannot be hurt.
    ParticleSystem* ps = Base(root, 18);
    ps->rateOverTime = 26.f;
    ps->startLifetime = 0.5f;
    // With no speed the particles stay where the sphere puts them, which keeps the bubble's shape.
    // About 26 * 0.5 = 13 live at a time, under the limit of 18.
    ps->startSpeed = 0.f;
    ps->startSize = {0.6f, 0.8f};
    ps->startColor = Color::Hex(0x7fdcff, 0.55f);
    ps->startColorAlt = Color::Hex(0xd6f6ff, 0.55f);
    ps->shape = EmitterShape::Sphere;
    ps->shapeRadius = 1.8f;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.2f;
}

void ZombieCaught(engine::GameObject& root) {
    // A splat of green goo and pale flecks that falls back to the ground.
    ParticleSystem* ps = Base(root, 34);
    ps->looping = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0.f;
    // With looping off and a rate of zero, this burst at time 0 is all that a Play emits: 32
    // particles, under the limit of 34.
    ps->bursts = {{0.f, 32}};
    ps->startLifetime = {0.45f, 0.9f};
    ps->startSpeed = {4.f, 9.5f};
    ps->startSize = {0.4f, 0.85f};
    ps->startColor = Color::Hex(0x3f9e2c);
    ps->startColorAlt = Color::Hex(0xd8ff7a);
    ps->gravityModifier = 1.4f;
    ps->drag = 0.6f;
    ps->shape = EmitterShape::Hemisphere;
    ps->shapeRadius = 0.5f;
    // In world space the drops already in flight keep their own paths when the root moves.
    ps->simulationSpace = ParticleSpace::World;
    ps->sizeOverLifeEnd = 0.3f;
}

}  // namespace

ParticleSystem* BuildDashExplosion(engine::GameObject& root) {
    // A fireball that rises and darkens into smoke.
    ParticleSystem* ps = Base(root, 48);
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, 42}};
    ps->startLifetime = {0.35f, 0.75f};
    ps->startSpeed = {4.f, 11.f};
    ps->startSize = {0.7f, 1.3f};
    ps->startColor = Color::Hex(0xffd34d);
    ps->startColorAlt = Color::Hex(0xff6a1a);
    // Negative gravity makes the fire rise, while the drag soon brakes the fast outward burst.
    ps->gravityModifier = -0.25f;
    ps->drag = 2.f;
    ps->shape = EmitterShape::Sphere;
    ps->shapeRadius = 0.5f;
    ps->simulationSpace = ParticleSpace::World;
    ps->sizeOverLifeEnd = 2.4f;
    // The keys run over each particle's life from 0 to 1; alpha reaches zero at the last one, so
    // the smoke fades out instead of popping away.
    ps->colorOverLife.Set({{0.f, Color::White()},
                           {0.35f, Color::Hex(0xff8a3d)},
                           {0.7f, Color::Hex(0x4a4440, 0.8f)},
                           {1.f, Color::Hex(0x2b2826, 0.f)}});
    return ps;
}

void RegisterEffectTemplates() {
    auto reg = [](std::string_view name, void (*build)(engine::GameObject&)) {
        engine::Resources::Register(
            UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_EFFECTS) + std::string(name), build);
    };
    reg(fx::kStun, Stun);
    reg(fx::kStunState, StunState);
    reg(fx::kInvincibility, Invincibility);
    reg(fx::kZombieCaught, ZombieCaught);
    // The lambda drops the returned pointer, because reg takes only builders that return void.
    reg(fx::kDashExplosion, [](engine::GameObject& root) { BuildDashExplosion(root); });
}

}  // namespace game::content
