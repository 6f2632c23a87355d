#pragma once
// An arrow on the play UI's pointer layer that turns to point from the player toward a target
// off screen, with an icon inside it that stays upright. This base holds the arrow's state,
// its images and the start and finish steps; EnemyPointer adds the per-frame pointing.

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/core/StateMachines.h"
#include "game/play/PlayEvents.h"

namespace game {

// The kinds of target a pointer follows (no ENEMY pointer is ever created).
enum class PointerType { NONE = 0, HUMAN = 1, ENEMY = 2, ENEMYBOSS = 3, EXIT = 4 };

// "human", "boss" or "exit", as the trace names the kinds.
std::string_view PointerKindName(PointerType type);

class ZombiePointer : public StateMachines {
    HORDE_STATES(ZombiePointer, NONE, SHOW_DIRECTION, DISABLE_POINTER)

  public:
    engine::Quaternion _destMoveRot{1.f, 0.f, 0.f, 0.f};
    bool _stopAction = false;
    bool _isDie = false;
    int _identity = 0;
    float pointerRotSpeed = 10.f;
    // Every image of the pointer: the arrow first, the icon second.
    std::vector<engine::Ref<engine::ui::Image>> pointerimg;
    PointerType _pointerType = PointerType::NONE;

    // Shows the arrow (every time its target is reported far).
    virtual void StartOperation();
    // Disables the images, unless the pointer is dying.
    virtual void FinishOperation();
    bool IsUpdatable() const;
    bool SetState(STATE state, bool force);
    void Die() { _isDie = true; }
    bool IsShown() const { return HasCurrentState() && CurrentState() == STATE::SHOW_DIRECTION; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void SetImagesEnabled(bool on);
    void OnChangePlayState(PlayState state);

  private:
    engine::EventHandle playStateSub_ = 0;
    engine::EventHandle stopActionSub_ = 0;
};

}  // namespace game
