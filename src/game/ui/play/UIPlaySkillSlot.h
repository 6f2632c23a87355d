#pragma once
// The fever button of the HUD. LOCK while the gauge fills, IDLE (glowing, usable) once the
// fever skill is available, DISABLE with a three-second count while a boss's light blocks it.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StateMachines.h"

namespace game {

class UIPlaySkillSlot : public StateMachines {
    HORDE_STATES(UIPlaySkillSlot, NONE, LOCK, IDLE, DISABLE)

  public:
    static constexpr float kDisableSeconds = 3.f;

    // The slot in use, or none.
    static UIPlaySkillSlot* Instance() { return _instance.get(); }
    // Whether `go` is the fever button or lies on it.
    static bool IsOnFeverButton(const engine::GameObject* go);

    bool _stopAction = false;
    engine::Ref<engine::GameObject> goReady;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::ui::Button> btnSkill;
    engine::Ref<engine::ui::Button> disableBtn;
    engine::Ref<engine::ui::Image> imgBtn;
    engine::Ref<engine::ui::Text> fevertxt;
    engine::Ref<engine::ui::Text> txtCount;
    float counttime = 0.f;

    bool IsUpdatable() const;
    bool SetState(STATE state, bool force);

    void UseFeverMode();
    void DisableFeverButton();
    void AfterPause();
    void Show();
    void Hide();

    engine::Routine NONE_EnterState();
    void NONE_Update();
    engine::Routine LOCK_EnterState();
    void LOCK_Update();
    engine::Routine IDLE_EnterState();
    void IDLE_Update();
    engine::Routine DISABLE_EnterState();
    void DISABLE_Update();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;

  private:
    void ToIdleOrLock();
    void ShowCount();
    static bool InPlay();
    static bool SkillAvailable();
    engine::EventHandle playStateHandle_ = 0;
    engine::EventHandle stopActionHandle_ = 0;
    static inline engine::Ref<UIPlaySkillSlot> _instance;
};

}  // namespace game
