/*
 * Turns each row of the vehicle table into a template: RegisterPlayerTemplates stores one builder
 * per row, and BuildVehicle runs later on the root object of each new instance. It adds the
 * physics, then the body, wheels, driver and outfit under a "Model" node, then the clips, and last
 * the Player component. The order matters, because the clips look for parts of the finished body
 * and the Player is handed objects made before it. Clip tracks find their parts by path from the
 * root, so node names and track targets must agree.
 */
#include "game/content/PlayerVehicles.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "game/actors/player/Player.h"
#include "game/content/PlayerEffects.h"
#include "game/content/SoundCatalog.h"
#include "game/content/VehicleBodies.h"
#include "game/content/VehicleParts.h"

namespace game::content {
namespace {

using engine::GameObject;
using engine::PoseKind;
using engine::PoseTrack;
using engine::Vector3;

// Wheels names its nodes from this list and WheelSpin builds its track paths from it, which keeps
// the two in step.
constexpr const char* kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// A car on flat ground: it never tips over (its rotation is the steering's alone), an
// explosion throws it and gravity brings it down.
void Physics(GameObject& root, const VehicleSpec& s) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(1.f);
    body->SetDrag(0.5f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(s.size);
    // Raised by half the height so that the bottom face lies at the root's y = 0; a height of 1.4
    // puts the centre at 0.7.
    box->SetCenter({0.f, s.size.y * 0.5f, 0.f});
}

void Wheels(engine::Transform* model, const VehicleSpec& s) {
    const float y = s.wheelDiameter * 0.5f;
    // Entry i belongs to kWheels[i]: left before right, front before rear, with left on negative
    // x.
    const Vector3 at[] = {{-s.track, y, s.axleFront},
                          {s.track, y, s.axleFront},
                          {-s.track, y, s.axleRear},
                          {s.track, y, s.axleRear}};
    for (int i = 0; i < 4; ++i) {
        parts::Wheel(model, kWheels[i], at[i], s.wheelDiameter, s.wheelWidth, s.hub);
    }
}

void AddSpin(engine::AnimationState& clip, const char* target, float cycles) {
    clip.AddTrack(PoseTrack{target, PoseKind::Spin, {0.f, 1.f, 0.f}, 0.f, cycles});
}

void WheelSpin(engine::AnimationState& clip, float cycles) {
    for (const char* w : kWheels) {
        AddSpin(clip, ("Model/" + std::string(w) + "/Tyre").c_str(), cycles);
    }
}

// The body's parts that turn on their own (the buggy's fan, the jeep's radar).
void Gadgets(engine::AnimationState& clip, GameObject& root, float cycles) {
    // Only parts that this body has get a track, so the body must be built first. The search goes
    // to any depth, but the track's path expects the part directly under Model.
    if (root.transform().FindDeep("Fan")) {
        // The fan gets twice the cycles passed in, 2 for idle and 4 for drive and fever, while the
        // radar keeps 0.5 in all three clips.
        clip.AddTrack(PoseTrack{"Model/Fan", PoseKind::Spin, {0.f, 0.f, 1.f}, 0.f, cycles * 2.f});
    }
    if (root.transform().FindDeep("Radar")) {
        clip.AddTrack(PoseTrack{"Model/Radar", PoseKind::Spin, {0.f, 1.f, 0.f}, 0.f, 0.5f});
    }
}

void Animations(GameObject& root) {
    auto* anim = root.AddComponent<engine::Animation>();
    engine::AnimationState* idle = anim->AddClip("idle", 2.f, engine::WrapMode::Loop);
    idle->AddTrack(PoseTrack{"Model", PoseKind::Bob, {0.f, 1.f, 0.f}, 0.02f, 6.f});
    Gadgets(*idle, root, 1.f);
    engine::AnimationState* drive = anim->AddClip("drive", 1.f, engine::WrapMode::Loop);
    WheelSpin(*drive, 4.f);
    drive->AddTrack(PoseTrack{"Model", PoseKind::Bob, {0.f, 1.f, 0.f}, 0.035f, 5.f});
    drive->AddTrack(PoseTrack{"Model/Driver", PoseKind::Swing, {0.f, 0.f, 1.f}, 3.f, 1.f});
    Gadgets(*drive, root, 2.f);
    engine::AnimationState* fever = anim->AddClip("fever", 0.5f, engine::WrapMode::Loop);
    WheelSpin(*fever, 4.f);
    fever->AddTrack(PoseTrack{"Model", PoseKind::Bob, {0.f, 1.f, 0.f}, 0.09f, 3.f});
    fever->AddTrack(PoseTrack{"Model", PoseKind::Swing, {1.f, 0.f, 0.f}, 2.5f, 1.f});
    Gadgets(*fever, root, 2.f);
    engine::AnimationState* damage = anim->AddClip("damage", 0.25f, engine::WrapMode::Loop);
    damage->AddTrack(PoseTrack{"Model", PoseKind::Swing, {0.f, 0.f, 1.f}, 9.f, 1.f});
    damage->AddTrack(PoseTrack{"Model", PoseKind::Squash, {0.f, 1.f, 0.f}, 0.08f, 1.f});
    // The one clip that does not loop: it holds its last pose, so a dead vehicle stays tilted
    // instead of springing upright.
    engine::AnimationState* die = anim->AddClip("die", 0.8f, engine::WrapMode::ClampForever);
    die->AddTrack(PoseTrack{"Model", PoseKind::Tilt, {0.f, 0.f, 1.f}, 24.f, 1.f});
    die->AddTrack(PoseTrack{"Model/Driver", PoseKind::Tilt, {1.f, 0.f, 0.f}, 35.f, 1.f});
    anim->SetClip("idle");

    // Each rule ties a flag to a clip added above, so renaming a clip means changing its rule and
    // the Player's aniClips too. isEscape has no clip of its own and reuses idle.
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddRule("isDie", "die");
    animator->AddRule("isDamage", "damage");
    animator->AddRule("isEscape", "idle");
    animator->AddRule("isFever", "fever");
    animator->AddRule("isRun", "drive");
    animator->SetDefaultClip("idle");
}

void PlayerComponent(GameObject& root, const VehicleSpec& s, GameObject& outfit) {
    // The front is at positive z, so the rear is negative: a length of 4 gives -2, and the smoke
    // sits just behind it at -2.1.
    const float rear = -s.size.z * 0.5f;
    GameObject* smoke = MoveSmoke(&root.transform(), {s.size.x * 0.28f, 0.45f, rear - 0.1f});
    // Just behind the rear wheels: with the axle at -1.2 and a diameter of 0.7, z is -1.2 - 0.28 =
    // -1.48.
    GameObject* dust = WheelDust(&root.transform(), {-s.track, 0.15f, s.axleRear - s.wheelDiameter * 0.4f},
                                 {s.track, 0.15f, s.axleRear - s.wheelDiameter * 0.4f});
    GameObject* trail = FeverTrail(&root.transform(), {0.f, 0.7f, rear}, s.size.x);

    auto* player = root.AddComponent<Player>();
    player->playerOutfit = {&outfit};
    player->playerSmokeLit = smoke;
    player->footDust = dust;
    player->playerTrail = trail;
    player->sfxOnState.damage = std::string(sounds::kPlayerDamage);
    player->fxOnBuff.invincibility.name = std::string(kFxPlayerShield);
    player->fxOnBuff.magnetic.name = std::string(kFxPlayerMagnet);
    player->fxOnBuff.electronic.name = std::string(kFxPlayerShock);
    player->buffActPosition = {0.f, s.size.y * 0.5f, 0.f};
    // The list is positional, with idle filling two of its six places. It must be complete before
    // the next line copies it into aniStates.
    player->aniClips = {"idle", "drive", "damage", "die", "idle", "fever"};
    player->aniStates = player->aniClips;
}

void BuildVehicle(GameObject& root, const VehicleSpec& s) {
    root.SetTag("Player");
    Physics(root, s);
    // The body, wheels and driver hang from this node and not from the root, so the clips can bob
    // and tilt them without moving the rigidbody and collider.
    GameObject* model = parts::Node(&root.transform(), "Model", Vector3(0.f));
    s.body(&model->transform());
    Wheels(&model->transform(), s);
    GameObject* head = parts::Driver(&model->transform(), s.seat, s.skin, s.shirt, s.hair);
    GameObject* outfit = parts::Node(&head->transform(), "Outfit", Vector3(0.f));
    s.outfit(&outfit->transform());
    Animations(root);
    PlayerComponent(root, s, *outfit);
}

}  // namespace

// The list is filled on the first call and kept until the program ends. Its entries are views, so
// the text behind the specs must stay alive and unchanged.
const std::vector<std::string_view>& VehiclePlayNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const VehicleSpec& s : VehicleSpecs()) {
            out.emplace_back(s.playName);
        }
        return out;
    }();
    return names;
}

void RegisterPlayerTemplates() {
    RegisterPlayerEffects();
    for (const VehicleSpec& s : VehicleSpecs()) {
        // The builder runs long after this loop and holds a reference to the row, so the rows of
        // VehicleSpecs must stay where they are.
        engine::Resources::Register("Players/" + std::string(s.playName),
                                    [&s](GameObject& root) { BuildVehicle(root, s); });
    }
}

}  // namespace game::content
