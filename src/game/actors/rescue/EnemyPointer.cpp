/*
 * Keeps a screen arrow pointing from the player to a human, the boss or an exit. While
 * SHOW_DIRECTION is active, each update looks the target up afresh, eases the arrow toward it,
 * levels the icon and places the arrow on the edge of a frame inside its parent layer. The order
 * matters, as the icon and the placement both depend on the rotation just set. Other states end
 * the pointing: NONE destroys a pointer marked dead, and DISABLE_POINTER finishes the operation.
 */
#include "game/actors/rescue/EnemyPointer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/Exit.h"
#include "game/actors/rescue/FindMe.h"
#include "game/actors/rescue/PointerKeepOut.h"
#include "game/core/Singleton.h"
#include "game/play/PlayFacts.h"

namespace game {

namespace {

// Room kept between the arrow and the screen's sides, and below the top menu.
constexpr float kSideMargin = 70.f;
constexpr float kBottomMargin = 110.f;
constexpr float kTopMargin = 230.f;

}  // namespace

EnemyPointer* EnemyPointer::Instance() {
    return FindCachedInstance(_instance);
}

void EnemyPointer::StopPointing() {
    if (EnemyPointer* pointer = Instance()) {
        pointer->stopPoint = true;
    }
}

void EnemyPointer::Init(engine::Transform* /*targetTr*/, int identity, PointerType pointertype) {
    _identity = identity;
    // Cleared first, so a second Init doesn't list the images twice. UpdateCommonState takes the
    // second entry for the icon, so the order of the images in the template matters.
    pointerimg.clear();
    for (engine::ui::Image* image : gameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
        pointerimg.emplace_back(image);
    }
    _pointerType = pointertype;
}

void EnemyPointer::HidePointer() {
    // Read before the state changes, since hiding alters the answer; a repeated call then neither
    // enters the state again nor writes another trace line.
    const bool wasShown = IsShown();
    if (!HasCurrentState() || CurrentState() != STATE::DISABLE_POINTER) {
        SetState(STATE::DISABLE_POINTER, true);
    }
    if (wasShown) {
        engine::Trace::Line("pointer {} hidden", PointerKindName(_pointerType));
    }
}

void EnemyPointer::DestroyPointer() {
    Die();
    engine::Destroy(&gameObject());
}

float EnemyPointer::YawOf(const engine::Vector3& direction) {
    // A target right above or below the player has no level direction to look along, so it counts
    // as straight ahead.
    if (engine::math::SqrMagnitude(engine::math::Flat(direction)) < 1e-10f) {
        return 0.f;
    }
    return engine::math::EulerAngles(engine::math::LookRotation(direction)).y;
}

engine::Quaternion EnemyPointer::ArrowRotation(const engine::Vector3& direction) {
    // Yaw grows clockwise seen from above, while a turn about the screen's z axis grows
    // counter-clockwise, hence the minus sign. A target to the left (-x) has yaw 270, and -270 is
    // the same turn as +90, which tips the arrow left. World +z stands for up on the screen.
    return engine::math::AngleAxis(-YawOf(direction), engine::Vector3{0.f, 0.f, 1.f});
}

float EnemyPointer::ArrowAngle() const {
    float z = engine::math::EulerAngles(transform().rotation()).z;
    // 270 becomes -90, while 180 itself stays 180.
    return z > 180.f ? z - 360.f : z;
}

engine::Routine EnemyPointer::NONE_EnterState() {
    if (_isDie) {
        engine::Destroy(&gameObject());
    }
    co_return;
}

engine::Routine EnemyPointer::DISABLE_POINTER_EnterState() {
    FinishOperation();
    co_return;
}

// Looks the target up anew on each call, so no pointer to a removed object is held. A human or
// exit must match the identity; the boss is taken whatever the identity is. None when the manager
// or the target is absent.
engine::Transform* EnemyPointer::FindTarget() const {
    switch (_pointerType) {
        case PointerType::HUMAN:
            if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
                for (const auto& go : escape->humans) {
                    FindMe* human = go ? go->GetComponent<FindMe>() : nullptr;
                    if (human && human->identity == _identity) {
                        return &go->transform();
                    }
                }
            }
            return nullptr;
        case PointerType::ENEMYBOSS:
            if (EnemyManager* enemies = EnemyManager::InstanceOrNull()) {
                if (engine::GameObject* boss = enemies->_enemyBoss.get()) {
                    return &boss->transform();
                }
            }
            return nullptr;
        case PointerType::EXIT:
            if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
                Exit* exit = escape->exitObject.get();
                if (exit && exit->identity == _identity) {
                    return &exit->transform();
                }
            }
            return nullptr;
        default:
            return nullptr;
    }
}

void EnemyPointer::SHOW_DIRECTION_Update() {
    // Returns before the images are touched, so a stopped arrow stays as it last was, shown or
    // hidden.
    if (stopPoint) {
        return;
    }
    SetImagesEnabled(!PlayFacts::IsPaused());
    if (!IsUpdatable()) {
        SetState(STATE::NONE, true);
        return;
    }
    engine::GameObject* player = engine::FindWithTag("Player");
    engine::Transform* target = FindTarget();
    // Without a target or player the arrow keeps its last rotation but is still placed at the edge
    // below.
    if (target && player) {
        const engine::Vector3 direction = target->position() - player->transform().position();
        _destMoveRot = ArrowRotation(direction);
        const float t = engine::Time::deltaTime() * pointerRotSpeed;
        transform().SetRotation(engine::math::Slerp(transform().rotation(), _destMoveRot, t));
    }
    UpdateCommonState();
    PlaceAtEdge();
}

void EnemyPointer::UpdateCommonState() {
    if (!IsUpdatable()) {
        StopAllRoutines();
        SetState(STATE::NONE, true);
        return;
    }
    // The icon turns back against the arrow, so it reads upright whichever way the arrow points.
    if (pointerimg.size() > 1 && pointerimg[1]) {
        engine::Transform& icon = pointerimg[1]->transform();
        // At 0.02 s a frame this takes away a fifth of the icon's remaining tilt.
        const float t = engine::Time::deltaTime() * 10.f;
        icon.SetRotation(engine::math::Slerp(icon.rotation(), engine::math::kIdentity, t));
    }
}

namespace {

// Room kept between an arrow's centre and a HUD piece.
constexpr float kKeepOutMargin = 44.f;

struct Box {
    engine::Vector2 lo;
    engine::Vector2 hi;
    // Points on the border count as outside, so an arrow slid exactly to a box's side is clear of
    // it and isn't moved again.
    bool Contains(engine::Vector2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
};

// The shown HUD pieces that arrows keep clear of, in the layer's space from its lower left. Every
// arrow asks every frame: the list is kept between calls.
const std::vector<Box>& KeepOutBoxes(const engine::ui::RectTransform& layer) {
    // The returned reference shows the latest call's boxes: the next call, for whichever arrow,
    // refills the same list.
    static std::vector<Box> boxes;
    boxes.clear();
    const engine::Rect own = layer.rect();
    for (PointerKeepOut* piece : PointerKeepOut::All()) {
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(&piece->transform());
        const auto* graphic = piece->gameObject().GetComponent<engine::ui::Graphic>();
        if (!rt || !piece->gameObject().activeInHierarchy() || (graphic && !graphic->isActiveAndEnabled())) {
            continue;  // not shown now (the joystick in two-handed control)
        }
        const engine::Rect r = rt->rect();
        engine::Vector2 lo(1e9f), hi(-1e9f);
        // Two opposite corners are enough as long as the piece isn't rotated against the layer.
        for (engine::Vector2 c :
             {engine::Vector2(r.x, r.y), engine::Vector2(r.x + r.width, r.y + r.height)}) {
            const engine::Vector3 local = layer.InverseTransformPoint(rt->TransformPoint({c.x, c.y, 0.f}));
            // Subtracting the rect's own origin moves zero to the lower left: in a layer 1000 wide
            // with a centred pivot, local x -500 becomes 0.
            const engine::Vector2 p(local.x - own.x, local.y - own.y);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Grown on all sides because the arrow is tested as a point: a piece from 100 to 300
        // blocks 56 to 344.
        boxes.push_back({lo - kKeepOutMargin, hi + kKeepOutMargin});
    }
    return boxes;
}

// Slides a point of the frame's edge along that edge until no HUD piece covers it.
engine::Vector2 ClearOfHud(engine::Vector2 p, const std::vector<Box>& boxes, engine::Vector2 min,
                           engine::Vector2 max) {
    // Leaving one box can land the point in another, so the boxes are gone through again. The
    // limit of three ends the case where two boxes push it back and forth; the point may then
    // still be covered.
    for (int pass = 0; pass < 3; ++pass) {
        bool moved = false;
        for (const Box& b : boxes) {
            if (!b.Contains(p)) {
                continue;
            }
            // Along a top or bottom edge the arrow moves sideways, along a side edge up or down.
            const bool horizontalEdge = std::abs(p.y - min.y) < 1.f || std::abs(p.y - max.y) < 1.f;
            // A corner of the frame counts as a horizontal edge, so from there the arrow moves
            // sideways.
            const int axis = horizontalEdge ? 0 : 1;
            // A box side beyond the frame is no way out and is put far off, so the other side
            // wins. With a frame from 70 to 930, a box from 50 to 300 sends 100 to 300, while a
            // box from 400 to 600 sends 450 to the nearer side, 400.
            const float before = b.lo[axis] >= min[axis] ? b.lo[axis] : -1e9f;
            const float after = b.hi[axis] <= max[axis] ? b.hi[axis] : 1e9f;
            p[axis] = p[axis] - before < after - p[axis] ? before : after;
            // When a box spans the whole edge both ways out are far off, and this keeps the arrow
            // at an end of the frame.
            p[axis] = std::clamp(p[axis], min[axis], max[axis]);
            moved = true;
        }
        if (!moved) {
            break;
        }
    }
    return p;
}

}  // namespace

void EnemyPointer::PlaceAtEdge() {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(&transform());
    engine::Transform* parent = transform().parent();
    auto* layer = parent ? dynamic_cast<engine::ui::RectTransform*>(parent) : nullptr;
    if (!rt || !layer) {
        return;
    }
    const engine::Vector2 size = layer->size();
    // The player's spot on the screen, or the middle when there is no camera.
    engine::Vector2 origin = size * 0.5f;
    engine::GameObject* cam = engine::FindWithTag("MainCamera");
    engine::Camera* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    engine::GameObject* player = engine::FindWithTag("Player");
    if (camera && player) {
        const engine::Vector3 v = camera->WorldToViewportPoint(player->transform().position());
        // A point behind the camera has no usable spot on the screen, so the middle is kept.
        if (v.z > 0.f) {
            origin = {v.x * size.x, v.y * size.y};
        }
    }
    const float xMin = kSideMargin;
    // The max keeps the upper limit from falling below the lower one, which std::clamp requires. A
    // 1080 by 1920 layer gives x 70 to 1010 and y 110 to 1690; one only 100 wide gives 70 for both
    // x limits.
    const float xMax = std::max(xMin, size.x - kSideMargin);
    const float yMin = kBottomMargin;
    const float yMax = std::max(yMin, size.y - kTopMargin);
    // From inside the frame the distances below can't be negative, even when the player is off the
    // screen.
    origin.x = std::clamp(origin.x, xMin, xMax);
    origin.y = std::clamp(origin.y, yMin, yMax);
    const float a = ArrowAngle() * engine::math::kDeg2Rad;
    // The arrow image points up at angle 0, giving (0, 1); at -90 degrees this gives (1, 0), to
    // the right.
    const engine::Vector2 d{-std::sin(a), std::cos(a)};
    // The nearest edge along the arrow wins. With limits x 930 and y 1370, origin (500, 700) and
    // an angle of -45 degrees, the side is about 608 away and the top about 948, so the arrow
    // lands at (930, 1130). A nearly zero component is left out, as dividing by it would blow up.
    float reach = 1e9f;
    if (d.x > 1e-4f) {
        reach = std::min(reach, (xMax - origin.x) / d.x);
    } else if (d.x < -1e-4f) {
        reach = std::min(reach, (xMin - origin.x) / d.x);
    }
    if (d.y > 1e-4f) {
        reach = std::min(reach, (yMax - origin.y) / d.y);
    } else if (d.y < -1e-4f) {
        reach = std::min(reach, (yMin - origin.y) / d.y);
    }
    if (reach > 1e8f) {
        reach = 0.f;
    }
    // Anchoring to the lower left makes the position count from the same corner as the limits and
    // the HUD boxes.
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetAnchoredPosition(ClearOfHud(origin + d * reach, KeepOutBoxes(*layer), {xMin, yMin}, {xMax, yMax}));
}

}  // namespace game
