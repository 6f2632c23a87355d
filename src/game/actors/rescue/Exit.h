#pragma once
// The way out of a main-mode stage, placed once the last human is rescued. It waits on the
// field; the player drives into it to escape (the player's escape step clears the stage).

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/core/StateMachines.h"

namespace game {

class Exit : public StateMachines {
    HORDE_STATES(Exit, NONE, IDLE, ESCAPE)

  public:
    // Draws of a spot before the exit settles for one at exactly the least distance.
    static constexpr int kMaxDraws = 64;

    int identity = 0;
    float minDis = 0.f;
    engine::Ref<engine::Transform> playerTr;
    engine::Vector3 pos{0.f};
    float _distance = 0.f;
    float positionX = 0.f;
    float positionY = 0.f;
    float positionZ = 0.f;

    // Draws a spot in the drop area around the player at least `minDis` away, enters IDLE and
    // returns the spot.
    engine::Vector3 SetPosition(float minDis);
    void SetIdentity(int value) { identity = value; }
    void ClearStage() { CurrentState(STATE::ESCAPE); }

  protected:
    void OnAwake() override { CurrentState(STATE::NONE); }

  private:
    engine::Routine ESCAPE_EnterState();
    void Draw(const engine::Vector3& p);
};

}  // namespace game
