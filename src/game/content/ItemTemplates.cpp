/*
 * Registers the drop items as templates under the DropItems resource path. Each registered lambda
 * runs BuildItem, which adds the trigger, ground ring, model, particle systems and the component
 * of the given Kind, and then sets that kind's pick-up sound. What differs between kinds is passed
 * in as a colour, a model function and a sound. Models are drawn around their own origin with the
 * front towards -Z, and BuildItem lifts, scales and leans them.
 */
#include "game/content/ItemTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/item/ItemKinds.h"
#include "game/content/ModelParts.h"
#include "game/content/SoundCatalog.h"
#include "game/core/UtilFunctions.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Also the height of the touch sphere and of both bursts, so they stay centred on the model when
// this changes.
constexpr float kLift = 1.4f;  // the model floats above the ground ring
// From its centre at 1.4 the sphere reaches the ground in a circle of radius sqrt(4 - 1.96), about
// 1.43.
constexpr float kTouchRadius = 2.f;
constexpr float kModelScale = 1.8f;
constexpr float kLeanBack = 40.f;

// A slow column of sparks over the item, so the field's pick-ups catch the eye from afar.
engine::ParticleSystem* Beacon(Transform& parent, const Color& colour) {
    GameObject* go = Joint(parent, "Idle", {0.f, 0.2f, 0.f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = engine::EmitterShape::Cone;
    ps->shapeAngle = 6.f;
    ps->shapeRadius = 0.8f;
    ps->rateOverTime = 7.f;
    ps->startLifetime = {0.9f, 1.3f};
    ps->startSpeed = {1.6f, 2.4f};
    ps->startSize = {0.2f, 0.35f};
    ps->startColor = colour;
    ps->startColorAlt = Color::White();
    ps->additive = true;
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color::White().WithAlpha(0.f)}});
    ps->simulationSpace = engine::ParticleSpace::World;
    // Seven sparks a second living up to 1.3 seconds make about 9 at once, so 12 is enough.
    ps->maxParticles = 12;
    return ps;
}

// Makes a part ignore the scene's light and show its plain colour, for pieces meant to look lit
// from within. The part must have a MeshRenderer.
void Glow(GameObject* part) {
    part->GetComponent<engine::MeshRenderer>()->material().unlit = true;
}

engine::ParticleSystem* Burst(Transform& parent, const char* name, const Color& a, const Color& b, int count,
                              float speed, bool active) {
    GameObject* go = Joint(parent, name, {0.f, kLift, 0.f});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.45f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, count}};
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = 0.4f;
    ps->startLifetime = {0.3f, 0.55f};
    // Sparks leave at between half and full speed, 3.5 to 7 for the pick-up burst, so they spread
    // into a cloud and not a thin shell.
    ps->startSpeed = {speed * 0.5f, speed};
    ps->startSize = {0.25f, 0.5f};
    ps->startColor = a;
    ps->startColorAlt = b;
    ps->additive = true;
    ps->sizeOverLifeEnd = 0.2f;
    ps->simulationSpace = engine::ParticleSpace::World;
    // The limit equals the burst, so one Play fits whole.
    ps->maxParticles = count;
    go->SetActive(active);
    return ps;
}

// The parts every kind shares; `model` adds the kind's own look under "Body".
template <class Kind>
void BuildItem(GameObject& root, const Color& colour, const std::function<void(Transform&)>& model) {
    root.SetTag("ITEM");
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kTouchRadius);
    sphere->SetCenter({0.f, kLift, 0.f});
    // A trigger reports what enters it without blocking it, so nothing bumps into an item.
    sphere->SetTrigger(true);
    GameObject* body = Joint(root.transform(), "Body", {0.f, 0.f, 0.f});
    const Color dim(colour.r * 0.45f, colour.g * 0.45f, colour.b * 0.45f, 1.f);
    Part(body->transform(), "Ring", PrimitiveType::Cylinder, dim, {0.f, 0.03f, 0.f}, {2.8f, 0.02f, 2.8f});
    Transform& look = Joint(body->transform(), "Model", {0.f, kLift, 0.f})->transform();
    // The scale applies to the child offsets too: a part placed at 0.5 in a model function ends up
    // 0.9 from the model's centre.
    look.SetLocalScale(Vector3{kModelScale});
    // Leant back, so the play camera above and behind sees its face.
    look.SetLocalEulerAngles({kLeanBack, 0.f, 0.f});
    model(look);
    auto* item = root.AddComponent<Kind>();
    // The ring, the model and the beacon hang under this object, while the two bursts hang under
    // the root. Hiding the body therefore takes the item's look away and still lets the pick-up
    // burst show.
    item->ObjectImg = body;
    item->fxOnState.idle = Beacon(*&body->transform(), colour);
    item->fxOnState.appear = Burst(root.transform(), "Appear", colour, Color::White(), 14, 3.f, true);
    // Gold and the bomb switch their pick-up burst on when they play it; the others keep it on.
    const bool switchedOn = !std::is_same_v<Kind, ItemGold> && !std::is_same_v<Kind, ItemBomb>;
    item->fxOnState.pickUp = Burst(root.transform(), "PickUp", colour, Color::White(), 26, 7.f, switchedOn);
}

void Coin(Transform& t) {
    // Turned 90 degrees about X, so the flat side faces front instead of up.
    Part(t, "Coin", PrimitiveType::Cylinder, Color::Hex(0xffcf33), {0.f, 0.f, 0.f}, {1.3f, 0.09f, 1.3f},
         {90.f, 0.f, 0.f});
    // Wider than the coin but thinner and set slightly back, so it shows as a border and leaves
    // the coin's face in front.
    Part(t, "Rim", PrimitiveType::Cylinder, Color::Hex(0xd99a00), {0.f, 0.f, 0.01f}, {1.45f, 0.07f, 1.45f},
         {90.f, 0.f, 0.f});
    Part(t, "Mark", PrimitiveType::Box, Color::Hex(0xb87d00), {0.f, 0.f, -0.08f}, {0.22f, 0.7f, 0.05f});
}

void Heart(Transform& t) {
    const Color red = Color::Hex(0xe8364a);
    Part(t, "Left", PrimitiveType::Sphere, red, {-0.3f, 0.2f, 0.f}, Vector3{0.75f});
    Part(t, "Right", PrimitiveType::Sphere, red, {0.3f, 0.2f, 0.f}, Vector3{0.75f});
    // Turned by 45 degrees, the square stands on a corner, whose lowest point is about 0.15 + 0.53
    // = 0.68 below the centre, and its upper sides run into the two spheres.
    Part(t, "Tip", PrimitiveType::Box, red, {0.f, -0.15f, 0.f}, {0.75f, 0.75f, 0.55f}, {0.f, 0.f, 45.f});
}

void Magnet(Transform& t) {
    const Color red = Color::Hex(0xd62839);
    const Color steel = Color::Hex(0xdfe6ea);
    Part(t, "Bar", PrimitiveType::Box, red, {0.f, 0.35f, 0.f}, {1.2f, 0.35f, 0.35f});
    for (float side : {-1.f, 1.f}) {
        Part(t, "Arm", PrimitiveType::Box, red, {side * 0.42f, -0.05f, 0.f}, {0.35f, 0.65f, 0.35f});
        // Slightly thicker than the arm it overlaps, 0.36 against 0.35, so the steel covers the
        // red without sharing a surface with it.
        Part(t, "Tip", PrimitiveType::Box, steel, {side * 0.42f, -0.5f, 0.f}, {0.36f, 0.3f, 0.36f});
    }
}

void FeverCharge(Transform& t) {
    Part(t, "Cell", PrimitiveType::Cylinder, Color::Hex(0xff8a1f), {0.f, 0.f, 0.f}, {0.75f, 0.5f, 0.75f});
    Part(t, "Cap", PrimitiveType::Cylinder, Color::Hex(0xfff1c2), {0.f, 0.58f, 0.f}, {0.35f, 0.1f, 0.35f});
    // Placed at -0.38, just at the front of the cell, whose radius is about 0.375, so the bolt
    // stands out of its surface.
    Glow(Part(t, "Bolt", PrimitiveType::Box, Color::Hex(0xfff36b), {0.f, 0.f, -0.38f}, {0.18f, 0.7f, 0.05f},
              {0.f, 0.f, 20.f}));
}

void Lightning(Transform& t) {
    const Color bolt = Color::Hex(0x7fe3ff);
    // A zigzag: down to the left, a jog to the right, down to the left again.
    Glow(Part(t, "Upper", PrimitiveType::Box, bolt, {0.02f, 0.36f, 0.f}, {0.24f, 0.8f, 0.2f},
              {0.f, 0.f, -30.f}));
    // Bridges the two slanted bars: the upper one ends near x = -0.18 and the lower one begins
    // near x = 0.3, and this piece spans -0.25 to 0.37.
    Glow(Part(t, "Jog", PrimitiveType::Box, bolt, {0.06f, 0.f, 0.f}, {0.62f, 0.2f, 0.2f}));
    Glow(Part(t, "Lower", PrimitiveType::Box, bolt, {0.1f, -0.36f, 0.f}, {0.24f, 0.8f, 0.2f},
              {0.f, 0.f, -30.f}));
}

void Bomb(Transform& t) {
    Part(t, "Shell", PrimitiveType::Sphere, Color::Hex(0x23262b), {0.f, -0.05f, 0.f}, Vector3{1.1f});
    Part(t, "Fuse", PrimitiveType::Cylinder, Color::Hex(0x8a6d3b), {0.f, 0.6f, 0.f}, {0.12f, 0.15f, 0.12f});
    // Only the spark glows; the shell and fuse take the scene's light.
    Glow(Part(t, "Spark", PrimitiveType::Sphere, Color::Hex(0xff7a1a), {0.f, 0.8f, 0.f}, Vector3{0.25f}));
}

void Cloak(Transform& t) {
    Part(t, "Cape", PrimitiveType::Cone, Color::Hex(0x6a3fb5), {0.f, -0.2f, 0.f}, {1.1f, 0.6f, 1.1f});
    Part(t, "Hood", PrimitiveType::Sphere, Color::Hex(0x4b2a86), {0.f, 0.45f, 0.f}, Vector3{0.55f});
}

template <class Kind>
void Register(const std::string& folder, const char* name, Color colour, void (*model)(Transform&),
              std::string_view sound = {}) {
    // The colour, function pointer and sound view are captured by value, but the view does not own
    // its text, which must outlive the registration.
    engine::Resources::Register(folder + name, [colour, model, sound](GameObject& root) {
        BuildItem<Kind>(root, colour, model);
        // Set after BuildItem, because the component does not exist before it.
        root.GetComponent<Kind>()->sfxOnState.getcoin = std::string(sound);
    });
}

}  // namespace

void RegisterItemTemplates() {
    // The folder and names together form the resource path, and ItemGallery.cpp asks for these
    // same seven names, so a rename has to be made in both places.
    const std::string folder = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_DROPITEMS);
    Register<ItemGold>(folder, "ItemGold", Color::Hex(0xffcf33), Coin);
    Register<ItemAddHp>(folder, "ItemAddHp", Color::Hex(0xe8364a), Heart);
    Register<ItemMagnetic>(folder, "ItemMagnetic", Color::Hex(0xd62839), Magnet);
    Register<ItemFeverCharger>(folder, "ItemFeverCharger", Color::Hex(0xff8a1f), FeverCharge);
    Register<ItemElectronicShock>(folder, "ItemElectronicShock", Color::Hex(0x7fe3ff), Lightning);
    // The colour given here tints the ring, beacon and bursts; the model functions choose their
    // own colours.
    Register<ItemBomb>(folder, "ItemBomb", Color::Hex(0x555a60), Bomb, sounds::kItemExplode);
    Register<ItemInvisibleCloak>(folder, "ItemInvisibleCloak", Color::Hex(0x8e5ee0), Cloak,
                                 sounds::kItemCloak);
}

}  // namespace game::content
