/*
 * Runs the fever button as a four-state machine driven by the play manager. Play-state events
 * force it to NONE, and NONE_Update moves it on to IDLE or LOCK once play is on, depending on
 * whether the fever skill is available. LOCK and IDLE then poll that skill each update and swap
 * with one another, while DISABLE counts down before choosing between them again. Each enter
 * routine sets the button, lock and ready visuals for its state, and a click in IDLE ends in
 * UseFeverMode, which starts fever through the play manager.
 */
#include "game/ui/play/UIPlaySkillSlot.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

namespace {
constexpr const char* kTag = "FEVERBUTTON";

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}
}  // namespace

// Walks from the object up through its parents, so a hit on a label or icon inside the button
// counts too. A null object gives false.
bool UIPlaySkillSlot::IsOnFeverButton(const engine::GameObject* go) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject().CompareTag(kTag)) {
            return true;
        }
    }
    return false;
}

void UIPlaySkillSlot::OnAwake() {
    if (btnSkill) {
        btnSkill->SetInteractable(false);
        if (!imgBtn) {
            imgBtn = btnSkill->gameObject().GetComponent<engine::ui::Image>();
        }
        // The click handler is never unsubscribed, so it tests this reference before each use.
        engine::Ref<UIPlaySkillSlot> self(this);
        btnSkill->onClick.Subscribe([self] {
            if (self) {
                self->UseFeverMode();
            }
        });
    }
    SetState(STATE::NONE, true);
}

void UIPlaySkillSlot::OnEnable() {
    _instance = this;
    engine::Ref<UIPlaySkillSlot> self(this);
    playStateHandle_ = PlayManager::OnChangePlayState.Subscribe([self](PlayManager::STATE s) {
        using S = PlayManager::STATE;
        // PLAY is in the list too: passing through NONE makes NONE_Update choose IDLE or LOCK
        // afresh for the new play.
        if (self && (s == S::PLAY || s == S::GAME_OVER || s == S::CONTINUE_MENU || s == S::FINISH_MENU)) {
            self->SetState(STATE::NONE, true);
        }
    });
    stopActionHandle_ = PlayManager::OnChangeStopAction.Subscribe([self](bool stop) {
        if (self) {
            self->_stopAction = stop;
        }
    });
}

void UIPlaySkillSlot::OnDisable() {
    PlayManager::OnChangePlayState.Unsubscribe(playStateHandle_);
    PlayManager::OnChangeStopAction.Unsubscribe(stopActionHandle_);
    // Cleared only while it still points here, so a slot enabled later keeps its place as the
    // instance.
    if (_instance.get() == this) {
        _instance.reset();
    }
}

bool UIPlaySkillSlot::InPlay() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->IsPlayState() && !pm->IsEndGame();
}

bool UIPlaySkillSlot::SkillAvailable() {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->HasFeverSkill();
}

// With no play manager only the stop flag counts, so this can be true where InPlay is false.
bool UIPlaySkillSlot::IsUpdatable() const {
    PlayManager* pm = PlayManager::Instance();
    return !(pm && pm->IsEndGame()) && !_stopAction;
}

// Returns false and keeps the state when an unforced change comes at the end of the game or during
// a stop. The callers in this class force the change, so the update methods test IsUpdatable
// themselves.
bool UIPlaySkillSlot::SetState(STATE state, bool force) {
    if (!force && !IsUpdatable()) {
        return false;
    }
    CurrentState(state);
    return true;
}

void UIPlaySkillSlot::ToIdleOrLock() {
    SetState(SkillAvailable() ? STATE::IDLE : STATE::LOCK, true);
}

// ---- states ---------------------------------------------------------------------------------

engine::Routine UIPlaySkillSlot::NONE_EnterState() {
    if (btnSkill) {
        btnSkill->SetInteractable(false);
    }
    if (imgBtn) {
        imgBtn->SetRaycastTarget(false);
    }
    co_return;
}

void UIPlaySkillSlot::NONE_Update() {
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->IsPlayState()) {
        ToIdleOrLock();
    }
}

engine::Routine UIPlaySkillSlot::LOCK_EnterState() {
    if (disableBtn) {
        disableBtn->gameObject().SetActive(false);
    }
    if (btnSkill) {
        btnSkill->SetInteractable(false);
    }
    if (fevertxt) {
        fevertxt->gameObject().SetActive(false);
    }
    if (imgBtn) {
        imgBtn->SetRaycastTarget(false);
    }
    Active(goReady, false);
    Active(goLock, true);
    co_return;
}

void UIPlaySkillSlot::LOCK_Update() {
    // While fever runs the button shows its bolt, not the lock, over the draining gauge.
    PlayManager* pm = PlayManager::Instance();
    // Set on every update, since fever can start or end without a change of state here.
    Active(goLock, !(pm && pm->IsFeverMode()));
    if (IsUpdatable() && InPlay() && SkillAvailable()) {
        SetState(STATE::IDLE, true);
    }
}

engine::Routine UIPlaySkillSlot::IDLE_EnterState() {
    gameObject().SetActive(true);
    if (disableBtn) {
        disableBtn->gameObject().SetActive(false);
    }
    if (btnSkill) {
        btnSkill->SetInteractable(true);
    }
    if (fevertxt) {
        fevertxt->gameObject().SetActive(true);
    }
    if (imgBtn) {
        imgBtn->SetRaycastTarget(true);
    }
    Active(goLock, false);
    // The glow needs a running play, while the button itself is enabled on entry regardless.
    Active(goReady, InPlay());
    co_return;
}

void UIPlaySkillSlot::IDLE_Update() {
    if (IsUpdatable() && InPlay() && !SkillAvailable()) {
        SetState(STATE::LOCK, true);
    }
}

engine::Routine UIPlaySkillSlot::DISABLE_EnterState() {
    if (disableBtn) {
        disableBtn->gameObject().SetActive(true);
    }
    // Blocked: the button cannot start fever until the count is over.
    if (btnSkill) {
        btnSkill->SetInteractable(false);
    }
    Active(goReady, false);
    counttime = kDisableSeconds;
    ShowCount();
    co_return;
}

void UIPlaySkillSlot::DISABLE_Update() {
    // The count stands still during a stop or outside play and later goes on from the same value.
    if (!IsUpdatable() || !InPlay()) {
        return;
    }
    // Counted down before it is shown, and shown rounded up: 3, 2, 1 for a second each,
    // never a 4 on the first frame.
    counttime -= engine::Time::deltaTime();
    if (counttime > 0.f) {
        ShowCount();
        return;
    }
    // The skill may have come or gone during the count, so it is looked up now.
    ToIdleOrLock();
}

void UIPlaySkillSlot::ShowCount() {
    if (txtCount) {
        // Rounding up turns 2.4 into 3 and leaves exactly 2.0 as 2.
        txtCount->SetText(std::to_string(static_cast<int>(std::ceil(counttime))));
    }
}

// ---- operations -----------------------------------------------------------------------------

void UIPlaySkillSlot::UseFeverMode() {
    PlayManager* pm = PlayManager::Instance();
    // Checked again here because the method is public and can be called without the button: fever
    // needs the skill, must not already be running and must not be blocked.
    if (!pm || !pm->HasFeverSkill() || pm->IsFeverMode() || pm->DisableFever()) {
        return;
    }
    SoundManager::Instance()->PlayOneShot("Dash_Sound");
    pm->FeverModeState(true);
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->JoystickFeverImage(false);
    }
}

void UIPlaySkillSlot::DisableFeverButton() {
    SetState(STATE::DISABLE, true);
}

void UIPlaySkillSlot::AfterPause() {
    PlayManager* pm = PlayManager::Instance();
    // A block still in force after the pause takes precedence over IDLE and LOCK.
    if (pm && pm->DisableFever()) {
        SetState(STATE::DISABLE, true);
        return;
    }
    if (disableBtn) {
        disableBtn->gameObject().SetActive(false);
    }
    ToIdleOrLock();
}

void UIPlaySkillSlot::Show() {
    gameObject().SetActive(true);
}

void UIPlaySkillSlot::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
