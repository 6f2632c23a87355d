/*
 * Builds the gallery demonstration scenes entirely in code and registers them by name with the
 * scene manager. Build runs a series of helpers that each add one part of the scene: look and sun,
 * cameras, ground, primitives, an animated figure, particle effects and an optional extra load.
 * Nearly everything goes through Node and Shape, which create an object, parent it and set its
 * local pose. Objects that later code needs are passed back to Build, which hands them to a
 * GalleryDirector at the end. The shared state is the global RenderSettings, which has to be
 * filled before the cameras are made because the main camera copies its fog colour.
 */
#include "engine/render/gallery/Gallery.h"

#include <array>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/PortableDistribution.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gallery/GalleryDirector.h"
#include "engine/render/gallery/UiPage.h"

namespace engine::gallery {
namespace {

// The primitives pick entries by fixed index up to 7, so the array must keep at least eight
// colours. BuildLoad wraps by the array's size instead, so adding colours changes the look of the
// load field.
const std::array<Color, 8> kPalette = {Color::Hex(0xE76F51), Color::Hex(0xF4A261), Color::Hex(0xE9C46A),
                                       Color::Hex(0x2A9D8F), Color::Hex(0x3D5A80), Color::Hex(0x5DADE2),
                                       Color::Hex(0x9B5DE5), Color::Hex(0xF15BB5)};

// The pose is local to the parent, or to the scene root when the parent is null. It is written
// after SetParent so that the values passed in are the final ones under that parent.
GameObject* Node(Scene& scene, const char* name, Transform* parent, const Vector3& position,
                 const Vector3& euler = Vector3(0.f)) {
    GameObject* go = scene.CreateGameObject(name);
    if (parent) {
        go->transform().SetParent(parent, false);
    }
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalEulerAngles(euler);
    return go;
}

// Particle effects live on their own layer, which the minimap leaves out: at its scale they
// are specks.
constexpr int kEffectsLayer = 1;

// The layer set here is the one the minimap camera masks out, so an effect added with a plain
// AddComponent would not get this treatment.
ParticleSystem* AddEffect(GameObject& go) {
    go.SetLayer(kEffectsLayer);
    return go.AddComponent<ParticleSystem>();
}

// The scale goes on the shape's own transform. Groups such as the turntable and the figure's
// joints are plain Nodes, so turning or swinging one moves its shapes without a stretched parent
// in between.
GameObject* Shape(Scene& scene, const char* name, Transform* parent, PrimitiveType type, const Color& color,
                  const Vector3& position, const Vector3& scale, const Vector3& euler = Vector3(0.f)) {
    GameObject* go = Node(scene, name, parent, position, euler);
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshRenderer>(type, color);
    return go;
}

void BuildLookAndLight(Scene& scene) {
    RenderSettings& rs = RenderSettings::Current();
    // The settings are global, so they go back to their defaults first; otherwise values from an
    // earlier scene would survive in the fields not set below.
    rs = RenderSettings{};
    rs.fogColor = Color(0.80f, 0.86f, 0.92f);
    rs.fogStart = 30.f;
    rs.fogEnd = 110.f;
    // A shadow map spanning twice this distance has 56 / 1024 = 0.055 units per texel, which is
    // the figure given below. Raising the distance without the resolution makes the texels
    // coarser.
    rs.shadowDistance = 28.f;
    // 5.5 cm texels, softened by the filtering: as good as finer ones at this distance and
    // much cheaper to clear and fill on a software rasteriser.
    rs.shadowResolution = 1024;
    rs.ambientSky = Color(0.52f, 0.58f, 0.68f);
    rs.ambientGround = Color(0.30f, 0.28f, 0.26f);
    GameObject* sun = Node(scene, "Sun", nullptr, Vector3(0.f, 20.f, 0.f), Vector3(52.f, -35.f, 0.f));
    Light* light = sun->AddComponent<Light>();
    light->intensity = 1.35f;
    light->shadowStrength = 0.8f;
}

Camera* BuildCameras(Scene& scene, std::shared_ptr<RenderTexture> minimap) {
    GameObject* main =
        Node(scene, "Main Camera", nullptr, Vector3(0.f, 16.f, -8.5f), Vector3(55.f, 0.f, 0.f));
    main->SetTag("MainCamera");
    Camera* camera = main->AddComponent<Camera>();
    camera->fieldOfView = 55.f;
    // Matching the fog colour lets distant ground fade into the background without a visible edge.
    camera->backgroundColor = RenderSettings::Current().fogColor;
    camera->blur = true;
    camera->blurRect = Rect{0.5f, 0.f, 0.5f, 1.f};

    GameObject* top =
        Node(scene, "Minimap Camera", nullptr, Vector3(0.f, 40.f, 3.f), Vector3(90.f, 0.f, 0.f));
    Camera* map = top->AddComponent<Camera>();
    map->orthographic = true;
    map->orthographicSize = 13.f;
    // Cameras are drawn in order of depth, so a value below the main camera's has the minimap
    // drawn first.
    map->depth = -1.f;
    map->backgroundColor = Color(0.16f, 0.2f, 0.24f);
    map->targetTexture = std::move(minimap);
    // Layer 1 is bit value 2; the complement clears that bit alone and leaves every other layer
    // visible.
    map->cullingMask = ~(1 << kEffectsLayer);
    map->renderShadows = false;
    return camera;
}

void BuildGround(Scene& scene) {
    GameObject* ground = Shape(scene, "Ground", nullptr, PrimitiveType::Plane, Color(0.62f, 0.68f, 0.50f),
                               Vector3(0.f), Vector3(14.f, 1.f, 14.f));
    // The ground only receives: as a caster it would fill the whole shadow map.
    ground->GetComponent<MeshRenderer>()->castShadows = false;
    // Low kerbs frame the showcase (their tops sit well clear of the ground).
    const Color kerb(0.78f, 0.76f, 0.70f);
    Shape(scene, "Kerb North", nullptr, PrimitiveType::Box, kerb, Vector3(0.f, 0.1f, 12.f),
          Vector3(11.f, 0.2f, 0.4f));
    // A length of 18 centred on z = 3 runs from z = -6 to z = 12, so both side kerbs reach the
    // north one, which spans x = -5.5 to 5.5. The near side stays open.
    Shape(scene, "Kerb West", nullptr, PrimitiveType::Box, kerb, Vector3(-5.5f, 0.1f, 3.f),
          Vector3(0.4f, 0.2f, 18.f));
    Shape(scene, "Kerb East", nullptr, PrimitiveType::Box, kerb, Vector3(5.5f, 0.1f, 3.f),
          Vector3(0.4f, 0.2f, 18.f));
}

// Heights follow from the mesh sizes: boxes, spheres and cones are one unit tall, so they rest on
// the ground at half their scale (1.6 gives 0.8), while cylinders and capsules are two units tall
// and rest at their full y scale (0.9 gives 0.9). Change scale and height together. The
// turntable's transform is returned through the reference.
void BuildPrimitives(Scene& scene, Transform*& turntable) {
    Shape(scene, "Box", nullptr, PrimitiveType::Box, kPalette[0], Vector3(-3.6f, 0.75f, 8.f), Vector3(1.5f),
          Vector3(0.f, 25.f, 0.f));
    Shape(scene, "Sphere", nullptr, PrimitiveType::Sphere, kPalette[5], Vector3(-1.3f, 0.8f, 8.f),
          Vector3(1.6f));
    Shape(scene, "Cylinder", nullptr, PrimitiveType::Cylinder, kPalette[2], Vector3(-3.6f, 0.8f, 4.5f),
          Vector3(1.3f, 0.8f, 1.3f));
    Shape(scene, "Capsule", nullptr, PrimitiveType::Capsule, kPalette[6], Vector3(-1.3f, 0.9f, 4.5f),
          Vector3(1.f, 0.9f, 1.f));
    Shape(scene, "Cone", nullptr, PrimitiveType::Cone, kPalette[3], Vector3(-3.6f, 0.8f, 1.f), Vector3(1.6f));
    Shape(scene, "Plane", nullptr, PrimitiveType::Plane, kPalette[7], Vector3(-1.3f, 1.1f, 1.f),
          Vector3(0.16f), Vector3(-35.f, 20.f, 0.f));

    // Emissive and transparent materials on a turning stand.
    GameObject* stand = Node(scene, "Turntable", nullptr, Vector3(2.4f, 0.f, 6.5f));
    turntable = &stand->transform();
    // The top of the stand is at 0.15 + 0.15 = 0.3, which is where the glass box starts (0.8 -
    // 0.5); the glowing sphere floats just above it at 0.35.
    Shape(scene, "Stand", turntable, PrimitiveType::Cylinder, Color(0.35f, 0.37f, 0.42f),
          Vector3(0.f, 0.15f, 0.f), Vector3(2.4f, 0.15f, 2.4f));
    GameObject* glow = Shape(scene, "Glow", turntable, PrimitiveType::Sphere, Color(1.f, 0.85f, 0.4f),
                             Vector3(-0.6f, 0.75f, 0.f), Vector3(0.8f));
    glow->GetComponent<MeshRenderer>()->material().emission = Color(0.9f, 0.55f, 0.1f);
    glow->GetComponent<MeshRenderer>()->castShadows = false;
    GameObject* glass = Shape(scene, "Glass", turntable, PrimitiveType::Box, Color(0.55f, 0.8f, 1.f, 0.45f),
                              Vector3(0.6f, 0.8f, 0.f), Vector3(0.9f, 1.0f, 0.9f));
    glass->GetComponent<MeshRenderer>()->receiveShadows = false;
}

// Each limb is a joint node with its shape hung below it, so rotating the node swings the limb
// from the shoulder or hip. The legs hang from the root and not from the body, which keeps the
// body's bob and squash from moving the feet.
Animator* BuildFigure(Scene& scene) {
    GameObject* root = Node(scene, "Figure", nullptr, Vector3(-3.2f, 0.f, -2.2f), Vector3(0.f, 30.f, 0.f));
    Transform* r = &root->transform();
    const Color shirt = kPalette[4];
    const Color skin(0.96f, 0.80f, 0.66f);
    const Color trousers(0.25f, 0.27f, 0.33f);
    Transform* body = &Node(scene, "Body", r, Vector3(0.f, 1.25f, 0.f))->transform();
    Shape(scene, "Torso", body, PrimitiveType::Capsule, shirt, Vector3(0.f), Vector3(0.75f, 0.5f, 0.5f));
    Shape(scene, "Head", body, PrimitiveType::Sphere, skin, Vector3(0.f, 0.85f, 0.f), Vector3(0.55f));
    Shape(scene, "Cap", body, PrimitiveType::Cone, kPalette[0], Vector3(0.f, 1.2f, 0.f),
          Vector3(0.45f, 0.3f, 0.45f));
    // Steps from -1 straight to 1, mirroring the x offset for left and right.
    for (int side = -1; side <= 1; side += 2) {
        Transform* arm =
            &Node(scene, side < 0 ? "ArmL" : "ArmR", body, Vector3(0.45f * side, 0.3f, 0.f))->transform();
        Shape(scene, "Sleeve", arm, PrimitiveType::Capsule, shirt, Vector3(0.f, -0.3f, 0.f),
              Vector3(0.2f, 0.3f, 0.2f));
        Transform* leg =
            &Node(scene, side < 0 ? "LegL" : "LegR", r, Vector3(0.18f * side, 0.75f, 0.f))->transform();
        // Half the capsule's height is 0.38, so the foot ends at 0.75 - 0.36 - 0.38 = 0.01, just
        // clear of the ground.
        Shape(scene, "Trouser", leg, PrimitiveType::Capsule, trousers, Vector3(0.f, -0.36f, 0.f),
              Vector3(0.26f, 0.38f, 0.26f));
    }
    auto* animation = root->AddComponent<Animation>();
    AnimationState* idle = animation->AddClip("idle", 2.f, WrapMode::Loop);
    // Track paths are the node names below the figure, joined by slashes; renaming a node above
    // means changing its tracks in both clips.
    idle->AddTrack({"Body", PoseKind::Squash, math::kUp, 0.025f, 1.f, 0.f});
    idle->AddTrack({"Body/ArmL", PoseKind::Swing, math::kForward, 4.f, 1.f, 0.f});
    idle->AddTrack({"Body/ArmR", PoseKind::Swing, math::kForward, 4.f, 1.f, 0.5f});
    AnimationState* run = animation->AddClip("run", 0.6f, WrapMode::Loop);
    run->AddTrack({"Body", PoseKind::Bob, math::kUp, 0.07f, 2.f, 0.f});
    run->AddTrack({"Body", PoseKind::Swing, math::kRight, 6.f, 2.f, 0.25f});
    // The left arm and right leg share the last value 0, the right arm and left leg share 0.5, so
    // opposite limbs swing together as in a natural run.
    run->AddTrack({"Body/ArmL", PoseKind::Swing, math::kRight, 45.f, 1.f, 0.f});
    run->AddTrack({"Body/ArmR", PoseKind::Swing, math::kRight, 45.f, 1.f, 0.5f});
    run->AddTrack({"LegL", PoseKind::Swing, math::kRight, 35.f, 1.f, 0.5f});
    run->AddTrack({"LegR", PoseKind::Swing, math::kRight, 35.f, 1.f, 0.f});
    auto* animator = root->AddComponent<Animator>();
    animator->SetDefaultClip("idle");
    // Both clip names given to the animator must match those passed to AddClip.
    animator->AddRule("isRun", "run");
    return animator;
}

void BuildEffects(Scene& scene) {
    // A fire: additive, rising, yellow to red to nothing.
    GameObject* fireGo = Node(scene, "Fire", nullptr, Vector3(2.6f, 0.1f, 1.5f));
    // The cylinder is turned 90 degrees about z to lie along x, where its y scale of 0.6 makes it
    // 1.2 long.
    Shape(scene, "Logs", &fireGo->transform(), PrimitiveType::Cylinder, Color(0.4f, 0.26f, 0.16f),
          Vector3(0.f), Vector3(0.25f, 0.6f, 0.25f), Vector3(0.f, 0.f, 90.f));
    auto* fire = AddEffect(*fireGo);
    fire->additive = true;
    // With lifetimes averaging 0.85 s, about 70 * 0.85 = 60 flames are alive at once.
    fire->rateOverTime = 70.f;
    fire->startLifetime = {0.6f, 1.1f};
    fire->startSpeed = {1.2f, 2.2f};
    fire->startSize = {0.5f, 0.8f};
    fire->shapeAngle = 12.f;
    fire->shapeRadius = 0.35f;
    fire->sizeOverLifeEnd = 0.3f;
    fire->startColor = Color(1.f, 0.85f, 0.35f);
    fire->startColorAlt = Color(1.f, 0.6f, 0.2f);
    // Alpha reaches 0 at the end of life, so flames fade out and do not pop away.
    fire->colorOverLife.Set({{0.f, Color(1.f, 1.f, 1.f, 0.9f)},
                             {0.5f, Color(1.f, 0.55f, 0.3f, 0.7f)},
                             {1.f, Color(0.8f, 0.2f, 0.1f, 0.f)}});

    // Smoke: soft grey puffs drifting up and growing.
    GameObject* smokeGo = Node(scene, "Smoke", nullptr, Vector3(2.6f, 1.4f, 1.5f));
    // The emitter shares the fire's x and z and sits 1.3 higher, so the two nodes have to be moved
    // together.
    auto* smoke = AddEffect(*smokeGo);
    smoke->rateOverTime = 9.f;
    smoke->startLifetime = {2.5f, 3.5f};
    smoke->startSpeed = {0.6f, 1.f};
    smoke->startSize = {0.7f, 1.f};
    smoke->sizeOverLifeEnd = 2.6f;
    smoke->shapeAngle = 15.f;
    smoke->simulationSpace = ParticleSpace::World;
    smoke->startColor = Color(0.42f, 0.42f, 0.45f, 0.55f);
    smoke->startColorAlt = Color(0.55f, 0.55f, 0.58f, 0.45f);
    smoke->colorOverLife.Set(
        {{0.f, Color(1.f, 1.f, 1.f, 0.f)}, {0.15f, Color::White()}, {1.f, Color(1.f, 1.f, 1.f, 0.f)}});

    // Sparks: repeated bursts that fall under gravity and leave trails.
    GameObject* sparkGo = Node(scene, "Sparks", nullptr, Vector3(-1.1f, 0.4f, -3.6f));
    auto* sparks = AddEffect(*sparkGo);
    sparks->duration = 1.2f;
    sparks->additive = true;
    sparks->rateOverTime = 0.f;
    // The bursts are the sole source, since the steady rate is 0. The longest spark lives 1.1 s
    // and a cycle lasts 1.2 s, so one burst has died out before the next.
    sparks->bursts = {{0.f, 30}};
    sparks->shape = EmitterShape::Hemisphere;
    sparks->shapeRadius = 0.1f;
    sparks->startSpeed = {3.f, 6.f};
    sparks->startLifetime = {0.6f, 1.1f};
    sparks->startSize = {0.14f, 0.22f};
    sparks->gravityModifier = 1.f;
    sparks->simulationSpace = ParticleSpace::World;
    sparks->startColor = Color(0.45f, 0.8f, 1.f, 0.8f);
    sparks->startColorAlt = Color(1.f, 0.9f, 0.5f, 0.8f);
    sparks->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color(1.f, 1.f, 1.f, 0.f)}});
    sparks->trailLength = 6;
    sparks->trailInterval = 0.025f;
}

// With both counts at zero the loops do nothing and an empty Field node is all that is added.
void BuildLoad(Scene& scene, const GalleryOptions& options) {
    // The fixed seed repeats the same field on every run. All draws share this one sequence, so
    // adding or removing a draw shifts everything placed after it, and the emitters' positions
    // depend on the number of primitives.
    std::mt19937 rng(7);
    const PortableRealDistribution unit{0.f, 1.f};
    auto range = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
    const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule, PrimitiveType::Cone};
    GameObject* field = Node(scene, "Field", nullptr, Vector3(0.f));
    for (int i = 0; i < options.extraPrimitives; ++i) {
        PrimitiveType kind = kinds[i % 5];
        float s = range(0.25f, 0.6f);
        // Keeps each shape resting on the ground: for s = 0.4 a box is centred at 0.2, but a
        // cylinder or capsule, two units tall before scaling, at 0.4.
        float halfHeight = (kind == PrimitiveType::Cylinder || kind == PrimitiveType::Capsule) ? s : 0.5f * s;
        Shape(scene, "Crate", &field->transform(), kind, kPalette[rng() % kPalette.size()],
              Vector3(range(-9.f, 9.f), halfHeight, range(-7.f, 22.f)), Vector3(s),
              Vector3(0.f, range(0.f, 360.f), 0.f));
    }
    // Steady emitters: 50 per second for 2 s each keeps 100 alive apiece.
    int emitters = (options.extraParticles + 99) / 100;
    // The count is rounded up to whole emitters: 250 particles give 349 / 100 = 3 emitters and
    // about 300 alive, while 0 gives none.
    for (int i = 0; i < emitters; ++i) {
        GameObject* go =
            Node(scene, "Emitter", &field->transform(), Vector3(range(-8.f, 8.f), 0.2f, range(-5.f, 20.f)));
        auto* ps = AddEffect(*go);
        ps->rateOverTime = 50.f;
        // A single value and not a range, which keeps the number alive steady.
        ps->startLifetime = 2.f;
        // Must stay above the steady 100, or the cap would hold back emission and the load would
        // fall short.
        ps->maxParticles = 110;
        ps->startSpeed = {0.8f, 1.6f};
        ps->startSize = {0.2f, 0.35f};
        ps->shapeAngle = 30.f;
        ps->additive = (i % 2) == 0;
        ps->startColor = kPalette[i % kPalette.size()];
        // An offset of 3 into eight colours wraps round but never lands on the start colour: i = 6
        // pairs entries 6 and 1.
        ps->startColorAlt = kPalette[(i + 3) % kPalette.size()];
        ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color(1.f, 1.f, 1.f, 0.f)}});
    }
}

}  // namespace

void Build(Scene& scene, const GalleryOptions& options) {
    BuildLookAndLight(scene);
    auto minimap = std::make_shared<RenderTexture>(256, 256);
    // The texture is passed by copy because the director needs it too; the camera draws into the
    // same one that the director receives below.
    BuildCameras(scene, minimap);
    BuildGround(scene);
    Transform* turntable = nullptr;
    BuildPrimitives(scene, turntable);
    Animator* figure = BuildFigure(scene);
    BuildEffects(scene);
    BuildLoad(scene, options);
    GameObject* director = Node(scene, "Gallery", nullptr, Vector3(0.f));
    auto* d = director->AddComponent<GalleryDirector>();
    // Figure and turntable are plain pointers into this scene, so they hold only as long as those
    // objects exist.
    d->figure = figure;
    d->turntable = turntable;
    d->minimap = std::move(minimap);
}

// Makes the scenes known by name; the builders are handed over as callbacks, not run here. The two
// gallery entries differ just in their options, and the braces fill the primitive count before the
// particle count.
void RegisterScenes() {
    SceneManager::Register("gallery", [](Scene& scene) { Build(scene, {}); });
    SceneManager::Register("gallery-load", [](Scene& scene) {
        Build(scene, {kLoadPrimitives, kLoadParticles});
    });
    SceneManager::Register("gallery-ui", BuildUiPage);
}

}  // namespace engine::gallery
