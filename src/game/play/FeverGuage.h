#pragma once
// The fever gauge of the play HUD: it fills with play time, makes the fever skill available
// when (nearly) full, drains while fever mode runs and ends it when (nearly) empty. Filling and
// draining are two named routines, at most one of each running.

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/StateMachines.h"
#include "game/data/tables/TableFeverControl.h"

namespace game {

class PlayManager;

class FeverGuage : public StateMachines {
    HORDE_STATES(FeverGuage, NONE, IDLE)

  public:
    static constexpr const char* kFillRoutine = "CountFeverGuage";
    static constexpr const char* kDrainRoutine = "FeverTimeGuageCount";

    // The scene's gauge, or none.
    static FeverGuage* Instance();

    // Scene settings.
    engine::Ref<engine::GameObject> GuageTimeImg;
    engine::Ref<engine::ui::Image> fevertimeGuage;
    engine::Ref<engine::ui::Image> feverChangableImg;
    engine::Ref<engine::ui::Image> bgimg;
    // The gauge's colour while it fills and while fever drains it.
    engine::Color fillColor = engine::Color::White();
    engine::Color drainColor = engine::Color::White();

    std::optional<TableFeverControl::Data> _tbfever;
    float feverfillDuration = 10.f;
    float fevertimeDuration = 10.f;
    float currtimeGuage = 0.f;
    float feverPlayerSpeed = 0.f;
    float startFeverDelay = 1.5f;
    float timer = 0.f;
    float currTimer = 0.f;

    // Takes the stage's fever row (no waits).
    engine::Routine Init(TableFeverControl::Data row);
    void StartOperation();
    void ShowFeverGuage();
    void SetFeverTimeGuage();
    void SetTimeGuage(float amount);
    void ResetFillAmount();
    void PickUpFillFeverGuageItem();
    float GetFeverMoveSpeed() const { return feverPlayerSpeed; }
    void HideFeverGuage();
    // Shows the gauge's images again (after the pause menu).
    void ShowFeverGuageImages();
    // Restarts filling in place of any running fill (after the pause menu).
    void RestartFill();
    // Empties the shown fill (the play has ended).
    void EmptyFill();

    void NONE_Update();
    engine::Routine IDLE_EnterState();
    void IDLE_Update();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAwake() override;

  private:
    engine::Routine CountFeverGuage();
    engine::Routine FeverTimeGuageCount();
    void StopBothRoutines();
    void SetFill(float amount);
    static void JoystickFeverImage(bool on);
    static bool PlayerIsDead();
    // The play manager while the play goes on; none once it has ended or the player is dead
    // (the fill is emptied then).
    PlayManager* PlayGoesOn();
    static inline engine::Ref<FeverGuage> _instance;
};

}  // namespace game
