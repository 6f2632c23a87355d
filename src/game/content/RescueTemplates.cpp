/*
 * Registers the templates of the rescue part of the game: a container, up to ten bodies to put
 * inside it, and the exit. The container has the physics, the ground marker, the signs and the
 * FindMe component, while a body has only its model and animation. Whoever instantiates them joins
 * the two. Bodies take their colours and outfits from the vehicle specs, so the order of that
 * table decides which number shows which character.
 */
#include "game/content/RescueTemplates.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/rescue/Exit.h"
#include "game/actors/rescue/FindMe.h"
#include "game/content/SignFacingCamera.h"
#include "game/content/VehicleBodies.h"
#include "game/content/VehicleParts.h"
#include "game/core/GlobalDefines.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PoseKind;
using engine::PoseTrack;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using parts::Node;
using parts::Part;

// People are drawn a little larger than life, as the zombies are, so they read from the camera.
constexpr float kShowScale = 1.25f;

// Bright trousers for each of the ten, so no one is dressed in a zombie's drab.
const Color kTrousers[] = {Color::Hex(0x2d5fb3), Color::Hex(0xff7f2a), Color::Hex(0x1f8f6a),
                           Color::Hex(0xd6336c), Color::Hex(0x5c4bd1), Color::Hex(0x2d5fb3),
                           Color::Hex(0xffb400), Color::Hex(0x00a3c4), Color::Hex(0xc2185b),
                           Color::Hex(0x43a047)};

GameObject* Glow(Transform* parent, const char* name, PrimitiveType shape, const Color& color,
                 const Vector3& pos, const Vector3& scale, const Vector3& euler = Vector3(0.f)) {
    GameObject* go = Part(parent, name, shape, color, pos, scale, euler, false);
    // Unlit, so markers, signs and lamps keep their colour in any lighting.
    go->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return go;
}

// ---- the body: one of the characters on foot --------------------------------------------

void Leg(Transform* model, const Color& trousers, float side) {
    // The node sits at the hip and the shin and shoe hang below it, so swinging the node turns the
    // whole leg about the hip. The run clip finds it by the name chosen here.
    Transform* leg = &Node(model, side < 0 ? "LegL" : "LegR", {side * 0.15f, 0.8f, 0.f})->transform();
    Part(leg, "Shin", PrimitiveType::Capsule, trousers, {0.f, -0.4f, 0.f}, {0.24f, 0.38f, 0.24f});
    Part(leg, "Shoe", PrimitiveType::Box, Color::Hex(0xf4f4f4), {0.f, -0.78f, 0.07f}, {0.26f, 0.13f, 0.4f});
}

void Arm(Transform* body, const VehicleSpec& s, float side, float raise) {
    // The node is the shoulder, and multiplying the angle by side turns both arms outward. A raise
    // of 12 lets the arm hang slightly away from the body, while 150 points it up and out.
    Transform* arm =
        &Node(body, side < 0 ? "ArmL" : "ArmR", {side * 0.34f, 0.62f, 0.f}, {0.f, 0.f, side * raise})
             ->transform();
    Part(arm, "Sleeve", PrimitiveType::Capsule, s.shirt, {0.f, -0.27f, 0.f}, {0.17f, 0.27f, 0.17f});
    Part(arm, "Hand", PrimitiveType::Sphere, s.skin, {0.f, -0.6f, 0.f}, Vector3(0.19f));
}

void Person(GameObject& root, const VehicleSpec& s, const Color& trousers) {
    Transform* model = &Node(&root.transform(), "Model", Vector3(0.f))->transform();
    // Scaling Model and not the root enlarges the person about the ground point and leaves the
    // root's own scale alone.
    model->SetLocalScale(Vector3(kShowScale));
    Leg(model, trousers, -1.f);
    Leg(model, trousers, 1.f);
    // Starts at hip height, where the legs begin. Torso, head and arms are its children, so a bob
    // of Body carries them along while the feet stay put.
    Transform* body = &Node(model, "Body", {0.f, 0.8f, 0.f})->transform();
    Part(body, "Torso", PrimitiveType::Capsule, s.shirt, {0.f, 0.34f, 0.f}, {0.56f, 0.34f, 0.38f});
    Part(body, "Belt", PrimitiveType::Cylinder, Color::Hex(0x3a2a1a), {0.f, 0.06f, 0.f},
         {0.5f, 0.04f, 0.36f});
    GameObject* head =
        Part(body, "Head", PrimitiveType::Sphere, s.skin, {0.f, 0.92f, 0.f}, {0.44f, 0.46f, 0.44f});
    // Hair, smile and eyes are children of a scaled sphere, so their numbers are fractions of the
    // head: a width of 1.04 is 1.04 * 0.44 = 0.46, just wider than the head, and the smile at z =
    // 0.47 lies near the surface at 0.5.
    Part(&head->transform(), "Hair", PrimitiveType::Sphere, s.hair, {0.f, 0.18f, -0.08f}, {1.04f, 0.7f, 1.f},
         Vector3(0.f), false);
    Part(&head->transform(), "Smile", PrimitiveType::Box, Color::Hex(0x5a2a20), {0.f, -0.2f, 0.47f},
         {0.34f, 0.07f, 0.05f}, Vector3(0.f), false);
    for (float x : {-0.2f, 0.2f}) {
        Part(&head->transform(), "Eye", PrimitiveType::Sphere, Color::Hex(0x1d1d1d), {x, 0.04f, 0.44f},
             Vector3(0.13f), Vector3(0.f), false);
    }
    // A spec may come without an outfit, and calling an empty one would fail.
    if (s.outfit) {
        s.outfit(&head->transform());
    }
    // The left arm hangs, the right one is up and waving.
    Arm(body, s, -1.f, 12.f);
    Arm(body, s, 1.f, 150.f);
}

// The phase is a share of a cycle. In the run clip LegR has 0.5, so it is back while LegL is
// forward, and ArmL has 0.5 too, so it swings against the leg on its own side.
PoseTrack Track(const char* target, PoseKind kind, const Vector3& axis, float amplitude, float cycles,
                float phase = 0.f) {
    return PoseTrack{target, kind, axis, amplitude, cycles, phase};
}

// Track targets are paths from the root and must match the node names made in Person, Leg and Arm.
// In the run clip the right arm rolls and does not pitch, since it is modelled raised.
void Clips(GameObject& root) {
    const Vector3 pitch{1.f, 0.f, 0.f};
    const Vector3 roll{0.f, 0.f, 1.f};
    const Vector3 up{0.f, 1.f, 0.f};
    auto* anim = root.AddComponent<engine::Animation>();
    // Waving for help: the raised arm sweeps to and fro, the body bounces on its toes.
    anim->AddClip("wave", 1.2f, engine::WrapMode::Loop)
        ->AddTrack(Track("Model/Body/ArmR", PoseKind::Swing, roll, 30.f, 3.f))
        ->AddTrack(Track("Model/Body/ArmL", PoseKind::Swing, roll, 10.f, 1.f))
        ->AddTrack(Track("Model/Body", PoseKind::Bob, up, 0.06f, 3.f))
        ->AddTrack(Track("Model/Body/Head", PoseKind::Swing, roll, 8.f, 1.f, 0.25f));
    // Running away: long strides and pumping arms.
    anim->AddClip("run", 0.4f, engine::WrapMode::Loop)
        ->AddTrack(Track("Model/LegL", PoseKind::Swing, pitch, 45.f, 1.f))
        ->AddTrack(Track("Model/LegR", PoseKind::Swing, pitch, 45.f, 1.f, 0.5f))
        ->AddTrack(Track("Model/Body/ArmL", PoseKind::Swing, pitch, 50.f, 1.f, 0.5f))
        ->AddTrack(Track("Model/Body/ArmR", PoseKind::Swing, roll, 25.f, 2.f))
        ->AddTrack(Track("Model/Body", PoseKind::Bob, up, 0.1f, 2.f));
    auto* animator = root.AddComponent<engine::Animator>();
    // One flag decides between the two clips: the person waves until isEscape is set, then runs.
    animator->AddRule("isEscape", "run");
    animator->SetDefaultClip("wave");
}

void BuildBody(GameObject& root, const VehicleSpec& s, const Color& trousers) {
    Person(root, s, trousers);
    Clips(root);
}

// ---- the container: collider, marker and bubbles -----------------------------------------

// A sign above the head, square to the camera, with a mark on it.
GameObject* Sign(Transform* parent, const char* name, const Color& board) {
    // High enough to clear the person: the bare head ends at (0.8 + 0.92 + 0.23) * 1.25 = 2.44,
    // and the tip of the tail hangs down to about 3.45 - 0.58 - 0.21 = 2.66.
    GameObject* sign = Node(parent, name, {0.f, 3.45f, 0.f});
    sign->AddComponent<SignFacingCamera>();
    Transform* t = &sign->transform();
    Glow(t, "Board", PrimitiveType::Box, board, Vector3(0.f), {1.1f, 1.1f, 0.14f});
    // A square turned onto its corner and centred near the board's lower edge at -0.55, so only
    // its lower half shows, as the point of a speech bubble.
    Glow(t, "Tail", PrimitiveType::Box, board, {0.f, -0.58f, 0.f}, {0.3f, 0.3f, 0.14f}, {0.f, 0.f, 45.f});
    return sign;
}

void HelpMark(GameObject* sign, const Color& mark) {
    // One copy for each face. The board is 0.14 thick, so its faces are at 0.07 either way; a mark
    // 0.04 thick centred at 0.09 starts right on the face. Bar and dot together form an
    // exclamation mark.
    for (float z : {-0.09f, 0.09f}) {
        Glow(&sign->transform(), "Bar", PrimitiveType::Box, mark, {0.f, 0.12f, z}, {0.2f, 0.55f, 0.04f});
        Glow(&sign->transform(), "Dot", PrimitiveType::Box, mark, {0.f, -0.34f, z}, {0.2f, 0.18f, 0.04f});
    }
}

void HeartMark(GameObject* sign, const Color& mark) {
    for (float z : {-0.09f, 0.09f}) {
        Transform* t = &sign->transform();
        // Two flattened spheres side by side and a square on its corner below them make up the
        // heart.
        Glow(t, "Lobe", PrimitiveType::Sphere, mark, {-0.15f, 0.1f, z}, {0.38f, 0.38f, 0.05f});
        Glow(t, "Lobe", PrimitiveType::Sphere, mark, {0.15f, 0.1f, z}, {0.38f, 0.38f, 0.05f});
        Glow(t, "Point", PrimitiveType::Box, mark, {0.f, -0.07f, z}, {0.36f, 0.36f, 0.05f}, {0.f, 0.f, 45.f});
    }
}

void Marker(GameObject& root, FindMe& fm) {
    GameObject* marker = Node(&root.transform(), "Shadow", Vector3(0.f));
    Transform* t = &marker->transform();
    Glow(t, "Ring", PrimitiveType::Cylinder, Color::Hex(0xffd21f, 0.8f), {0.f, 0.03f, 0.f},
         {2.8f, 0.01f, 2.8f});
    // Smaller than the ring and 0.015 higher: the ring shows as a rim (2.8 - 2.1) / 2 = 0.35 wide,
    // and the two discs do not flicker in a shared plane.
    Part(t, "Blob", PrimitiveType::Cylinder, Color::Hex(0x1b1b1b, 0.55f), {0.f, 0.045f, 0.f},
         {2.1f, 0.01f, 2.1f}, Vector3(0.f), false);
    fm.findmeShadow = marker;
}

void Bubbles(GameObject& root, FindMe& fm) {
    Transform* t = &root.transform();
    GameObject* helpEn = Sign(t, "HelpEnglish", Color::Hex(0xffffff));
    HelpMark(helpEn, Color::Hex(0xe53935));
    GameObject* helpJp = Sign(t, "HelpJapanese", Color::Hex(0xffe14d));
    HelpMark(helpJp, Color::Hex(0xd32f2f));
    GameObject* thankEn = Sign(t, "ThankEnglish", Color::Hex(0xffffff));
    HeartMark(thankEn, Color::Hex(0xff4f8b));
    GameObject* thankJp = Sign(t, "ThankJapanese", Color::Hex(0xffe14d));
    HeartMark(thankJp, Color::Hex(0xff4f8b));
    // All four signs stand at the same spot, so they start hidden, and the code holding the FindMe
    // pointers turns on the one that fits the state and language.
    for (GameObject* b : {helpEn, helpJp, thankEn, thankJp}) {
        b->SetActive(false);
    }
    fm.helpEffectEnglish = helpEn;
    fm.helpEffectJapanese = helpJp;
    fm.thankEffectEnglish = thankEn;
    fm.thankEffectJapanese = thankJp;
}

void BuildContainer(GameObject& root) {
    root.SetTag("FINDME");
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the waiting human can be touched but is not pushed away or
    // pulled down.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.8f);
    capsule->SetHeight(2.6f);
    // Half of the height, so the capsule runs from the ground to 2.6 and covers the drawn head at
    // 2.44.
    capsule->SetCenter({0.f, 1.3f, 0.f});
    // Added before the marker and signs, because both helpers store their objects in it.
    auto* fm = root.AddComponent<FindMe>();
    Marker(root, *fm);
    Bubbles(root, *fm);
}

// ---- the exit: a lit gate on a green pad, with a beacon ------------------------------------

void Chevron(Transform* pad, float z) {
    // Two mirrored bars form the arrow head. Turned by 40 degrees, half a bar covers 0.75 * cos 40
    // = 0.57 in x, so from a centre at 0.55 the inner ends just meet in the middle.
    for (float side : {-1.f, 1.f}) {
        Glow(pad, "Chevron", PrimitiveType::Box, Color::Hex(0xf5fff7), {side * 0.55f, 0.1f, z},
             {1.5f, 0.05f, 0.32f}, {0.f, side * 40.f, 0.f});
    }
}

void BuildExit(GameObject& root) {
    root.SetTag("EXIT");
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* box = root.AddComponent<engine::BoxCollider>();
    // Smaller than the 5.4 pad and the 6.4 base, so a vehicle is already over the green when it
    // touches the box. The box stands on the ground and is 2 high.
    box->SetSize({5.f, 2.f, 5.f});
    box->SetCenter({0.f, 1.f, 0.f});
    root.AddComponent<Exit>();

    Transform* t = &root.transform();
    Part(t, "Base", PrimitiveType::Box, Color::Hex(0x1d3b2a), {0.f, 0.05f, 0.f}, {6.4f, 0.1f, 6.4f});
    Transform* pad =
        &Glow(t, "Pad", PrimitiveType::Box, Color::Hex(0x25d366), {0.f, 0.09f, 0.f}, {5.4f, 0.06f, 5.4f})
             ->transform();
    pad->SetLocalScale({5.4f, 0.06f, 5.4f});
    // The chevrons hang from this unscaled node and not from the pad, whose uneven scale would
    // flatten and stretch them.
    Transform* marks = &Node(t, "Marks", {0.f, 0.1f, 0.f})->transform();
    for (float z : {-1.4f, 0.f, 1.4f}) {
        Chevron(marks, z);
    }
    // The gate across the far side: two posts and a lit beam.
    for (float x : {-2.9f, 2.9f}) {
        Part(t, "Post", PrimitiveType::Box, Color::Hex(0x37474f), {x, 1.9f, 2.6f}, {0.5f, 3.8f, 0.5f});
        Glow(t, "Lamp", PrimitiveType::Sphere, Color::Hex(0x7dffa6), {x, 4.0f, 2.6f}, Vector3(0.6f));
    }
    // As wide as the gate from outside to outside: the posts end at 2.9 + 0.25 = 3.15 on each
    // side, which makes 6.3.
    Part(t, "Beam", PrimitiveType::Box, Color::Hex(0x37474f), {0.f, 3.7f, 2.6f}, {6.3f, 0.6f, 0.5f});
    // The beam's near face is at 2.6 - 0.25 = 2.35; a sign 0.06 thick centred at 2.32 lies flat
    // against it.
    Glow(t, "Sign", PrimitiveType::Box, Color::Hex(0x2ee66b), {0.f, 3.7f, 2.32f}, {4.2f, 0.42f, 0.06f});
    // A beam of light straight up, seen from afar.
    Glow(t, "Beacon", PrimitiveType::Cylinder, Color::Hex(0x5cff9d, 0.22f), {0.f, 6.f, 0.f},
         {1.1f, 6.f, 1.1f});
    GameObject* sparks = Node(t, "Sparks", {0.f, 0.2f, 0.f});
    auto* ps = sparks->AddComponent<engine::ParticleSystem>();
    ps->maxParticles = 40;
    // At 14 a second and at most 1.8 s of life, about 25 sparks are alive at once, within the cap
    // of 40.
    ps->rateOverTime = 14.f;
    ps->startLifetime = {1.2f, 1.8f};
    ps->startSpeed = {2.f, 4.f};
    ps->startSize = {0.25f, 0.45f};
    ps->startColor = Color::Hex(0x9dffbf, 0.9f);
    ps->startColorAlt = Color::Hex(0xffffff, 0.8f);
    ps->shape = engine::EmitterShape::Cone;
    // A narrow cone over a wide base keeps the sparks rising as a column above the pad.
    ps->shapeAngle = 8.f;
    ps->shapeRadius = 1.8f;
    ps->additive = true;
    ps->simulationSpace = engine::ParticleSpace::World;
    // Only alpha changes, from full to zero, so each spark keeps its start colour and fades out.
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
}

}  // namespace

void RegisterRescueTemplates() {
    const std::string humans = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_HUMAN);
    engine::Resources::Register(humans + "FindMe", BuildContainer);
    const auto& specs = VehicleSpecs();
    // Stops at ten because kTrousers has ten entries and a larger index would read past its end.
    // With fewer specs, fewer bodies are registered.
    for (std::size_t i = 0; i < specs.size() && i < 10; ++i) {
        char name[16];
        // Numbers start at 1 and have two digits: index 0 becomes FindMe01 and index 9 becomes
        // FindMe10. Code that asks for a body has to format its number the same way.
        std::snprintf(name, sizeof name, "FindMe%02zu", i + 1);
        const VehicleSpec* s = &specs[i];
        const Color trousers = kTrousers[i];
        // The builder runs after the loop has ended, so it captures the row pointer and the colour
        // by value; references to these locals would dangle. The row itself is not copied, so the
        // specs must stay in place.
        engine::Resources::Register(humans + name,
                                    [s, trousers](GameObject& root) { BuildBody(root, *s, trousers); });
    }
    engine::Resources::Register(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_EXIT) + "Exitprefab", BuildExit);
}

}  // namespace game::content
