// The bosses' projectiles under "Projectiles/" and the bomb's ground marker "UI/BombMarker".
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "game/actors/projectile/ProjectileArc.h"
#include "game/actors/projectile/ProjectileFollowPlayer.h"
#include "game/actors/projectile/ProjectileNormal.h"
#include "game/actors/projectile/ProjectileReflection.h"
#include "game/actors/projectile/ProjectileTimeBomb.h"
#include "game/content/BossTemplates.h"
#include "game/content/ModelParts.h"
#include "game/content/UiKit.h"
#include "game/core/UtilFunctions.h"
#include "game/ui/play/UIFillAmountTime.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::PrimitiveType;
using engine::Vector3;
using Stun = Projectile::DAMAGE_TYPE;

// Builds each projectile and the bomb's ground marker in code and registers the builders under
// resource paths. A builder gets a root object, adds its physics and drawn parts, then attaches
// the behaviour component and sets its tuning. The straight, homing, bouncing and arc shots share
// Body and Orb, while the time bomb is put together on its own. Orb, Trail and Body all use the
// height below, so the drawn shot and its collider move together when it changes. The marker is a
// small world-space canvas whose countdown text follows the timer that fills its ring.
constexpr float kShotHeight = 1.f;  // the drawn shot flies at the height of a car's body

// Returns the sphere so that a caller can reshape it, as BouncingShot does. The material is unlit,
// so the colour glows evenly whatever the scene's light.
GameObject* Orb(GameObject& root, const Color& c, float size) {
    GameObject* orb =
        Part(root.transform(), "Orb", PrimitiveType::Sphere, c, {0.f, kShotHeight, 0.f}, Vector3{size});
    orb->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    return orb;
}

// A streak of glowing copies left behind the shot.
void Trail(GameObject& root, const Color& c, float size) {
    GameObject* go = Joint(root.transform(), "Trail", {0.f, kShotHeight, 0.f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 40.f;
    // Enough room for the steady state: 40 a second living at most 0.35 s is about 14 alive at
    // once.
    ps->maxParticles = 24;
    ps->startLifetime = {0.25f, 0.35f};
    ps->startSpeed = 0.f;
    ps->startSize = {size * 0.8f, size};
    ps->startColor = c.WithAlpha(0.7f);
    ps->startColorAlt = Color::White().WithAlpha(0.5f);
    ps->shape = engine::EmitterShape::Sphere;
    ps->shapeRadius = 0.05f;
    ps->additive = true;
    // In world space the particles stay where they were emitted; in local space, with no start
    // speed, they would ride along with the shot and leave no streak.
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 0.1f;
}

// With `solid` false the root's sphere is itself the trigger and other bodies pass through it.
// With `solid` true the root's sphere collides, and a child carries a separate trigger for the
// player to find.
void Body(GameObject& root, bool kinematic, float radius, bool solid) {
    root.SetTag("Projectile");
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetKinematic(kinematic);
    rb->SetUseGravity(false);
    // Height is held and the body can't tip over; turning about y stays free.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                       engine::RigidbodyConstraints::FreezeRotationX |
                       engine::RigidbodyConstraints::FreezeRotationZ);
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter({0.f, kShotHeight, 0.f});
    sphere->SetTrigger(!solid);
    if (solid) {
        // The player's own rule looks for a projectile among its trigger contacts.
        GameObject* sense = Joint(root.transform(), "Sense", Vector3{0.f});
        // The trigger sits on this child, so the child needs the tag as well as the root.
        sense->SetTag("Projectile");
        auto* trigger = sense->AddComponent<engine::SphereCollider>();
        // Wider than the solid sphere, so that it still overlaps a car which the solid sphere
        // keeps at its surface: a radius of 0.5 gives 0.6 here.
        trigger->SetRadius(radius * 1.2f);
        trigger->SetCenter({0.f, kShotHeight, 0.f});
        trigger->SetTrigger(true);
    }
}

void StraightShot(GameObject& root) {
    Body(root, true, 0.5f, false);
    Orb(root, Color::Hex(0xff4a2a), 0.8f);
    Trail(root, Color::Hex(0xff8a3d), 0.7f);
    auto* p = root.AddComponent<ProjectileNormal>();
    p->speed = 24.f;
    // `Stun` on the left is the alias for DAMAGE_TYPE, on the right its enumerator; the field
    // takes the plain integer.
    p->damageType = static_cast<std::uint32_t>(Stun::Stun);
    p->stunDuration = 0.5f;
}

// Kinematic, so the physics doesn't push it about, yet solid, so it gets the extra trigger from
// Body.
void HomingShot(GameObject& root) {
    Body(root, true, 0.55f, true);
    Orb(root, Color::Hex(0xffe23a), 0.9f);
    Trail(root, Color::Hex(0xffb13a), 0.8f);
    auto* p = root.AddComponent<ProjectileFollowPlayer>();
    // Closes 5 × the frame time of the gap a frame: it catches a car that drives at it or
    // passes close by, and falls behind one that drives straight away.
    p->speed = 5.f;
    p->damageType = static_cast<std::uint32_t>(Stun::Stun);
    p->stunDuration = 0.5f;
}

void BouncingShot(GameObject& root) {
    // The one shot here that isn't kinematic: the physics can turn it away from what it hits,
    // which also needs the solid sphere.
    Body(root, false, 0.5f, true);
    GameObject* disc = Orb(root, Color::Hex(0x7ff3ff), 0.9f);
    // Replaces the even 0.9 scale from Orb with a flat disc. The collider remains a sphere of
    // radius 0.5.
    disc->transform().SetLocalScale({1.1f, 0.35f, 1.1f});
    Trail(root, Color::Hex(0x12a89a), 0.7f);
    auto* p = root.AddComponent<ProjectileReflection>();
    p->speed = 16.f;
    p->piercingRate = 100.f;
    p->ownRange = 40.f;
    // Spins about y, the one rotation axis Body leaves unfrozen.
    p->rotationAxisOnMoving = {0.f, 1.f, 0.f};
    p->rotationSpeed = 360.f;
    p->damageType = static_cast<std::uint32_t>(Stun::Stun);
    p->stunDuration = 0.5f;
}

// Doesn't call Body, so no rigidbody or collider is added here and the tag has to be set directly.
void TimeBomb(GameObject& root) {
    root.SetTag("Projectile");
    Part(root.transform(), "Shell", PrimitiveType::Sphere, Color::Hex(0x222222), {0.f, 0.5f, 0.f},
         Vector3{1.f});
    GameObject* light = Part(root.transform(), "Light", PrimitiveType::Sphere, Color::Hex(0xff2a2a),
                             {0.f, 1.05f, 0.f}, Vector3{0.3f});
    light->GetComponent<engine::MeshRenderer>()->material().unlit = true;
    GameObject* blast = Joint(root.transform(), "Blast", {0.f, 0.5f, 0.f});
    auto* ps = blast->AddComponent<ParticleSystem>();
    // Stays quiet when the bomb appears; the system is handed to ProjectileTimeBomb below as its
    // explosion.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.f;
    // The whole blast is one burst of 60 at time 0, since the steady rate is zero. It must stay
    // within maxParticles, 64, or part of it would be cut off.
    ps->bursts = {{0.f, 60}};
    ps->maxParticles = 64;
    ps->startLifetime = {0.5f, 1.f};
    ps->startSpeed = {6.f, 13.f};
    ps->startSize = {1.f, 1.8f};
    ps->startColor = Color::Hex(0xffd34d);
    ps->startColorAlt = Color::Hex(0xff5a1a);
    // Negative gravity makes the cloud rise while the drag slows its outward rush.
    ps->gravityModifier = -0.2f;
    ps->drag = 2.f;
    ps->shape = engine::EmitterShape::Hemisphere;
    ps->shapeRadius = 1.f;
    ps->simulationSpace = engine::ParticleSpace::World;
    ps->sizeOverLifeEnd = 2.5f;
    // The last key has zero alpha, so the particles fade out instead of vanishing at full size.
    ps->colorOverLife.Set(
        {{0.f, Color::White()}, {0.5f, Color::Hex(0xff8a3d)}, {1.f, Color::Hex(0x3a3430, 0.f)}});
    auto* bomb = root.AddComponent<ProjectileTimeBomb>();
    bomb->particleExplosion = ps;
}

void ArcShot(GameObject& root) {
    Body(root, true, 0.5f, false);
    Orb(root, Color::Hex(0xb37dff), 0.9f);
    Joint(root.transform(), "Line", Vector3{0.f});
    root.AddComponent<ProjectileArc>();
}

// A ring on the ground that fills in one second, with the seconds left in its middle.
class MarkerCount : public engine::Component {
  public:
    // Both references are set after the component is added, so Update does nothing while either is
    // null.
    engine::Ref<UIFillAmountTime> fill;
    engine::Ref<engine::ui::Text> text;
    void Update() override {
        const UIFillAmountTime* f = fill.get();
        engine::ui::Text* t = text.get();
        if (!f || !t) {
            return;
        }
        // Held at zero once the timer has run past its limit.
        const float left = std::max(f->limitTime() - f->updateTime(), 0.f);
        // Rounds up to the next tenth: 0.42 s left gives 4.2 + 0.999, cut to 5, shown as "0.5",
        // while exactly 1 s stays "1.0". The "!" therefore waits until practically no time is
        // left.
        const int tenths = static_cast<int>(left * 10.f + 0.999f);
        // The text is formatted and set again only when the shown tenth changes, not every frame.
        if (tenths != shown_) {
            shown_ = tenths;
            t->SetText(tenths > 0 ? fmt::format("{}.{}", tenths / 10, tenths % 10) : "!");
        }
    }

  private:
    // No real count is negative, so the first Update with both references set always writes the
    // text.
    int shown_ = -1;
};

void BombMarker(GameObject& root) {
    // Comes first because the size, scale and rotation below are set on this rectangle transform.
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    // 100 canvas units across, drawn 10 world units wide, lying on the ground.
    rt->SetSizeDelta({100.f, 100.f});
    rt->SetLocalScale(Vector3{0.1f});
    rt->SetLocalEulerAngles({90.f, 0.f, 0.f});
    root.AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    ui::Panel(&root.transform(), "Back", ui::Layout::Fill(), Color(0.9f, 0.1f, 0.05f, 0.28f),
              engine::ui::SpriteShape::Circle);
    engine::ui::Image* ring = ui::Panel(&root.transform(), "Fill", ui::Layout::Fill(),
                                        Color(1.f, 0.25f, 0.1f, 0.85f), engine::ui::SpriteShape::Ring);
    ring->SetType(engine::ui::ImageType::Filled);
    ring->SetFillMethod(engine::ui::FillMethod::Radial360);
    // Starts empty; UIFillAmountTime gets this image below as the one to fill.
    ring->SetFillAmount(0.f);
    engine::ui::Text* count =
        ui::Label(&root.transform(), "Count", ui::Layout::Fill(20.f), "", 30, ui::palette::kText);
    auto* fill = root.AddComponent<UIFillAmountTime>();
    fill->imgTime = ring;
    auto* counter = root.AddComponent<MarkerCount>();
    counter->fill = fill;
    counter->text = count;
    // The template is left inactive, so whoever takes an instance has to activate it to show the
    // marker and run its countdown.
    root.SetActive(false);
}

}  // namespace

void RegisterProjectileTemplates() {
    const std::string folder = UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_PROJECTILES);
    // Takes a plain function pointer, so a builder can't capture state. The name is copied to a
    // std::string because a string_view can't be appended with `+` here.
    auto reg = [&folder](std::string_view name, void (*build)(GameObject&)) {
        engine::Resources::Register(folder + std::string(name), build);
    };
    reg(kStraightShot, StraightShot);
    reg(kHomingShot, HomingShot);
    reg(kBouncingShot, BouncingShot);
    reg(kTimeBomb, TimeBomb);
    reg(kArcShot, ArcShot);
    // Registered directly because the marker lives in the play UI folder, not in the projectile
    // folder that `reg` puts in front.
    engine::Resources::Register(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_UI_PLAY) + std::string(kBombMarker),
        BombMarker);
}

}  // namespace game::content
