#include "game/actors/rescue/Exit.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/core/GlobalDefines.h"

namespace game {

using GD = GlobalDefines;

void Exit::Draw(const engine::Vector3& p) {
    positionX = engine::Random::Range(p.x + GD::DROP_ITEM_MIN_POS_X, p.x + GD::DROP_ITEM_MAX_POS_X);
    positionY = GD::SPAWN_HEIGHT;
    positionZ = engine::Random::Range(p.z + GD::DROP_ITEM_MIN_POS_Z, p.z + GD::DROP_ITEM_MAX_POS_Z);
    pos = engine::Vector3{positionX, positionY, positionZ};
    _distance = engine::math::Distance(pos, p);
}

engine::Vector3 Exit::SetPosition(float least) {
    if (!playerTr) {
        if (EscapeManager* escape = EscapeManager::InstanceOrNull()) {
            playerTr = escape->playerTr;
        }
    }
    if (minDis == 0.f) {
        minDis = least;
    }
    const engine::Vector3 p = playerTr ? playerTr->position() : engine::Vector3{0.f};
    Draw(p);
    // A drop area that hardly reaches past the least distance must not hold the game up: after
    // a bounded number of draws the exit goes at that distance, in the direction of the last one.
    for (int draws = 1; _distance < minDis && draws < kMaxDraws; ++draws) {
        Draw(p);
    }
    if (_distance < minDis) {
        engine::Vector3 dir = engine::math::Normalized(engine::math::Flat(pos - p));
        if (engine::math::SqrMagnitude(dir) < 0.5f) {
            dir = engine::math::kForward;
        }
        pos = p + dir * (minDis + 0.01f);
        pos.y = GD::SPAWN_HEIGHT;
        positionX = pos.x;
        positionY = pos.y;
        positionZ = pos.z;
        _distance = engine::math::Distance(pos, p);
    }
    CurrentState(STATE::IDLE);
    return pos;
}

engine::Routine Exit::ESCAPE_EnterState() {
    engine::Destroy(&gameObject());
    co_return;
}

}  // namespace game
