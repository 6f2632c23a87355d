/*
 * Registers one builder per boss, which assembles the whole boss under the root object it is
 * given. BuildBoss makes the visible figure under a Model node, then the clips, the physics body
 * and the EnemyBoss component; weapons, skill effects, shield and light come last because they are
 * stored on that component. Only Model carries the boss's scale, so code that hangs things on the
 * root must multiply by it wherever size or position should follow the figure. Node names tie the
 * part builders to the clips, which address their targets by path.
 */
#include "game/content/BossTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/enemy/EnemyBoss.h"
#include "game/actors/projectile/Shooter.h"
#include "game/content/ModelParts.h"
#include "game/content/SoundCatalog.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::PoseKind;
using engine::PoseTrack;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Plays the launcher's flash at every shot.
class MuzzleFlash : public engine::Component {
  public:
    engine::Ref<Shooter> shooter;
    engine::Ref<ParticleSystem> flash;
    // The callback captures its own reference to the particle system rather than this component,
    // and checks it at each shot, so a flash that no longer exists is skipped.
    void Start() override {
        if (Shooter* s = shooter.get()) {
            engine::Ref<ParticleSystem> f = flash;
            sub_ = s->OnShotProjectile.Subscribe([f] {
                if (ParticleSystem* p = f.get()) {
                    p->Play();
                }
            });
        }
    }
    // Uses the handle kept from Start to remove the callback, but only while the shooter still
    // exists.
    void OnDestroy() override {
        if (Shooter* s = shooter.get()) {
            s->OnShotProjectile.Unsubscribe(sub_);
        }
    }

  private:
    engine::EventHandle sub_ = 0;
};

// One row per boss. The id selects the branches in Details, Shooters, SkillEffects and BuildBoss,
// and the name completes the resource path, so a new row without matching cases gets the default
// gear: no launcher and plain skill rings.
struct BossLook {
    int id;
    const char* name;
    Color skin;
    Color body;
    Color accent;
    Color glow;
    float scale;
    int maxSpawnZom;
};

// clang-format off
const BossLook kBosses[] = {
    {11, "BossZom01", Color::Hex(0x8aa05a), Color::Hex(0x7a1f24), Color::Hex(0x2b2b2b), Color::Hex(0xff4a2a), 2.3f, 0},
    {12, "BossZom02", Color::Hex(0x9ab878), Color::Hex(0x5b2a86), Color::Hex(0xd4af37), Color::Hex(0x7dff6a), 2.2f, 4},
    {13, "BossZom03", Color::Hex(0x7f9a58), Color::Hex(0xe07b12), Color::Hex(0x3a3a3a), Color::Hex(0xffe23a), 2.4f, 0},
    {14, "BossZom04", Color::Hex(0x86b0a0), Color::Hex(0x1d5fa8), Color::Hex(0x2a5fd0), Color::Hex(0x4ad8ff), 2.1f, 0},
    {15, "BossZom05", Color::Hex(0x90a878), Color::Hex(0x5f6b73), Color::Hex(0x12a89a), Color::Hex(0x7ff3ff), 2.6f, 0},
};
// clang-format on

GameObject* Glowing(Transform& parent, const char* name, PrimitiveType shape, const Color& c,
                    const Vector3& at, const Vector3& size, const Vector3& euler = Vector3{0.f}) {
    GameObject* go = Part(parent, name, shape, c, at, size, euler);
    // Unlit keeps the colour at full strength whatever the scene's light. This relies on Part
    // having put a MeshRenderer on the object.
    go->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return go;
}

// A single puff: the continuous rate is zero, so every particle comes from the one burst at time
// zero. Speed and size are upper bounds, with the lower ones derived from them; a speed of 6 gives
// 3 to 6, and a size of 0.7 gives 0.49 to 0.7. It stays silent until something calls Play.
ParticleSystem* Burst(Transform& parent, const char* name, const Vector3& at, const Color& a, const Color& b,
                      int count, float speed, float size, float radius) {
    GameObject* go = Joint(parent, name, at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, count}};
    ps->maxParticles = count + 4;
    ps->startLifetime = {0.35f, 0.7f};
    ps->startSpeed = {speed * 0.5f, speed};
    ps->startSize = {size * 0.7f, size};
    ps->startColor = a;
    ps->startColorAlt = b;
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = radius;
    ps->additive = true;
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 0.2f;
    return ps;
}

// A flame pointing backwards and down, for a booster or a burst.
ParticleSystem* Flame(Transform& parent, const char* name, const Vector3& at, const Color& core,
                      float duration) {
    GameObject* go = Joint(parent, name, at, {150.f, 0.f, 0.f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = duration;
    ps->rateOverTime = 60.f;
    // At 60 particles a second, each living at most 0.45 seconds, about 27 are alive at once, so
    // this cap does not thin the flame. Raising the rate or lifetime much needs a higher cap.
    ps->maxParticles = 60;
    ps->startLifetime = {0.25f, 0.45f};
    ps->startSpeed = {5.f, 9.f};
    ps->startSize = {0.7f, 1.1f};
    ps->startColor = core;
    ps->startColorAlt = Color::Hex(0xfff3b0);
    ps->shapeAngle = 12.f;
    ps->additive = true;
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 0.2f;
    return ps;
}

// A ring of sparks round the boss (a skill's wind-up).
ParticleSystem* Ring(Transform& parent, const char* name, const Color& c, float duration) {
    GameObject* go = Joint(parent, name, {0.f, 0.3f, 0.f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = duration;
    ps->rateOverTime = 40.f;
    // Enough for the steady state: 40 a second for at most 0.8 seconds is about 32 alive.
    ps->maxParticles = 50;
    ps->startLifetime = {0.5f, 0.8f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.5f, 0.8f};
    ps->startColor = c;
    ps->startColorAlt = Color::White();
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = 2.6f;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.1f;
    return ps;
}

// Each leg hangs from a joint at hip height with its parts below it, so a swing of the joint turns
// the whole leg from the hip. The walk clip looks these joints up as LegL and LegR; renaming one
// breaks its track.
void Legs(Transform& model, const BossLook& k, float width) {
    for (float side : {-1.f, 1.f}) {
        Transform& leg =
            Joint(model, side < 0 ? "LegL" : "LegR", {side * 0.32f * width, 0.95f, 0.f})->transform();
        Part(leg, "Thigh", PrimitiveType::Capsule, k.accent, {0.f, -0.45f, 0.f}, {0.42f, 0.45f, 0.42f});
        Part(leg, "Boot", PrimitiveType::Box, Color::Hex(0x1c1a18), {0.f, -0.9f, 0.1f}, {0.45f, 0.2f, 0.6f});
    }
}

// The shoulder offset follows the torso's width. At width 1.2 the joint sits at 0.69 while the
// torso's side is at 0.57, so the arms stay just outside it for wide and lean bosses alike. Reach
// pitches the arms, and the small roll is mirrored between the sides. The attack and skill clips
// depend on the names ArmL and ArmR.
void Arms(Transform& body, const BossLook& k, float width, float reach) {
    for (float side : {-1.f, 1.f}) {
        Transform& arm = Joint(body, side < 0 ? "ArmL" : "ArmR", {side * (0.45f * width + 0.15f), 0.85f, 0.f},
                               {reach, 0.f, side * -10.f})
                             ->transform();
        Part(arm, "Upper", PrimitiveType::Capsule, k.skin, {0.f, -0.4f, 0.f}, {0.34f, 0.42f, 0.34f});
        Part(arm, "Fist", PrimitiveType::Sphere, k.skin, {0.f, -0.85f, 0.f}, Vector3{0.38f});
    }
}

// The joint's name is part of the path that the idle clip sways. The eyes and jaw are its
// children, so they move with the skull.
void Head(Transform& body, const BossLook& k, float y) {
    Transform& head = Joint(body, "Head", {0.f, y, 0.1f})->transform();
    Part(head, "Skull", PrimitiveType::Sphere, k.skin, {0.f, 0.25f, 0.f}, Vector3{0.62f});
    for (float side : {-1.f, 1.f}) {
        Glowing(head, "Eye", PrimitiveType::Sphere, k.glow, {side * 0.14f, 0.3f, 0.27f}, Vector3{0.13f});
    }
    Part(head, "Jaw", PrimitiveType::Box, Color::Hex(0x3a1d1d), {0.f, 0.08f, 0.26f}, {0.3f, 0.08f, 0.05f});
}

// What sets each boss apart from above: its outline, its weapon or its gear.
void Details(Transform& model, Transform& body, const BossLook& k) {
    switch (k.id) {
        case 11:  // a brute with a shoulder cannon
            for (float side : {-1.f, 1.f}) {
                Part(body, "Pauldron", PrimitiveType::Sphere, k.accent, {side * 0.62f, 0.95f, 0.f},
                     {0.6f, 0.45f, 0.6f});
            }
            break;
        case 12:  // a tall summoner in a robe, a crown and a jet pack
            // The robe hangs from the model, not the body, so it does not rock with the torso when
            // the body's tracks play. The rest of this boss's gear is on the body and does.
            Part(model, "Robe", PrimitiveType::Cone, k.body, {0.f, 0.55f, 0.f}, {1.5f, 1.1f, 1.3f});
            Part(body, "JetPack", PrimitiveType::Box, k.accent, {0.f, 0.6f, -0.4f}, {0.6f, 0.7f, 0.3f});
            // Five points spaced 0.12 apart, from -0.24 to 0.24, centred on the head.
            for (int i = 0; i < 5; ++i) {
                Part(body, "Crown", PrimitiveType::Cone, k.accent, {-0.24f + i * 0.12f, 1.75f, 0.1f},
                     {0.1f, 0.22f, 0.1f});
            }
            break;
        case 13:  // a bomber with a barrel on its back
            Part(body, "Barrel", PrimitiveType::Cylinder, Color::Hex(0x3b3b3b), {0.f, 0.7f, -0.55f},
                 {0.8f, 0.45f, 0.8f});
            Glowing(body, "Hazard", PrimitiveType::Box, k.glow, {0.f, 0.7f, -0.96f}, {0.5f, 0.12f, 0.02f});
            Part(body, "Belly", PrimitiveType::Sphere, k.body, {0.f, 0.35f, 0.25f}, {1.1f, 0.9f, 0.8f});
            break;
        case 14:  // a lean sprinter with a spiked back and running lights
            // Each spike sits 0.22 lower and 0.05 further back than the one before: heights 1.0,
            // 0.78, 0.56 and 0.34.
            for (int i = 0; i < 4; ++i) {
                Part(body, "Spike", PrimitiveType::Cone, k.accent, {0.f, 1.0f - i * 0.22f, -0.3f - i * 0.05f},
                     {0.18f, 0.35f, 0.18f}, {-60.f, 0.f, 0.f});
            }
            for (float side : {-1.f, 1.f}) {
                Glowing(body, "Stripe", PrimitiveType::Box, k.glow, {side * 0.36f, 0.5f, 0.f},
                        {0.05f, 0.8f, 0.5f});
            }
            break;
        case 15:  // an armoured tank with a dome helmet
            Part(body, "Armour", PrimitiveType::Box, k.accent, {0.f, 0.55f, 0.05f}, {1.3f, 0.9f, 0.75f});
            Glowing(body, "Dome", PrimitiveType::Sphere, k.glow, {0.f, 1.5f, 0.1f}, {0.85f, 0.7f, 0.85f});
            break;
        default:
            break;
    }
}

// Track paths start at the root, so they must match the node names made in BuildBoss, Legs, Arms
// and Head. The scaled Model node is itself a target of the attack, damage and die clips, while
// launchers, shield and light hang beside it and are not moved by these tracks.
void Clips(GameObject& root) {
    const Vector3 pitch{1.f, 0.f, 0.f};
    const Vector3 roll{0.f, 0.f, 1.f};
    const Vector3 up{0.f, 1.f, 0.f};
    auto* anim = root.AddComponent<engine::Animation>();
    // The two leg tracks differ only in the right one's final 0.5, which keeps the legs from
    // swinging in unison.
    anim->AddClip("walk", 1.6f, engine::WrapMode::Loop)
        ->AddTrack(PoseTrack{"Model/LegL", PoseKind::Swing, pitch, 26.f, 2.f})
        ->AddTrack(PoseTrack{"Model/LegR", PoseKind::Swing, pitch, 26.f, 2.f, 0.5f})
        ->AddTrack(PoseTrack{"Model/Body", PoseKind::Swing, roll, 6.f, 2.f})
        ->AddTrack(PoseTrack{"Model/Body", PoseKind::Bob, up, 0.1f, 4.f});
    anim->AddClip("idle", 2.f, engine::WrapMode::Loop)
        ->AddTrack(PoseTrack{"Model/Body", PoseKind::Bob, up, 0.06f, 1.f})
        ->AddTrack(PoseTrack{"Model/Body/Head", PoseKind::Swing, roll, 8.f, 1.f});
    anim->AddClip("attack", 0.5f, engine::WrapMode::Loop)
        ->AddTrack(PoseTrack{"Model", PoseKind::Squash, up, 0.12f, 1.f})
        ->AddTrack(PoseTrack{"Model/Body/ArmL", PoseKind::Swing, pitch, 40.f, 1.f})
        ->AddTrack(PoseTrack{"Model/Body/ArmR", PoseKind::Swing, pitch, 40.f, 1.f});
    anim->AddClip("skill", 0.8f, engine::WrapMode::Loop)
        ->AddTrack(PoseTrack{"Model/Body", PoseKind::Swing, pitch, -14.f, 1.f})
        ->AddTrack(PoseTrack{"Model/Body/ArmL", PoseKind::Swing, roll, 30.f, 2.f})
        ->AddTrack(PoseTrack{"Model/Body/ArmR", PoseKind::Swing, roll, -30.f, 2.f});
    anim->AddClip("damage", 0.6f, engine::WrapMode::Loop)
        ->AddTrack(PoseTrack{"Model/Body", PoseKind::Swing, pitch, -22.f, 2.f})
        ->AddTrack(PoseTrack{"Model", PoseKind::Squash, up, 0.15f, 2.f});
    // The one clip that does not loop: it holds its last pose, so the boss stays tipped over
    // instead of standing up and falling again.
    anim->AddClip("die", 1.5f, engine::WrapMode::ClampForever)
        ->AddTrack(PoseTrack{"Model", PoseKind::Tilt, pitch, -88.f, 1.f});
    auto* animator = root.AddComponent<engine::Animator>();
    // Each rule links a flag to a clip added above, so the clip names have to agree. Idle needs no
    // rule, being the default.
    animator->AddRule("isDie", "die");
    animator->AddRule("isDamage", "damage");
    animator->AddRule("isSkill", "skill");
    animator->AddRule("isAttack", "attack");
    animator->AddRule("isWalk", "walk");
    animator->SetDefaultClip("idle");
}

// A launcher on the right shoulder that turns toward the player, with a flash at its muzzle.
Shooter* Launcher(Transform& root, const BossLook& k, const char* name, std::string_view projectile,
                  const Vector3& at, std::vector<float> angles, int shots, float cycle) {
    GameObject* go = Joint(root, name, at);
    auto* shooter = go->AddComponent<Shooter>();
    shooter->projectileName = std::string(projectile);
    // Room for every angle of every shot plus two spare: the cannon's three angles and three shots
    // give 11, the disc launcher's five angles and one shot give 7. It has to be worked out before
    // the next line moves the angles away, after which their count can no longer be relied on.
    shooter->preLoadProjectileCount = static_cast<int>(angles.size()) * shots + 2;
    shooter->shotAngles = std::move(angles);
    shooter->shotCount = shots;
    shooter->shotCycle = cycle;
    shooter->rotationSpeed = 6.f;
    Transform& t = go->transform();
    // Turned 90 degrees about x so that the cylinder's length runs along the launcher's forward
    // axis. The tip and the flash are placed further along that same axis, so all three turn
    // together with the launcher.
    Part(t, "Barrel", PrimitiveType::Cylinder, Color::Hex(0x2e2e33), {0.f, 0.f, 0.5f}, {0.32f, 0.55f, 0.32f},
         {90.f, 0.f, 0.f});
    Glowing(t, "Tip", PrimitiveType::Sphere, k.glow, {0.f, 0.f, 1.05f}, Vector3{0.3f});
    auto* flash = go->AddComponent<MuzzleFlash>();
    flash->shooter = shooter;
    flash->flash = Burst(t, "Flash", {0.f, 0.f, 1.2f}, k.glow, Color::Hex(0xfffbe0), 14, 6.f, 0.7f, 0.2f);
    return shooter;
}

// Launchers are children of the unscaled root, so their offsets are multiplied by the boss's
// scale: for boss 11, at 2.3, the cannon sits 1.84 to the side and 4.37 up. The launcher's own
// parts keep one size on each boss. Bosses 12 and 14 get no launcher, which leaves their list
// empty.
void Shooters(GameObject& root, EnemyBoss& boss, const BossLook& k) {
    Transform& t = root.transform();
    const float s = k.scale;
    switch (k.id) {
        case 11:
            boss._shooter.emplace_back(Launcher(t, k, "Cannon", kStraightShot, {0.8f * s, 1.9f * s, 0.f},
                                                {-20.f, 0.f, 20.f}, 3, 0.35f));
            break;
        case 13:
            boss._shooter.emplace_back(
                Launcher(t, k, "Tube", kHomingShot, {0.7f * s, 1.6f * s, 0.f}, {0.f}, 2, 0.6f));
            break;
        case 15:
            // The order of these two calls decides the positions in the list: the disc launcher is
            // first and the gun second. Code that picks a shooter by index depends on it.
            boss._shooter.emplace_back(Launcher(t, k, "Disc", kBouncingShot, {0.75f * s, 1.7f * s, 0.f},
                                                {-40.f, -20.f, 0.f, 20.f, 40.f}, 1, 0.f));
            boss._shooter.emplace_back(
                Launcher(t, k, "Gun", kStraightShot, {-0.75f * s, 1.7f * s, 0.f}, {-8.f, 8.f}, 4, 0.25f));
            break;
        default:
            break;
    }
}

// Four skill effects: 0 and 1 go with the two skills, 2 is a wind-up (boss 4's burst starts
// with it), 3 is the hurt.
void SkillEffects(GameObject& root, EnemyBoss& boss, const BossLook& k) {
    Transform& t = root.transform();
    const float s = k.scale;
    ParticleSystem* fx0 = nullptr;
    ParticleSystem* fx1 = nullptr;
    ParticleSystem* fx2 = Ring(t, "FxWindUp", k.glow, 1.f);
    // Every branch, the default included, sets both fx0 and fx1, so the null starting values never
    // reach the list. A new case must set both as well.
    switch (k.id) {
        case 12:
            fx0 = Flame(t, "FxBooster", {0.f, 1.8f * s, -0.6f * s}, Color::Hex(0x7dff6a), 3.f);
            fx1 = Ring(t, "FxSummon", Color::Hex(0xb37dff), 1.f);
            break;
        case 14:
            fx0 = Ring(t, "FxRoar", k.glow, 1.f);
            fx1 = Flame(t, "FxBurst", {0.f, 1.2f * s, -0.5f * s}, Color::Hex(0x4ad8ff), 2.5f);
            break;
        default:
            fx0 = Ring(t, "FxSkill0", k.glow, 0.6f);
            fx1 = Ring(t, "FxSkill1", k.glow, 0.6f);
            break;
    }
    ParticleSystem* hurt = Burst(t, "FxHurt", {0.f, 1.5f * s, 0.f}, Color::Hex(0xff3b3b),
                                 Color::Hex(0xffd0d0), 26, 8.f, 0.8f, 0.8f);
    // The position in this list is the effect's number, so the order here has to stay as described
    // above the function.
    for (ParticleSystem* fx : {fx0, fx1, fx2, hurt}) {
        boss._fxSkill.emplace_back(fx);
    }
}

// Placed on the root so that the body's clips do not squash or tilt it, with the scale applied by
// hand. For boss 15, at 2.6, the centre is 3.12 up and the shell's size is 8.32.
GameObject* ShieldBubble(Transform& root, const BossLook& k) {
    GameObject* bubble = Joint(root, "Shield", {0.f, 1.2f * k.scale, 0.f});
    GameObject* shell = Part(bubble->transform(), "Shell", PrimitiveType::Sphere, Color::Hex(0x7fdcff, 0.35f),
                             Vector3{0.f}, Vector3{3.2f * k.scale});
    shell->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    // Starts hidden. Switching off the joint hides the shell below it too, so the shield is shown
    // and hidden through this one object.
    bubble->SetActive(false);
    return bubble;
}

// The boss's light: a pale cone on the ground ahead of it and a trigger of the same reach. A car
// that drives into it has its fever button blocked for a while.
GameObject* Flashlight(Transform& root, const BossLook& k) {
    // These three lengths are not multiplied by the boss's scale, so each boss's light reaches
    // equally far: from 1.5 to 12.5 ahead of the root. Only the lamp's place follows the scale, to
    // stay on the figure.
    constexpr float kFrom = 1.5f;    // starts at the boss's front
    constexpr float kLength = 11.f;  // reach ahead of that
    constexpr float kWidth = 7.f;    // across at the far end
    GameObject* light = Joint(root, "Flashlight", Vector3{0.f});
    light->SetTag("ENEMY_FLASHLIGHT");
    light->SetLayer(engine::layers::kIgnoreRaycast);
    // A cone laid flat, its tip at the boss: from above a fan of light.
    Glowing(light->transform(), "Beam", PrimitiveType::Cone, Color::Hex(0xfff4b0, 0.3f),
            {0.f, 0.04f, kFrom + kLength * 0.5f}, {kWidth, kLength, 0.02f}, {-90.f, 0.f, 0.f});
    Glowing(light->transform(), "Lamp", PrimitiveType::Sphere, Color::Hex(0xfff8d0),
            {0.f, 1.2f * k.scale, 0.45f * k.scale}, Vector3{0.35f});
    auto* trigger = light->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    // The fan's middle two thirds across: its thin tip near the boss is left to the boss itself.
    trigger->SetSize({kWidth * 0.6f, 2.f, kLength});
    // The centre lies 7 ahead with a length of 11, so the trigger covers the same 1.5 to 12.5 as
    // the beam. Its width is 4.2 of the beam's 7, and it stands from 0 to 2 in height. Change the
    // beam through the constants and both stay matched.
    trigger->SetCenter({0.f, 1.f, kFrom + kLength * 0.5f});
    return light;
}

void BuildBoss(GameObject& root, const BossLook& k) {
    root.SetTag("ENEMYBOSS");
    // The scale goes on this node and not on the root, so the collider, launchers and effects
    // below have to account for it themselves.
    Transform& model = Joint(root.transform(), "Model", Vector3{0.f})->transform();
    model.SetLocalScale(Vector3{k.scale});
    // A ring on the ground in the boss's colour: it reads from above even in a crowd.
    Glowing(model, "Aura", PrimitiveType::Cylinder, k.glow.WithAlpha(0.5f), {0.f, 0.02f, 0.f},
            {2.2f, 0.01f, 2.2f});
    // One factor for the build: 1.5 for boss 15, 0.9 for boss 14 and 1.2 for the others. Torso,
    // legs, arms and the capsule's radius share it, so the collider follows the visible bulk.
    const float width = k.id == 15 ? 1.5f : k.id == 14 ? 0.9f : 1.2f;
    Legs(model, k, width);
    // The joint is at the same height as the hips, so the lean tips the upper body over the legs.
    // Boss 14 leans 25 degrees, the others 8.
    GameObject* body = Joint(model, "Body", {0.f, 0.95f, 0.f}, {k.id == 14 ? 25.f : 8.f, 0.f, 0.f});
    Transform& b = body->transform();
    Part(b, "Torso", PrimitiveType::Box, k.body, {0.f, 0.5f, 0.f}, {0.95f * width, 1.0f, 0.6f});
    Head(b, k, 1.05f);
    Arms(b, k, width, k.id == 11 ? -40.f : -70.f);
    Details(model, b, k);
    Clips(root);

    auto* rb = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: forces and collisions do not push the boss, so its movement
    // has to come from code.
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.6f * width * k.scale);
    capsule->SetHeight(2.2f * k.scale);
    // Half the height plus 0.15, which keeps the capsule's lower end 0.15 above the root's origin
    // at any scale. Boss 15 gets a height of 5.72 and a centre at 3.01, for example.
    capsule->SetCenter({0.f, 0.15f + 1.1f * k.scale, 0.f});

    auto* boss = root.AddComponent<EnemyBoss>();
    boss->id = k.id;
    boss->maxSpawnZom = k.maxSpawnZom;
    // Each name here is a clip added in Clips; rename them together.
    boss->aniClips = {"idle", "skill", "damage", "die"};
    boss->aniStates = {"idle", "walk", "damage", "die", "", "attack", "skill"};
    boss->sfxOnState.bossshow = std::string(sounds::kBossShow);
    boss->_projectileDeliverty.distance = 30.f;
    if (k.id == 13) {
        boss->expProjectileName = std::string(kTimeBomb);
    }
    // These calls need the component to exist already, as they append to its shooter and effect
    // lists.
    Shooters(root, *boss, k);
    SkillEffects(root, *boss, k);
    boss->shieldBubble = ShieldBubble(root.transform(), k);
    boss->flashlight = Flashlight(root.transform(), k);
}

}  // namespace

void RegisterBossTemplates() {
    const std::string folder = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_ENEMY);
    for (const BossLook& look : kBosses) {
        // The builder keeps a reference to its table row, not a copy. That holds because kBosses
        // lives for the whole program; rows from a local table would be gone by the time a boss is
        // built later.
        engine::Resources::Register(folder + look.name, [&look](GameObject& root) { BuildBoss(root, look); });
    }
}

}  // namespace game::content
