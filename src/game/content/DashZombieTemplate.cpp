/*
 * Builds the motorcycle zombie from primitive shapes and registers the builder under the enemy
 * bundle's resource path. The bike is one scaled joint below the root, with the wheels, the rider
 * and the two particle emitters under it, while the explosion, the body and the collider belong to
 * the root. Clips then adds animations that find the joints by their path, and EnemyNormal
 * receives the effects as pointers. Joint names and clip paths must therefore change together.
 */
#include "game/content/DashZombieTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ModelParts.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::PoseKind;
using engine::PoseTrack;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr Color kFrame = Color::Hex(0x8e1b1b);
constexpr Color kChrome = Color::Hex(0xc9ccd1);
constexpr Color kTyre = Color::Hex(0x1c1c1c);
constexpr Color kSkin = Color::Hex(0x76a85a);
constexpr Color kLeather = Color::Hex(0x2a2a2e);
constexpr Color kHelmet = Color::Hex(0x111418);

// The hub is turned 90 degrees about z, so the cylinder's own y axis lies along the axle; the
// wheel tracks in Clips spin about that local y. The hub height of 0.42 is half the tyre's 0.84,
// so the tyre rests on the ground.
void Wheel(Transform& bike, const char* name, float z) {
    Transform& hub = Joint(bike, name, {0.f, 0.42f, z}, {0.f, 0.f, 90.f})->transform();
    Part(hub, "Tyre", PrimitiveType::Cylinder, kTyre, Vector3{0.f}, {0.84f, 0.14f, 0.84f});
    // Slightly thicker than the tyre, 0.16 against 0.14, so that it shows on both sides instead of
    // vanishing inside.
    Part(hub, "Rim", PrimitiveType::Cylinder, kChrome, Vector3{0.f}, {0.44f, 0.16f, 0.44f});
}

void Rider(Transform& bike) {
    // The joint leans 18 degrees forward and the body parts hang below it, so the tracks for
    // "Bike/Rider" move the whole figure at once.
    Transform& rider = Joint(bike, "Rider", {0.f, 0.95f, -0.15f}, {18.f, 0.f, 0.f})->transform();
    Part(rider, "Jacket", PrimitiveType::Box, kLeather, {0.f, 0.4f, 0.f}, {0.62f, 0.75f, 0.4f});
    Part(rider, "Helmet", PrimitiveType::Sphere, kHelmet, {0.f, 1.0f, 0.05f}, {0.52f, 0.5f, 0.56f});
    Part(rider, "Jaw", PrimitiveType::Sphere, kSkin, {0.f, 0.86f, 0.2f}, {0.3f, 0.22f, 0.26f});
    auto* visor = Part(rider, "Visor", PrimitiveType::Box, Color::Hex(0xff3b1f), {0.f, 1.02f, 0.28f},
                       {0.36f, 0.1f, 0.04f});
    visor->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    // Side mirrors x for the left and right limbs; it also flips the arm's roll, so both arms
    // splay symmetrically.
    for (float side : {-1.f, 1.f}) {
        Part(rider, "Arm", PrimitiveType::Capsule, kSkin, {side * 0.36f, 0.45f, 0.3f}, {0.17f, 0.34f, 0.17f},
             {-62.f, 0.f, side * 10.f});
        Part(rider, "Leg", PrimitiveType::Capsule, kLeather, {side * 0.24f, -0.1f, 0.25f},
             {0.2f, 0.34f, 0.2f}, {-80.f, 0.f, 0.f});
    }
}

engine::GameObject* Exhaust(Transform& bike) {
    engine::GameObject* go = Joint(bike, "Exhaust", {0.22f, 0.5f, -1.0f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // With 14 puffs a second living at most 0.8 seconds, about 11 exist at once, so the cap of 14
    // is not what limits the smoke. Raise both when the rate goes up.
    ps->maxParticles = 14;
    ps->rateOverTime = 14.f;
    ps->startLifetime = {0.5f, 0.8f};
    ps->startSpeed = {0.5f, 1.2f};
    ps->startSize = {0.3f, 0.45f};
    ps->startColor = Color::Hex(0x8a8a8a, 0.5f);
    ps->startColorAlt = Color::Hex(0x5e5e5e, 0.5f);
    ps->shapeAngle = 15.f;
    // World space leaves the puffs where they were emitted, so they fall behind as the bike drives
    // on.
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 2.5f;
    // Fades the alpha to zero while the puff grows to 2.5 times its size, so it thins out instead
    // of popping away.
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
    // Starts switched off; EnemyNormal gets the object as playerSmokeLit. The trail below is
    // handled the same way.
    go->SetActive(false);
    return go;
}

engine::GameObject* Trail(Transform& bike) {
    engine::GameObject* go = Joint(bike, "Trail", {0.f, 0.45f, -0.6f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->maxParticles = 20;
    ps->rateOverTime = 30.f;
    ps->startLifetime = 0.35f;
    // The particles don't move by themselves; together with world space this means the streak
    // comes from the bike's own motion. At 30 a second for 0.35 seconds, about 10 are alive, which
    // gives a short tail.
    ps->startSpeed = 0.f;
    ps->startSize = {0.5f, 0.6f};
    ps->startColor = Color::Hex(0xff7a3d, 0.6f);
    ps->startColorAlt = Color::Hex(0xffc14d, 0.6f);
    ps->shape = engine::EmitterShape::Point;
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.2f;
    go->SetActive(false);
    return go;
}

void Clips(engine::GameObject& root) {
    const Vector3 pitch{1.f, 0.f, 0.f};
    const Vector3 roll{0.f, 0.f, 1.f};
    auto* anim = root.AddComponent<engine::Animation>();
    // Shared by both driving clips so that the wheels turn alike in them. The crash clip leaves
    // them out.
    auto wheels = [](engine::AnimationState* clip) {
        clip->AddTrack(PoseTrack{"Bike/FrontWheel", PoseKind::Spin, {0.f, 1.f, 0.f}, 0.f, 4.f})
            ->AddTrack(PoseTrack{"Bike/RearWheel", PoseKind::Spin, {0.f, 1.f, 0.f}, 0.f, 4.f});
    };
    // Weaving through the horde.
    engine::AnimationState* ride = anim->AddClip("ride", 1.f, engine::WrapMode::Loop);
    wheels(ride);
    ride->AddTrack(PoseTrack{"Bike", PoseKind::Swing, roll, 7.f, 1.f})
        ->AddTrack(PoseTrack{"Bike/Rider", PoseKind::Swing, roll, 5.f, 1.f, 0.2f});
    // Front wheel up.
    engine::AnimationState* wheelie = anim->AddClip("wheelie", 1.f, engine::WrapMode::Loop);
    wheels(wheelie);
    wheelie->AddTrack(PoseTrack{"Bike", PoseKind::Tilt, pitch, -18.f, 1.f})
        ->AddTrack(PoseTrack{"Bike/Rider", PoseKind::Swing, pitch, 6.f, 2.f});
    // Thrown over.
    engine::AnimationState* crash = anim->AddClip("die", 0.5f, engine::WrapMode::ClampForever);
    crash->AddTrack(PoseTrack{"Bike", PoseKind::Tilt, roll, 75.f, 1.f});

    auto* animator = root.AddComponent<engine::Animator>();
    // Each rule ties a parameter to one of the clips added above, and the strings must match
    // exactly. "ride" is also the default clip.
    animator->AddRule("isDie", "die");
    animator->AddRule("isDriveSecond", "wheelie");
    animator->AddRule("isDriveFirst", "ride");
    animator->SetDefaultClip("ride");
}

void BuildDashZombie(engine::GameObject& root) {
    root.SetTag("ENEMY_DASH");
    // Drawn at the zombies' enlarged scale.
    constexpr float kSize = 1.25f;
    Transform& bike = Joint(root.transform(), "Bike", Vector3{0.f})->transform();
    // Just the bike joint is scaled, not the root; what hangs on the root has to apply kSize
    // itself, as the collider does below.
    bike.SetLocalScale(Vector3{kSize});
    Part(bike, "Frame", PrimitiveType::Box, kFrame, {0.f, 0.62f, 0.f}, {0.42f, 0.36f, 1.5f});
    Part(bike, "Tank", PrimitiveType::Sphere, kFrame, {0.f, 0.88f, 0.35f}, {0.46f, 0.3f, 0.7f});
    Part(bike, "Seat", PrimitiveType::Box, kLeather, {0.f, 0.86f, -0.35f}, {0.4f, 0.1f, 0.6f});
    Part(bike, "Fork", PrimitiveType::Box, kChrome, {0.f, 0.75f, 0.7f}, {0.1f, 0.7f, 0.1f},
         {-22.f, 0.f, 0.f});
    Part(bike, "Bars", PrimitiveType::Cylinder, kChrome, {0.f, 1.12f, 0.62f}, {0.06f, 0.42f, 0.06f},
         {0.f, 0.f, 90.f});
    auto* lamp = Part(bike, "Headlight", PrimitiveType::Sphere, Color::Hex(0xfff3b0), {0.f, 0.92f, 0.86f},
                      Vector3{0.22f});
    lamp->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    Part(bike, "Pipe", PrimitiveType::Cylinder, kChrome, {0.22f, 0.48f, -0.55f}, {0.1f, 0.4f, 0.1f},
         {90.f, 0.f, 0.f});
    Wheel(bike, "FrontWheel", 0.78f);
    Wheel(bike, "RearWheel", -0.72f);
    Rider(bike);

    // A child of the root and not of the bike, so neither the bike's scale nor its tilting in the
    // clips affects the blast. It stays inactive after being built, so the object must be
    // activated before the explosion can show.
    engine::GameObject* bomb = Joint(root.transform(), "DashBomb", {0.f, 1.f, 0.f});
    engine::ParticleSystem* explosion = BuildDashExplosion(*bomb);
    bomb->SetActive(false);

    // Kinematic: a charging bike ploughs through the horde and is not pushed off its line.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* box = root.AddComponent<engine::BoxCollider>();
    // Matches the enlarged bike: 1.125 wide, 2.0 high and 2.625 long. The centre lies at 0.95 *
    // 1.25 = 1.1875, so the box starts 0.1875 above the root and a change of kSize moves both.
    box->SetSize(Vector3{0.9f, 1.6f, 2.1f} * kSize);
    box->SetCenter(Vector3{0.f, 0.95f, 0.f} * kSize);

    Clips(root);
    auto* zombie = root.AddComponent<EnemyNormal>();
    zombie->id = EnemyNormal::kDashID;
    // Never stunned by contact: no stun effects to carry.
    zombie->dashBomb = explosion;
    // Both emitters hang on the bike, so they lean and tilt with it.
    zombie->playerSmokeLit = Exhaust(bike);
    zombie->playerTrail = Trail(bike);
}

}  // namespace

void RegisterDashZombieTemplate() {
    // The key is the enemy bundle's path followed by "DashZom01", so a lookup has to use the same
    // path prefix.
    engine::Resources::Register(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_ENEMY) + "DashZom01", BuildDashZombie);
}

}  // namespace game::content
