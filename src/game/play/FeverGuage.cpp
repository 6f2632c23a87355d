/*
 * Fills a gauge over play time, offers the fever skill when it is nearly full and drains the gauge
 * while fever mode lasts. Init stores the stage's durations and enters NONE, whose update waits
 * for a running play and moves on to IDLE, which shows the gauge and starts the fill.
 * SetFeverTimeGuage swaps the fill for the drain, and the drain ends through ResetFillAmount,
 * which fills again from zero. The member timer outlives a stopped fill routine, so a restarted
 * one resumes where the last one stood.
 */
#include "game/play/FeverGuage.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/core/GlobalDefines.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

FeverGuage* FeverGuage::Instance() {
    return _instance.get();
}

void FeverGuage::OnEnable() {
    _instance = this;
}

void FeverGuage::OnDisable() {
    // Another gauge may have registered itself in the meantime; its reference must survive this
    // one's disabling.
    if (_instance.get() == this) {
        _instance.reset();
    }
}

void FeverGuage::OnAwake() {
    // No state until Init: nothing runs before the stage's row arrives.
    feverfillDuration = 10.f;
    fevertimeDuration = 10.f;
    HideFeverGuage();
}

engine::Routine FeverGuage::Init(TableFeverControl::Data row) {
    _tbfever = row;
    feverfillDuration = row.fillduration;
    fevertimeDuration = row.fevertime;
    const int character = PlayerFacts::SelectedPlayerID();
    if (character == static_cast<int>(GlobalDefines::CHARACTER::JANE)) {
        engine::Log::Info("Character Ability(Jane) - 피버 게이지가 5초 더 빨리 찬다");
        // Both bonuses are worked out from the row and not from the member, so a second Init does
        // not add them twice. A row of 20 s fills in 15 s for JANE, and a row of 10 s drains in 15
        // s for EMMA.
        feverfillDuration = row.fillduration - 5.f;
    } else if (character == static_cast<int>(GlobalDefines::CHARACTER::EMMA)) {
        engine::Log::Info("Character Ability(Emma) - 피버 모드가 5초 더 오래 지속된다");
        fevertimeDuration = row.fevertime + 5.f;
    }
    timer = 0.f;
    currTimer = 0.f;
    feverPlayerSpeed = row.feverplayermovespeed;
    CurrentState(STATE::NONE);
    co_return;
}

void FeverGuage::StartOperation() {
    CurrentState(STATE::IDLE);
}

void FeverGuage::NONE_Update() {
    PlayManager* pm = PlayManager::Instance();
    if (pm && !pm->IsEndGame() && pm->IsPlayState() && !pm->IsFeverMode() && !pm->_pause) {
        StartOperation();
    }
}

engine::Routine FeverGuage::IDLE_EnterState() {
    ShowFeverGuage();
    co_return;
}

void FeverGuage::IDLE_Update() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || pm->IsEndGame() || !pm->IsPlayState()) {
        engine::Destroy(&gameObject());
    }
}

void FeverGuage::StopBothRoutines() {
    StopRoutine(kFillRoutine);
    StopRoutine(kDrainRoutine);
}

void FeverGuage::ShowFeverGuage() {
    StopBothRoutines();
    if (fevertimeGuage) {
        fevertimeGuage->SetColor(fillColor);
    }
    ShowFeverGuageImages();
    StartRoutine(CountFeverGuage(), kFillRoutine);
}

void FeverGuage::SetFeverTimeGuage() {
    StopBothRoutines();
    if (fevertimeGuage) {
        fevertimeGuage->SetColor(drainColor);
    }
    StartRoutine(FeverTimeGuageCount(), kDrainRoutine);
}

void FeverGuage::SetFill(float amount) {
    if (fevertimeGuage) {
        fevertimeGuage->SetFillAmount(amount);
    }
}

void FeverGuage::SetTimeGuage(float amount) {
    PlayManager* pm = PlayManager::Instance();
    // After the end of the play both the image and currtimeGuage stay as they are, so a routine
    // still running cannot overwrite the zero set by EmptyFill.
    if (pm && pm->IsEndGame()) {
        return;
    }
    // The image gets the exact amount, while the thresholds are tested on tenths: 0.96 is kept as
    // 1.0 and 0.04 as 0.
    SetFill(amount);
    // Halves round to the even neighbour (the default rounding mode).
    currtimeGuage = std::nearbyint(amount / 0.1f) * 0.1f;
}

void FeverGuage::ResetFillAmount() {
    timer = 0.f;
    currTimer = 0.f;
    SetFill(0.f);
    ShowFeverGuage();
}

void FeverGuage::RestartFill() {
    // timer is left alone, so filling goes on from the time already gathered, after
    // startFeverDelay has passed again. With the skill in hand or fever mode on, the new routine
    // returns at once.
    StopRoutine(kFillRoutine);
    if (gameObject().activeInHierarchy()) {
        StartRoutine(CountFeverGuage(), kFillRoutine);
    }
}

void FeverGuage::EmptyFill() {
    SetFill(0.f);
}

void FeverGuage::PickUpFillFeverGuageItem() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || pm->IsFeverMode()) {
        return;
    }
    // A fill left running would write its own smaller amount over the full gauge in the next
    // frame.
    StopBothRoutines();
    if (!pm->HasFeverSkill()) {
        engine::Trace::Line("fever ready");
    }
    pm->IfHasFeverSkill(true);
    SetFill(1.f);
    JoystickFeverImage(true);
}

void FeverGuage::HideFeverGuage() {
    if (bgimg) {
        bgimg->gameObject().SetActive(false);
    }
    if (GuageTimeImg && GuageTimeImg->activeSelf()) {
        GuageTimeImg->SetActive(false);
    }
}

void FeverGuage::ShowFeverGuageImages() {
    if (bgimg) {
        bgimg->gameObject().SetActive(true);
    }
    if (GuageTimeImg) {
        GuageTimeImg->SetActive(true);
    }
}

void FeverGuage::JoystickFeverImage(bool on) {
    hud::ChangeJoystickFeverImage(on);
}

bool FeverGuage::PlayerIsDead() {
    PlayManager* pm = PlayManager::Instance();
    Player* player = pm ? pm->player.get() : nullptr;
    // Without a play manager or a player the answer is false, so a missing player does not stop
    // the gauge.
    return player && player->_isDie;
}

PlayManager* FeverGuage::PlayGoesOn() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || pm->IsEndGame()) {
        return nullptr;
    }
    if (PlayerIsDead()) {
        SetFill(0.f);
        return nullptr;
    }
    return pm;
}

engine::Routine FeverGuage::CountFeverGuage() {
    PlayManager* pm = PlayGoesOn();
    if (!pm || pm->HasFeverSkill() || pm->IsFeverMode() || !pm->IsPlayState()) {
        co_return;
    }
    co_await engine::Seconds{startFeverDelay};
    currTimer = timer;
    while (timer < feverfillDuration) {
        // The play may end while the gauge is still full: the HUD is hidden then and stays so.
        if (pm->IsEndGame()) {
            co_return;
        }
        SetTimeGuage(timer / feverfillDuration);
        // With a 10 s fill this holds from about 9.5 s on, when 0.95 rounds up to 1.0. The loop
        // still runs until timer reaches the full duration and shows a full gauge in each of those
        // frames.
        if (currtimeGuage >= 1.f) {
            SetFill(1.f);
            JoystickFeverImage(true);
            if (!pm->HasFeverSkill()) {
                engine::Trace::Line("fever ready");
            }
            pm->IfHasFeverSkill(true);
        }
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
}

engine::Routine FeverGuage::FeverTimeGuageCount() {
    PlayManager* pm = PlayGoesOn();
    if (!pm || !pm->IsFeverMode()) {
        co_return;
    }
    float timeflow = fevertimeDuration;
    while (timeflow > 0.f) {
        SetTimeGuage(timeflow / fevertimeDuration);
        // With a 10 s drain this is reached at about 0.5 s left, when 0.05 rounds down to 0.
        if (currtimeGuage <= 0.f) {
            // Fever mode has to be off before ResetFillAmount, because CountFeverGuage returns
            // without filling while IsFeverMode holds.
            pm->FeverModeState(false);
            JoystickFeverImage(false);
            ResetFillAmount();  // stops this routine and fills again from empty
            co_return;
        }
        co_await engine::NextFrame{};
        timeflow -= engine::Time::deltaTime();
    }
}

}  // namespace game
