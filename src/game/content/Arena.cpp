#include "game/content/Arena.h"

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PortableDistribution.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/BaseObj.h"
#include "game/core/GlobalDefines.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The arena's draws: the same on every build for the same tile.
using PickInt = engine::PortableIntDistribution;
using PickReal = engine::PortableRealDistribution;

// A decoration under the tile's decor root, placed relative to the tile's centre. The decor
// root is not beneath BaseObj (which must hold only the nine tiles); it follows its tile.
GameObject* Prop(GameObject& decor, const char* name, PrimitiveType shape, const Color& color,
                 const Vector3& pos, const Vector3& size, float yaw = 0.f, bool shadows = true) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&decor.transform(), false);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalRotation(engine::math::Euler(0.f, yaw, 0.f));
    go->transform().SetLocalScale(size);
    auto* r = go->AddComponent<engine::MeshRenderer>(shape, color);
    r->castShadows = shadows;
    return go;
}

void GroundPattern(GameObject& tile, std::mt19937& rng) {
    const Vector3 centre{0.f};
    // Large patches of worn asphalt and dry grass, so the ground visibly slides under the car.
    const Color asphalt[] = {Color::Hex(0x5b5f66), Color::Hex(0x656a70), Color::Hex(0x53575e)};
    const Color grass[] = {Color::Hex(0x7d9a52), Color::Hex(0x8aa65a), Color::Hex(0x6f8c4b)};
    const int cells = 4;
    const float cell = kTileSize / cells;
    const PickInt pick{0, 2};
    for (int ix = 0; ix < cells; ++ix) {
        for (int iz = 0; iz < cells; ++iz) {
            bool road = (ix == 1 || iz == 2);
            Color c = road ? asphalt[pick(rng)] : grass[pick(rng)];
            Vector3 p = centre + Vector3{(ix + 0.5f) * cell - kTileSize / 2, 0.005f,
                                         (iz + 0.5f) * cell - kTileSize / 2};
            Prop(tile, "Patch", PrimitiveType::Box, c, p, {cell * 0.98f, 0.01f, cell * 0.98f}, 0.f, false);
        }
    }
    // Lane markings along the two roads.
    const Color paint = Color::Hex(0xe8e2c8);
    for (int i = 0; i < 8; ++i) {
        float t = (i + 0.5f) * kTileSize / 8 - kTileSize / 2;
        Prop(tile, "Marking", PrimitiveType::Box, paint,
             centre + Vector3{1.5f * cell - kTileSize / 2, 0.02f, t}, {0.5f, 0.01f, 3.f}, 0.f, false);
        Prop(tile, "Marking", PrimitiveType::Box, paint,
             centre + Vector3{t, 0.02f, 2.5f * cell - kTileSize / 2}, {3.f, 0.01f, 0.5f}, 0.f, false);
    }
}

// The two roads of a tile speed up the zombies that chase along them: each is a trigger box
// tagged "ENEMY_PHYSICS" on a layer that only queries see.
void RoadMarkers(GameObject& decor) {
    const float cell = kTileSize / 4;
    const Vector3 along[] = {{1.5f * cell - kTileSize / 2, 0.f, 0.f},
                             {0.f, 0.f, 2.5f * cell - kTileSize / 2}};
    const Vector3 size[] = {{cell, 1.f, kTileSize}, {kTileSize, 1.f, cell}};
    for (int i = 0; i < 2; ++i) {
        GameObject* road = GameObject::Create("Road");
        road->SetTag("ENEMY_PHYSICS");
        road->SetLayer(GlobalDefines::LAYER_ENEMY_PHYSICS);
        road->transform().SetParent(&decor.transform(), false);
        road->transform().SetLocalPosition(along[i]);
        road->transform().SetLocalScale(size[i]);
        auto* box = road->AddComponent<engine::BoxCollider>();
        box->SetCenter({0.f, 0.5f, 0.f});
        box->SetTrigger(true);
    }
}

// The larger decorations lie flat on the ground (flat stones, low shrubs, wooden pallets): the car
// drives over them and nothing blocks it, and their low shapes say so. Solid ones would stop a
// car that can only steer (never brake or reverse) in an endless arena, and be one more thing
// the zombies and the built-in driver would have to go around.
void Props(GameObject& tile, std::mt19937& rng) {
    const Vector3 centre{0.f};
    const PickReal coord{-kTileSize / 2 + 3.f, kTileSize / 2 - 3.f};
    const PickReal yaw{0.f, 360.f};
    const PickReal unit{0.f, 1.f};
    const Color stone = Color::Hex(0x8d8a84);
    const Color shrubBase = Color::Hex(0x3f6630);
    const Color leaves[] = {Color::Hex(0x4f7d3a), Color::Hex(0x5e8a3f)};
    const Color pallet = Color::Hex(0xb38552);
    const Color slat = Color::Hex(0x8f6a40);
    for (int i = 0; i < 7; ++i) {
        Vector3 p = centre + Vector3{coord(rng), 0.f, coord(rng)};
        float kind = unit(rng);
        if (kind < 0.35f) {
            float s = 0.8f + unit(rng) * 1.2f;
            Prop(tile, "FlatStone", PrimitiveType::Cylinder, stone, p + Vector3{0, 0.06f, 0},
                 {s * 1.6f, 0.06f, s * 1.2f}, yaw(rng), false);
        } else if (kind < 0.7f) {
            Prop(tile, "ShrubShade", PrimitiveType::Cylinder, shrubBase, p + Vector3{0, 0.02f, 0},
                 {3.2f, 0.02f, 3.2f}, 0.f, false);
            Prop(tile, "Shrub", PrimitiveType::Sphere, leaves[i % 2], p + Vector3{0, 0.15f, 0},
                 {2.4f, 0.3f, 2.4f}, yaw(rng), false);
        } else {
            const float turn = yaw(rng);
            Prop(tile, "Pallet", PrimitiveType::Box, pallet, p + Vector3{0, 0.05f, 0}, {1.6f, 0.1f, 1.6f},
                 turn, false);
            Prop(tile, "Slat", PrimitiveType::Box, slat, p + Vector3{0, 0.11f, 0}, {1.6f, 0.02f, 0.3f}, turn,
                 false);
        }
    }
}

// Small flat details scattered over the whole tile, so the ground visibly slides by at speed.
void Details(GameObject& tile, std::mt19937& rng) {
    const PickReal coord{-kTileSize / 2 + 1.f, kTileSize / 2 - 1.f};
    const PickReal yaw{0.f, 360.f};
    const PickReal unit{0.f, 1.f};
    const Color tuft[] = {Color::Hex(0x6d8f43), Color::Hex(0x9bb565)};
    const Color stain = Color::Hex(0x4a4e54);
    const Color pebble = Color::Hex(0xa7a398);
    for (int i = 0; i < 18; ++i) {
        Vector3 p{coord(rng), 0.f, coord(rng)};
        float kind = unit(rng);
        float s = 0.6f + unit(rng) * 0.9f;
        if (kind < 0.45f) {
            Prop(tile, "Tuft", PrimitiveType::Cone, tuft[i % 2], p + Vector3{0, 0.25f * s, 0},
                 {0.9f * s, 0.5f * s, 0.9f * s}, yaw(rng), false);
        } else if (kind < 0.8f) {
            Prop(tile, "Stain", PrimitiveType::Cylinder, stain, p + Vector3{0, 0.012f, 0},
                 {2.4f * s, 0.004f, 1.6f * s}, yaw(rng), false);
        } else {
            Prop(tile, "Pebble", PrimitiveType::Sphere, pebble, p + Vector3{0, 0.15f * s, 0},
                 {0.5f * s, 0.3f * s, 0.45f * s}, yaw(rng), false);
        }
    }
}

GameObject* Tile(int index, const Vector3& centre, bool main) {
    GameObject* tile = GameObject::Create("Base" + std::to_string(index));
    tile->SetTag(main ? "MAINBASE" : "BASE");
    tile->transform().SetPosition(centre + Vector3{0.f, -0.1f, 0.f});
    tile->transform().SetLocalScale({kTileSize, 0.2f, kTileSize});
    tile->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, Color::Hex(0x77804f))->castShadows = false;
    tile->AddComponent<engine::BoxCollider>();
    GameObject* decor = GameObject::Create("BaseDecor" + std::to_string(index));
    decor->transform().SetPosition(centre);
    decor->AddComponent<TileDecor>()->tile = &tile->transform();
    std::mt19937 rng(1234u + static_cast<unsigned>(index) * 7919u);
    GroundPattern(*decor, rng);
    Details(*decor, rng);
    RoadMarkers(*decor);
    Props(*decor, rng);
    return tile;
}

}  // namespace

void TileDecor::LateUpdate() {
    if (engine::Transform* t = tile.get()) {
        engine::Vector3 p = t->position();
        engine::Vector3 target{p.x, 0.f, p.z};
        if (target != transform().position()) {
            transform().SetPosition(target);
        }
    }
}

GameObject* BuildArena() {
    for (int layer = 0; layer < engine::layers::kCount; ++layer) {
        engine::Physics::IgnoreLayerCollision(GlobalDefines::LAYER_ENEMY_PHYSICS, layer);
    }
    GameObject* root = GameObject::Create("BaseObj");
    int index = 0;
    for (int iz = 1; iz >= -1; --iz) {
        for (int ix = -1; ix <= 1; ++ix) {
            Vector3 centre{ix * kTileSize, 0.f, iz * kTileSize};
            GameObject* tile = Tile(index++, centre, ix == 0 && iz == 0);
            tile->transform().SetParent(&root->transform(), true);
        }
    }
    root->AddComponent<BaseObj>();
    return root;
}

}  // namespace game::content
