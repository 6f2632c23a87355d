/*
 * Keeps a three by three field of ground tiles under a moving player by reusing the same tiles. At
 * intervals during play, Update passes the player's position to CheckTiles, which picks the tile
 * underneath as the new centre; the others are then laid out around it. The centre is whichever
 * object carries the main base tag, and mainBaseTransform caches it, so the tag has to change
 * before the cache is refreshed and the cache before the layout.
 */
#include "game/camera/BaseObj.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/camera/CameraSubject.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"

namespace game {

namespace {
constexpr const char* kMainBaseTag = "MAINBASE";

// Walks depth first, so a parent comes before its children; an inactive child is skipped together
// with its whole subtree.
void CollectActive(engine::Transform& t, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().activeInHierarchy()) {
            out.emplace_back(child);
            CollectActive(*child, out);
        }
    }
}
}  // namespace

BaseObj* BaseObj::Instance() {
    return FindCachedInstance(_instance);
}

void BaseObj::Awake() {
    ChangeMainBaseTransform();
    if (mainBaseTransform) {
        // The tile size is the centre tile's x scale cut to a whole number, so 50.7 gives 50 and
        // the layout uses a spacing of 50.
        GlobalData::cubeSize = static_cast<int>(mainBaseTransform->localScale().x);
    }
    baseArray.clear();
    // The object's own transform takes index 0, which is why the loops over the tiles start at 1.
    baseArray.emplace_back(&transform());
    CollectActive(transform(), baseArray);
    ResetOtherBaseTransform();
}

void BaseObj::ResetOtherBaseTransform() {
    if (!mainBaseTransform) {
        return;
    }
    const engine::Vector3 p = mainBaseTransform->position();
    const float s = static_cast<float>(GlobalData::cubeSize);
    // Slots run row by row from +z to -z, leaving out the centre. With the main base at the origin
    // and a size of 100, slot 1 is at x -100, z 100 and slot 8 at x 100, z -100.
    _dicPos = {
        {1, {p.x - s, p.y, p.z + s}}, {2, {p.x, p.y, p.z + s}},     {3, {p.x + s, p.y, p.z + s}},
        {4, {p.x - s, p.y, p.z}},     {5, {p.x + s, p.y, p.z}},     {6, {p.x - s, p.y, p.z - s}},
        {7, {p.x, p.y, p.z - s}},     {8, {p.x + s, p.y, p.z - s}},
    };
    int key = 1;
    for (std::size_t i = 1; i < baseArray.size() && key <= 8; ++i) {
        engine::Transform* tile = baseArray[i].get();
        if (!tile || tile->gameObject().CompareTag(kMainBaseTag)) {
            continue;
        }
        // The key advances only when a tile is placed, so skipping the main base or a null entry
        // leaves no empty slot.
        tile->SetPosition(_dicPos[key++]);
    }
}

void BaseObj::ChangeMainBase() {
    engine::GameObject* oldMain = engine::FindWithTag(kMainBaseTag);
    engine::GameObject* next = currbase.get();
    if (oldMain && next && oldMain != next) {
        // Copied before the tags are swapped, as the next call overwrites it.
        std::string nextTag = next->tag();
        next->SetTag(kMainBaseTag);
        oldMain->SetTag(nextTag);
    }
    ChangeMainBaseTransform();
}

void BaseObj::ChangeMainBaseTransform() {
    engine::GameObject* main = engine::FindWithTag(kMainBaseTag);
    mainBaseTransform = main ? &main->transform() : nullptr;
}

bool BaseObj::CheckTiles(const engine::Vector3& playerPosition) {
    // Whole-number division: a size of 101 gives a radius of 50.
    const float half = static_cast<float>(GlobalData::cubeSize / 2);
    for (std::size_t i = 1; i < baseArray.size(); ++i) {
        engine::Transform* tile = baseArray[i].get();
        if (!tile) {
            continue;
        }
        float d = engine::math::Distance(playerPosition, tile->position());
        if (d < half && !tile->gameObject().CompareTag(kMainBaseTag)) {
            currbase = &tile->gameObject();
            ChangeMainBase();
            ResetOtherBaseTransform();
            return true;
        }
    }
    return FollowPlayerOffTheCircles(playerPosition);
}

bool BaseObj::FollowPlayerOffTheCircles(const engine::Vector3& playerPosition) {
    // The test above looks at a circle inside each tile, once every 1.5 s: a car crossing a
    // tile near its corner can miss the circle and drive off the nine tiles for good.
    if (!mainBaseTransform || GlobalData::cubeSize <= 0) {
        return false;
    }
    const float s = static_cast<float>(GlobalData::cubeSize);
    const engine::Vector3 main = mainBaseTransform->position();
    // Offsets in whole tiles from the centre. With size 100 and the main base at the origin, a
    // player at x 60, z 60 is about 85 from the centre and 57 from the diagonal tile at 100, 100,
    // outside its circle of 50; both offsets round to 1 and select that tile.
    const float dx = std::round((playerPosition.x - main.x) / s);
    const float dz = std::round((playerPosition.z - main.z) / s);
    if (dx == 0.f && dz == 0.f) {
        return false;  // still over the main base
    }
    const engine::Vector3 under{main.x + dx * s, main.y, main.z + dz * s};
    for (std::size_t i = 1; i < baseArray.size(); ++i) {
        engine::Transform* tile = baseArray[i].get();
        // The tolerance of a hundredth of a tile absorbs float rounding in the computed positions.
        if (tile && engine::math::Distance(tile->position(), under) < 0.01f * s) {
            currbase = &tile->gameObject();
            ChangeMainBase();
            ResetOtherBaseTransform();
            return true;
        }
    }
    // Beyond all nine: the main base moves under the player, the others around it.
    mainBaseTransform->SetPosition(under);
    ResetOtherBaseTransform();
    return true;
}

void BaseObj::Update() {
    if (!camera_subject::IsPlaying() || camera_subject::IsEndGame()) {
        return;
    }
    timespan += engine::Time::deltaTime();
    if (timespan <= checktime) {
        return;
    }
    // Cleared before the pausecheck test, so a skipped check waits a full interval again.
    timespan = 0.f;
    if (pausecheck) {
        return;
    }
    pausecheck = true;
    if (engine::Transform* player = camera_subject::PlayerTransform()) {
        CheckTiles(player->position());
    }
    pausecheck = false;
}

void PlanarShadow::Awake() {
    // The renderer's ground shadows take their plane from here once materials carry it.
}

}  // namespace game
