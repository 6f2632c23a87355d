#pragma once
// A human waiting on the field to be rescued. It faces the player and calls for help; when
// the player drives into it, it is set free: it thanks the player, runs away for half a
// second and is gone. The escape manager places humans one at a time.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/core/StateMachines.h"

namespace game {

class FindMe : public StateMachines {
    HORDE_STATES(FindMe, NONE, IDLE, SETFREE)

  public:
    static constexpr float kRunSpeed = 20.f;
    static constexpr float kTurnSpeed = 3.f;
    static constexpr float kGoneAfter = 0.5f;

    bool dead = false;
    int identity = 0;
    std::vector<engine::Ref<engine::Collider>> cols;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> findmeShadow;
    engine::Ref<engine::GameObject> helpEffectEnglish;
    engine::Ref<engine::GameObject> helpEffectJapanese;
    engine::Ref<engine::GameObject> thankEffectEnglish;
    engine::Ref<engine::GameObject> thankEffectJapanese;
    engine::Ref<engine::Animator> animator;

    void showCols();
    void SetStateIDLE() { CurrentState(STATE::IDLE); }
    void SetIdentity(int value) { identity = value; }
    // The player touched the human: it can't be counted again.
    void SetFree();
    void ShowHelpEffect(bool show);
    void ShowThankEffect(bool show);
    void SetAnimation(const std::string& animName, bool action);

  protected:
    void OnAwake() override;

  private:
    engine::Routine NONE_EnterState();
    engine::Routine IDLE_EnterState();
    void IDLE_Update();
    engine::Routine SETFREE_EnterState();
    void SETFREE_Update();

    // The play has ended or left PLAY: the human rests (a freed one is then destroyed).
    bool PlayIsOver() const;
    void SetCollidersEnabled(bool on);
    void TurnToward(const engine::Vector3& direction);
    static bool JapaneseBubbles();
};

}  // namespace game
