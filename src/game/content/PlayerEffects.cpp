/*
 * Sets up the particle systems that accompany the player. Shield, magnet and shock are registered
 * by name as templates and do not play on their own, so their user must start them. Smoke, dust
 * and the fever trail are built directly under a given parent and returned inactive, to be
 * switched on and off as whole objects. These last three share Emitter for position and direction,
 * and the smoke and dust also share Puffs for their look.
 */
#include "game/content/PlayerEffects.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/VehicleParts.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// Emits along `dir` in the parent's space (a system emits around its own up axis).
ParticleSystem* Emitter(engine::Transform* parent, const char* name, const Vector3& pos, const Vector3& dir) {
    GameObject* go = parts::Node(parent, name, pos);
    // Turns the emitter's up axis onto the wanted direction: {0, 0.7, -1} points towards negative
    // z, about 35 degrees above level.
    go->transform().SetLocalRotation(engine::math::FromToRotation(engine::math::kUp, dir));
    auto* ps = go->AddComponent<ParticleSystem>();
    // In world space, particles already released stay where they are while the parent moves on,
    // which is what draws them out into a trail.
    ps->simulationSpace = engine::ParticleSpace::World;
    return ps;
}

// Each puff starts at 60 to 100 percent of the given size, then swells and fades out. With a size
// of 0.45 the largest ends at 0.45 * 2.2, about 1. Callers that want other values must set them
// after this call, as it overwrites them.
void Puffs(ParticleSystem& ps, const Color& a, const Color& b, float rate, float size) {
    ps.startLifetime = {0.45f, 0.8f};
    ps.startSpeed = {0.8f, 1.8f};
    ps.startSize = {size * 0.6f, size};
    ps.startRotation = {0.f, 360.f};
    ps.angularVelocity = {-90.f, 90.f};
    ps.startColor = a;
    ps.startColorAlt = b;
    ps.rateOverTime = rate;
    ps.shapeAngle = 18.f;
    ps.shapeRadius = 0.12f;
    ps.drag = 1.5f;
    ps.sizeOverLifeStart = 0.6f;
    ps.sizeOverLifeEnd = 2.2f;
    ps.colorOverLife.Set({{0.f, Color::White().WithAlpha(0.75f)}, {1.f, Color::White().WithAlpha(0.f)}});
    // Well above what is alive at once: 20 per second for at most 0.8 seconds is about 16.
    ps.maxParticles = 64;
}

void Shield(GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = 2.4f;
    ps->startLifetime = {0.5f, 0.8f};
    ps->startSpeed = {0.1f, 0.4f};
    ps->startSize = {0.5f, 0.9f};
    ps->startColor = Color::Hex(0x7fd8ff);
    ps->startColorAlt = Color::Hex(0xd6f4ff);
    ps->rateOverTime = 70.f;
    ps->additive = true;
    // Fades in over the first 30 percent of the life and out over the rest, so particles neither
    // pop up nor vanish abruptly.
    ps->colorOverLife.Set(
        {{0.f, Color::White().WithAlpha(0.f)}, {0.3f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
    ps->maxParticles = 96;
}

void Magnet(GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = engine::EmitterShape::Hemisphere;
    ps->shapeRadius = 3.5f;
    // Drawn in: each particle starts out on the shell and flies to the middle.
    ps->startSpeed = {-4.f, -3.f};
    ps->startLifetime = {0.6f, 0.8f};
    ps->startSize = {0.35f, 0.6f};
    ps->startColor = Color::Hex(0xff4d6d);
    ps->startColorAlt = Color::Hex(0xc9d1d9);
    ps->rateOverTime = 40.f;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.3f;
    ps->maxParticles = 64;
}

// Short lives and high speeds make this flicker; the short trail turns each particle into a
// streak.
void Shock(GameObject& root) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = 1.6f;
    ps->startSpeed = {3.f, 7.f};
    ps->startLifetime = {0.1f, 0.25f};
    ps->startSize = {0.25f, 0.5f};
    ps->startColor = Color::Hex(0xfff36b);
    ps->startColorAlt = Color::Hex(0x8fe9ff);
    ps->rateOverTime = 90.f;
    ps->additive = true;
    ps->trailLength = 3;
    ps->trailInterval = 0.02f;
    ps->maxParticles = 64;
}

}  // namespace

void RegisterPlayerEffects() {
    const std::string group = "Effects/";
    // The name is made into a string first because it has to be joined to the group's prefix.
    engine::Resources::Register(group + std::string(kFxPlayerShield), Shield);
    engine::Resources::Register(group + std::string(kFxPlayerMagnet), Magnet);
    engine::Resources::Register(group + std::string(kFxPlayerShock), Shock);
}

GameObject* MoveSmoke(engine::Transform* parent, const Vector3& pos) {
    ParticleSystem* ps = Emitter(parent, "MoveSmoke", pos, {0.f, 0.7f, -1.f});
    Puffs(*ps, Color::Hex(0x9aa0a6), Color::Hex(0xd2d5d8), 16.f, 0.45f);
    ps->gameObject().SetActive(false);
    return &ps->gameObject();
}

GameObject* WheelDust(engine::Transform* parent, const Vector3& left, const Vector3& right) {
    // Both wheels' emitters hang from this one node, so the caller has a single object to switch.
    GameObject* dust = parts::Node(parent, "Dust", Vector3(0.f));
    for (const Vector3& p : {left, right}) {
        ParticleSystem* ps = Emitter(&dust->transform(), "Puffs", p, {0.f, 0.5f, -1.f});
        Puffs(*ps, Color::Hex(0xb59a72), Color::Hex(0xd8c39c), 20.f, 0.7f);
        // Slightly negative gravity lets the dust drift upwards.
        ps->gravityModifier = -0.05f;
        // Replaces the narrower radius set by Puffs, so it must come after that call.
        ps->shapeRadius = 0.3f;
    }
    dust->SetActive(false);
    return dust;
}

GameObject* FeverTrail(engine::Transform* parent, const Vector3& pos, float width) {
    ParticleSystem* ps = Emitter(parent, "FeverTrail", pos, {0.f, 0.2f, -1.f});
    ps->shape = engine::EmitterShape::Sphere;
    // Scales with the width passed in: for a width of 2 the radius is 0.8, so the source is 1.6
    // across and stays inside that width.
    ps->shapeRadius = width * 0.4f;
    ps->startLifetime = {0.35f, 0.55f};
    ps->startSpeed = {0.f, 0.6f};
    ps->startSize = {0.9f, 1.5f};
    ps->startColor = Color::Hex(0xffb020);
    ps->startColorAlt = Color::Hex(0xff5a1f);
    ps->rateOverTime = 60.f;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.15f;
    ps->trailLength = 4;
    ps->maxParticles = 128;
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
    ps->gameObject().SetActive(false);
    return &ps->gameObject();
}

}  // namespace game::content
