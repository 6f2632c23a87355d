/*
 * Registers one builder per row of a table of looks, then the dash zombie's own template. When a
 * builder runs, it fills the root it is given: first the jointed model made of primitives, then
 * clips that address those joints by path, then the physics body, and last the enemy component
 * with its sounds, effects and clip names. The table row feeds these steps, so shape, gait, mass
 * and collider agree with each other. Joint, clip and sound names are plain strings shared between
 * steps and have to be changed together.
 */
#include "game/content/ZombieTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/effects/AnimationEventCommunicator.h"
#include "game/actors/effects/DamageEffect.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/content/DashZombieTemplate.h"
#include "game/content/EffectNames.h"
#include "game/content/ModelParts.h"
#include "game/content/SoundCatalog.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::PoseKind;
using engine::PoseTrack;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// What sets one zombie kind apart at a glance.
enum class Detail { None, LongHair, Belly, NurseCap, Hood, Hazmat, CopCap, HardHat, Armour, Mohawk };

// One row per zombie. The builders below place parts in model units, before `scale` and kShowScale
// enlarge the whole model.
struct Look {
    int id;
    // Appended to the enemy folder to make the resource path, so renaming a row changes the path
    // it is found under.
    const char* name;
    Color skin;
    Color top;
    Color bottom;
    // What this colours depends on `detail`: the stain for None, the stripes for LongHair, the
    // visor for Hazmat, the reflectors for HardHat and so on. Belly draws nothing in it.
    Color accent;
    float scale;   // overall size
    float girth;   // width of the torso and the stance
    float hunch;   // forward lean of the upper body, degrees
    float reach;   // arm pitch, degrees (negative reaches forward)
    float stride;  // seconds per step pair of the shamble
    // Head, Torso and Arm each test this on their own. A value with no case in one of them adds no
    // extra piece there.
    Detail detail;
    // Switches on two things that belong together: the sound event in the walk clip and the
    // sound's entry in sfxOnAnimation.
    bool growls;
};

constexpr Color kShoe = Color::Hex(0x2d2a26);
constexpr Color kEye = Color::Hex(0xfff07a);
constexpr Color kMouth = Color::Hex(0x3a1d1d);

// clang-format off
const Look kLooks[] = {
    {1,  "MonZom01", Color::Hex(0x7fa35a), Color::Hex(0x4a6fa5), Color::Hex(0x5a4632), Color::Hex(0x8b2e2e), 1.00f, 1.00f, 10.f, -78.f, 0.95f, Detail::None,     false},
    {2,  "MonZom02", Color::Hex(0x9fbf7a), Color::Hex(0xc0392b), Color::Hex(0xa93226), Color::Hex(0xf4f4f4), 1.12f, 0.82f,  6.f, -70.f, 0.80f, Detail::LongHair, false},
    {3,  "MonZom03", Color::Hex(0x8a9a6a), Color::Hex(0xe8e4d8), Color::Hex(0x4b4e52), Color::Hex(0x8a9a6a), 1.18f, 1.55f,  4.f, -60.f, 1.15f, Detail::Belly,    true},
    {4,  "MonZom04", Color::Hex(0xa8c2b0), Color::Hex(0xf2f2f2), Color::Hex(0xf2f2f2), Color::Hex(0xd62828), 0.96f, 0.90f,  8.f, -82.f, 0.90f, Detail::NurseCap, false},
    {5,  "MonZom05", Color::Hex(0xa5b45a), Color::Hex(0xe67e22), Color::Hex(0x34495e), Color::Hex(0xca6f1e), 0.92f, 0.95f, 28.f, -55.f, 0.62f, Detail::Hood,     false},
    {6,  "MonZom06", Color::Hex(0x9db37c), Color::Hex(0xf1c40f), Color::Hex(0xf1c40f), Color::Hex(0x1f2a30), 1.06f, 1.20f,  6.f, -72.f, 1.05f, Detail::Hazmat,   true},
    {7,  "MonZom07", Color::Hex(0x9aa58a), Color::Hex(0x2c3e70), Color::Hex(0x1f2b4d), Color::Hex(0xf5c542), 1.04f, 1.05f, 12.f, -80.f, 0.72f, Detail::CopCap,   false},
    {8,  "MonZom08", Color::Hex(0x88b070), Color::Hex(0xff8c1a), Color::Hex(0x3b5b8c), Color::Hex(0xdfe6ea), 1.02f, 1.10f, 14.f, -75.f, 0.76f, Detail::HardHat,  false},
    {9,  "MonZom09", Color::Hex(0x7d9b62), Color::Hex(0x6c3483), Color::Hex(0xeeeeee), Color::Hex(0xd4ac0d), 1.10f, 1.35f,  9.f, -68.f, 0.85f, Detail::Armour,   true},
    {10, "MonZom10", Color::Hex(0x6fbf73), Color::Hex(0x222222), Color::Hex(0x3d3d3d), Color::Hex(0xff2d95), 0.98f, 0.85f, 16.f, -85.f, 0.58f, Detail::Mohawk,   false},
};
// clang-format on

void Head(Transform& body, const Look& k) {
    // Everything on the head hangs from this joint, so the clips that roll, nod or spin "Head"
    // carry the face and headgear along.
    Transform& head = Joint(body, "Head", {0.f, 0.95f, 0.06f})->transform();
    // The eyes keep their place whichever size is used. Their centres lie about 0.24 from the
    // skull's centre, near the surface for both radii, 0.25 and 0.22; a much larger skull would
    // swallow them.
    const float size = k.detail == Detail::Belly ? 0.44f : 0.5f;
    Part(head, "Skull", PrimitiveType::Sphere, k.skin, {0.f, 0.22f, 0.f}, Vector3{size});
    for (float side : {-1.f, 1.f}) {
        auto* eye =
            Part(head, "Eye", PrimitiveType::Sphere, kEye, {side * 0.11f, 0.27f, 0.21f}, Vector3{0.09f});
        // Unlit, so the eyes keep their full colour when the face is in shade.
        eye->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    }
    Part(head, "Mouth", PrimitiveType::Box, kMouth, {0.f, 0.1f, 0.22f}, {0.2f, 0.06f, 0.04f});
    switch (k.detail) {
        case Detail::LongHair:
            Part(head, "Hair", PrimitiveType::Box, Color::Hex(0x3b2416), {0.f, 0.2f, -0.12f},
                 {0.52f, 0.62f, 0.3f});
            break;
        case Detail::NurseCap:
            Part(head, "Cap", PrimitiveType::Box, Color::Hex(0xffffff), {0.f, 0.5f, 0.f},
                 {0.36f, 0.14f, 0.26f});
            // Two bars at the same spot make the cross. The cap's front is at z 0.13 and the bars
            // span 0.125 to 0.145, so they are rooted in it and still show.
            Part(head, "Cross", PrimitiveType::Box, k.accent, {0.f, 0.5f, 0.135f}, {0.14f, 0.05f, 0.02f});
            Part(head, "Cross", PrimitiveType::Box, k.accent, {0.f, 0.5f, 0.135f}, {0.05f, 0.12f, 0.02f});
            break;
        case Detail::Hood:
            // Wider than the skull but set back: its front ends at z 0.2 while the skull reaches
            // 0.25, which leaves the face uncovered.
            Part(head, "Hood", PrimitiveType::Sphere, k.accent, {0.f, 0.24f, -0.08f}, {0.6f, 0.6f, 0.56f});
            break;
        case Detail::Hazmat:
            // The box encloses the skull, eyes and mouth completely. The visor stands 0.01 proud
            // of its front, at z 0.3 against 0.29, and is what shows as the face.
            Part(head, "Helmet", PrimitiveType::Box, k.top, {0.f, 0.24f, 0.f}, {0.62f, 0.6f, 0.58f});
            Part(head, "Visor", PrimitiveType::Box, k.accent, {0.f, 0.26f, 0.28f}, {0.46f, 0.3f, 0.04f});
            break;
        case Detail::CopCap:
            Part(head, "Cap", PrimitiveType::Cylinder, k.top, {0.f, 0.48f, 0.f}, {0.5f, 0.07f, 0.5f});
            Part(head, "Brim", PrimitiveType::Box, Color::Hex(0x111111), {0.f, 0.42f, 0.24f},
                 {0.4f, 0.03f, 0.18f});
            Part(head, "Badge", PrimitiveType::Sphere, k.accent, {0.f, 0.5f, 0.25f}, Vector3{0.08f});
            break;
        case Detail::HardHat:
            Part(head, "Hat", PrimitiveType::Sphere, Color::Hex(0xffb300), {0.f, 0.4f, 0.f},
                 {0.6f, 0.36f, 0.62f});
            Part(head, "Brim", PrimitiveType::Cylinder, Color::Hex(0xffb300), {0.f, 0.36f, 0.04f},
                 {0.7f, 0.02f, 0.72f});
            break;
        case Detail::Armour:
            Part(head, "Helmet", PrimitiveType::Sphere, k.accent, {0.f, 0.25f, -0.02f}, {0.62f, 0.6f, 0.62f});
            Part(head, "FaceBar", PrimitiveType::Box, Color::Hex(0xdddddd), {0.f, 0.14f, 0.3f},
                 {0.4f, 0.05f, 0.05f});
            break;
        case Detail::Mohawk:
            // Front to back: z runs 0.16, 0.06, -0.04, -0.14 while the tilt runs -12, -4, 4, 12
            // degrees.
            for (int i = 0; i < 4; ++i) {
                Part(head, "Spike", PrimitiveType::Cone, k.accent, {0.f, 0.55f, 0.16f - i * 0.1f},
                     {0.1f, 0.28f, 0.12f}, {-12.f + i * 8.f, 0.f, 0.f});
            }
            break;
        default:
            break;
    }
}

void Arm(Transform& body, const Look& k, float side) {
    // Keeps the arm outside the torso, whose half width is 0.35 * girth. At girth 1.55 the
    // shoulder is at 0.669 and the torso's side at 0.5425.
    const float shoulder = 0.38f * k.girth + 0.08f;
    // A zombie's arms reach for the player, one a little higher than the other.
    Transform& arm = Joint(body, side < 0 ? "ArmL" : "ArmR", {side * shoulder, 0.78f, 0.f},
                           {k.reach + side * 6.f, 0.f, side * -5.f})
                         ->transform();
    // Bare arms get a skin-coloured upper arm with a short ring of shirt at the top; the other
    // kinds have the whole upper arm in the shirt colour.
    const bool shortSleeve = k.detail == Detail::Belly || k.detail == Detail::None;
    Part(arm, "Upper", PrimitiveType::Capsule, shortSleeve ? k.skin : k.top, {0.f, -0.34f, 0.f},
         {0.2f, 0.34f, 0.2f});
    if (shortSleeve) {
        Part(arm, "Sleeve", PrimitiveType::Cylinder, k.top, {0.f, -0.1f, 0.f}, {0.24f, 0.1f, 0.24f});
    }
    Part(arm, "Hand", PrimitiveType::Sphere, k.skin, {0.f, -0.74f, 0.02f}, Vector3{0.2f});
    if (k.detail == Detail::Armour) {
        Part(arm, "Pad", PrimitiveType::Box, k.top, {0.f, 0.02f, 0.f}, {0.42f, 0.2f, 0.46f});
    }
}

void Torso(Transform& body, const Look& k) {
    // Width follows girth directly, but depth grows only once girth passes 1.25. Girth 1.55 gives
    // a depth of 0.42 * 1.24 = 0.52, while slim kinds keep 0.42 instead of turning flat.
    Part(body, "Torso", PrimitiveType::Box, k.top, {0.f, 0.45f, 0.f},
         {0.7f * k.girth, 0.82f, 0.42f * std::max(1.f, k.girth * 0.8f)});
    // The pieces below have fixed sizes that don't follow girth; they fit the girth their kind has
    // in kLooks. Changing a girth there means checking that they still clear the torso.
    switch (k.detail) {
        case Detail::Belly:
            Part(body, "Belly", PrimitiveType::Sphere, k.skin, {0.f, 0.3f, 0.2f}, {0.85f, 0.7f, 0.6f});
            break;
        case Detail::None:
            // A torn shirt with a bloody stain.
            Part(body, "Stain", PrimitiveType::Box, k.accent, {0.12f, 0.55f, 0.215f}, {0.22f, 0.26f, 0.02f});
            break;
        case Detail::LongHair:
            // At girth 0.82 the torso's side is at 0.287, so a stripe from 0.27 to 0.33 straddles
            // the edge and shows from the front, side and back.
            for (float side : {-1.f, 1.f}) {
                Part(body, "Stripe", PrimitiveType::Box, k.accent, {side * 0.3f, 0.45f, 0.f},
                     {0.06f, 0.8f, 0.44f});
            }
            break;
        case Detail::NurseCap:
            Part(body, "Skirt", PrimitiveType::Cone, k.top, {0.f, -0.05f, 0.f}, {0.95f, 0.55f, 0.8f});
            break;
        case Detail::Hazmat:
            Part(body, "Tank", PrimitiveType::Capsule, Color::Hex(0x7f8c8d), {0.f, 0.5f, -0.32f},
                 {0.3f, 0.28f, 0.3f});
            break;
        case Detail::CopCap:
            // A close fit: 0.74 wide around a torso of 0.7 * 1.05 = 0.735. A girth of 1.1 would
            // make the torso 0.77 wide and bury the belt's ends.
            Part(body, "Belt", PrimitiveType::Box, Color::Hex(0x111111), {0.f, 0.08f, 0.f},
                 {0.74f, 0.1f, 0.46f});
            Part(body, "Badge", PrimitiveType::Box, k.accent, {-0.18f, 0.68f, 0.22f}, {0.1f, 0.12f, 0.02f});
            break;
        case Detail::HardHat:
            // Each band is larger than the torso in width and depth (0.8 by 0.5 against 0.77 by
            // 0.42), so one box reads as a stripe all the way round.
            for (float y : {0.3f, 0.62f}) {
                Part(body, "Reflector", PrimitiveType::Box, k.accent, {0.f, y, 0.f}, {0.8f, 0.06f, 0.5f});
            }
            break;
        case Detail::Armour:
            Part(body, "Number", PrimitiveType::Box, k.bottom, {0.f, 0.5f, 0.29f}, {0.28f, 0.34f, 0.02f});
            break;
        case Detail::Mohawk:
            Part(body, "Chain", PrimitiveType::Box, Color::Hex(0xbfc9ca), {0.f, 0.25f, 0.23f},
                 {0.5f, 0.04f, 0.02f});
            break;
        default:
            break;
    }
}

void Leg(Transform& model, const Look& k, float side) {
    // The joint is at hip height and the parts hang below it, so a swing turns the leg about the
    // hip. It belongs to the model and not to "Body", which keeps the hunch and the lurch out of
    // the legs.
    Transform& leg =
        Joint(model, side < 0 ? "LegL" : "LegR", {side * 0.2f * k.girth, 0.95f, 0.f})->transform();
    Part(leg, "Shin", PrimitiveType::Capsule, k.bottom, {0.f, -0.46f, 0.f}, {0.28f, 0.44f, 0.28f});
    Part(leg, "Shoe", PrimitiveType::Box, kShoe, {0.f, -0.9f, 0.08f}, {0.3f, 0.14f, 0.42f});
}

PoseTrack Track(const char* target, PoseKind kind, const Vector3& axis, float amplitude, float cycles,
                float phase = 0.f) {
    return PoseTrack{target, kind, axis, amplitude, cycles, phase};
}

// Track targets are paths from the root, so they must match the joint names given in Body, Head,
// Arm and Leg. In the looping clips each track runs a whole number of cycles, so the end of a clip
// meets its start without a jump.
void Clips(engine::GameObject& root, const Look& k) {
    const Vector3 pitch{1.f, 0.f, 0.f};
    const Vector3 roll{0.f, 0.f, 1.f};
    const Vector3 up{0.f, 1.f, 0.f};
    auto* anim = root.AddComponent<engine::Animation>();

    // The shamble: eight steps a clip, a dragging leg, a lurching body and a lolling head.
    const float steps = 8.f;
    // With a stride of 0.95 the clip lasts 7.6 seconds and each leg swings once every 0.95
    // seconds.
    engine::AnimationState* walk = anim->AddClip("walk", k.stride * steps, engine::WrapMode::Loop);
    // The right leg swings 16 degrees against the left one's 30, which makes the drag. The body
    // bobs at twice the leg rate, once per footfall, and the head rolls at half of it.
    walk->AddTrack(Track("Model/LegL", PoseKind::Swing, pitch, 30.f, steps))
        ->AddTrack(Track("Model/LegR", PoseKind::Swing, pitch, 16.f, steps, 0.5f))
        ->AddTrack(Track("Model/Body", PoseKind::Swing, roll, 8.f, steps))
        ->AddTrack(Track("Model/Body", PoseKind::Bob, up, 0.07f, steps * 2.f, 0.25f))
        ->AddTrack(Track("Model/Body/Head", PoseKind::Swing, roll, 14.f, steps * 0.5f, 0.3f))
        ->AddTrack(Track("Model/Body/Head", PoseKind::Swing, pitch, 7.f, steps))
        ->AddTrack(Track("Model/Body/ArmL", PoseKind::Swing, pitch, 12.f, steps, 0.5f))
        ->AddTrack(Track("Model/Body/ArmR", PoseKind::Swing, pitch, 9.f, steps));
    if (k.growls) {
        // One growl per loop, at 60% of the clip: a stride of 1.15 gives 5.52 seconds into 9.2.
        walk->AddEvent(k.stride * steps * 0.6f, "OnAnimationSoundEvent", std::string(sounds::kZombieGrowl));
    }

    engine::AnimationState* idle = anim->AddClip("idle", 2.4f, engine::WrapMode::Loop);
    idle->AddTrack(Track("Model/Body", PoseKind::Swing, roll, 4.f, 1.f))
        ->AddTrack(Track("Model/Body/Head", PoseKind::Swing, roll, 9.f, 1.f, 0.25f))
        ->AddTrack(Track("Model/Body/ArmL", PoseKind::Swing, pitch, 6.f, 1.f))
        ->AddTrack(Track("Model/Body/ArmR", PoseKind::Swing, pitch, 6.f, 1.f, 0.5f));

    // Stunned: wobbling on the spot, head spinning round, arms flailing.
    engine::AnimationState* damage = anim->AddClip("damage", 0.5f, engine::WrapMode::Loop);
    // Half a second long and looping, so it can run for as long as the stun lasts.
    damage->AddTrack(Track("Model/Body", PoseKind::Swing, roll, 18.f, 1.f))
        ->AddTrack(Track("Model", PoseKind::Squash, up, 0.08f, 2.f))
        ->AddTrack(Track("Model/Body/Head", PoseKind::Spin, up, 0.f, 1.f))
        ->AddTrack(Track("Model/Body/ArmL", PoseKind::Swing, pitch, 40.f, 2.f))
        ->AddTrack(Track("Model/Body/ArmR", PoseKind::Swing, pitch, 40.f, 2.f, 0.5f));

    // Played once and then held, so the zombie stays tipped over after 0.6 seconds. The tilt is on
    // "Model", whose origin is at the feet; the root and its capsule are not tilted by it.
    engine::AnimationState* die = anim->AddClip("die", 0.6f, engine::WrapMode::ClampForever);
    die->AddTrack(Track("Model", PoseKind::Tilt, pitch, 85.f, 1.f));

    auto* animator = root.AddComponent<engine::Animator>();
    // Each rule ties an animator flag to a clip added above. The names differ for movement:
    // "isRun" plays "walk".
    animator->AddRule("isDie", "die");
    animator->AddRule("isDamage", "damage");
    animator->AddRule("isRun", "walk");
    animator->AddRule("isIdle", "idle");
    animator->SetDefaultClip("idle");

    // Animation events are addressed to the root, the object that BuildZombie gives its
    // EnemyNormal later on.
    root.AddComponent<AnimationEventCommunicator>()->receiver = &root;
}

// Attached to the root and not to "Model", so the model's scale, squash and death tilt leave the
// dust alone.
engine::GameObject* FootDust(Transform& root) {
    engine::GameObject* go = Joint(root, "FootDust", {0.f, 0.05f, -0.15f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // A cap with room to spare: 4 puffs a second living at most 0.6 seconds leave two or three
    // alive at a time.
    ps->maxParticles = 6;
    ps->rateOverTime = 4.f;
    ps->startLifetime = {0.4f, 0.6f};
    ps->startSpeed = {0.4f, 1.f};
    ps->startSize = {0.3f, 0.45f};
    ps->startColor = Color::Hex(0xb8a98a, 0.45f);
    ps->startColorAlt = Color::Hex(0x9c8f75, 0.45f);
    ps->shape = engine::EmitterShape::Hemisphere;
    ps->shapeRadius = 0.3f;
    // Puffs stay where they were emitted while the zombie walks on, which leaves a trail.
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 2.2f;
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
    // Starts switched off; the zombie receives it as `footDust`.
    go->SetActive(false);
    return go;
}

// Zombies are drawn a little larger than life so that each kind reads from the play camera.
constexpr float kShowScale = 1.2f;

void Body(engine::GameObject& root, const Look& k) {
    Transform& model = Joint(root.transform(), "Model", Vector3{0.f})->transform();
    // The whole figure is scaled here once. RigAndCollider repeats the same product for the
    // capsule, which sits on the unscaled root, so a change to one needs the other.
    model.SetLocalScale(Vector3{k.scale * kShowScale});
    Leg(model, k, -1.f);
    Leg(model, k, 1.f);
    // Placed at hip height like the legs, so the hunch bends the figure at the hips. Head and arms
    // are its children and lean with it: an arm pitch of -84 under a hunch of 10 ends up about 74
    // degrees forward.
    engine::GameObject* body = Joint(model, "Body", {0.f, 0.95f, 0.f}, {k.hunch, 0.f, 0.f});
    Torso(body->transform(), k);
    Head(body->transform(), k);
    Arm(body->transform(), k, -1.f);
    Arm(body->transform(), k, 1.f);
    auto* flash = body->AddComponent<DamageEffect>();
    flash->destColor = Color::Hex(0xff6060);
    flash->duration = 0.3f;
}

void RigAndCollider(engine::GameObject& root, const Look& k) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    // By the table, only the two widest kinds, girth 1.55 and 1.35, get double mass; 1.2 stays at
    // 1.
    body->SetMass(k.girth > 1.3f ? 2.f : 1.f);
    body->SetDrag(3.f);
    body->SetUseGravity(false);
    // Upright, on the ground plane; pushes move it across the ground only.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    const float size = k.scale * kShowScale;
    // Slim kinds keep the radius of girth 1. For MonZom03 size is 1.18 * 1.2 = 1.416, giving a
    // radius of 0.99, a height of 2.83 and a centre at 1.566, so the bottom is at 0.15.
    capsule->SetRadius(0.45f * std::max(1.f, k.girth) * size);
    capsule->SetHeight(2.f * size);
    // Lifted clear of the floor, so standing zombies make no contacts with it.
    capsule->SetCenter({0.f, 0.15f + size, 0.f});
}

void BuildZombie(engine::GameObject& root, const Look& k) {
    root.SetTag("ENEMY");
    Body(root, k);
    Clips(root, k);
    RigAndCollider(root, k);
    auto* zombie = root.AddComponent<EnemyNormal>();
    zombie->id = k.id;
    zombie->fxOnBuff.stun = std::string(fx::kStun);
    zombie->fxOnBuff.stunstate = std::string(fx::kStunState);
    zombie->fxOnCaught = std::string(fx::kZombieCaught);
    zombie->sfxOnState.damage = std::string(sounds::kZombieDamage);
    zombie->sfxOnState.heal = std::string(sounds::kZombieHeal);
    // Must follow the same flag as the walk clip's growl event.
    if (k.growls) {
        zombie->sfxOnAnimation = {std::string(sounds::kZombieGrowl)};
    }
    zombie->footDust = FootDust(root.transform());
    // The filled entries repeat clip names added in Clips, so rename them in both places. Position
    // in the list matters, and the empty entries hold their places.
    zombie->aniClips = {"idle", "walk", "", "damage", "die", ""};
    zombie->aniStates = zombie->aniClips;
}

}  // namespace

void RegisterZombieTemplates() {
    const std::string folder = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_ENEMY);
    for (const Look& look : kLooks) {
        // The builder runs later, on demand, and holds a reference to its row. That works because
        // kLooks lives as long as the program; a local table would leave it dangling.
        engine::Resources::Register(folder + look.name,
                                    [&look](engine::GameObject& root) { BuildZombie(root, look); });
    }
    RegisterDashZombieTemplate();
}

}  // namespace game::content
