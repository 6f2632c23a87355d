#pragma once
// The direction pointer in play: each frame it finds its target by kind and identity, turns
// its arrow from the player toward it, slides along the screen edge on that side and keeps
// its icon upright. Hidden while the game is paused.

#include "engine/core/Transform.h"
#include "game/actors/rescue/ZombiePointer.h"

namespace game {

class EnemyPointer : public ZombiePointer {
    HORDE_STATE_MACHINE(EnemyPointer)

  public:
    // The first pointer in the scene (cached), or none: the lobby has none.
    static EnemyPointer* Instance();
    // Stops the scene's pointer from pointing, when there is one; does nothing otherwise. The
    // settings' Home button calls this on its way back to the lobby.
    static void StopPointing();

    // When set, the frame handler does nothing.
    bool stopPoint = false;

    void Init(engine::Transform* targetTr, int identity, PointerType pointertype);
    void HidePointer();
    void DestroyPointer();

    // The yaw (degrees) of a look along `direction`, and the arrow's rotation on the screen for
    // it: a target straight ahead (+z) gives none, one to the right (+x) -90 degrees about z.
    static float YawOf(const engine::Vector3& direction);
    static engine::Quaternion ArrowRotation(const engine::Vector3& direction);
    // The arrow's current angle about the screen's z axis, in (-180, 180].
    float ArrowAngle() const;

  private:
    engine::Routine NONE_EnterState();
    void SHOW_DIRECTION_Update();
    engine::Routine DISABLE_POINTER_EnterState();

    engine::Transform* FindTarget() const;
    void UpdateCommonState();
    // Moves the pointer to where a line from the player's spot on the screen, along the arrow,
    // meets the screen's edge (kept clear of the top menu).
    void PlaceAtEdge();

    static inline engine::Ref<EnemyPointer> _instance;
};

}  // namespace game
