/*
 * Keeps a flat list of the HUD's transforms and switches them on or off together, then corrects
 * the parts that follow their own rules. InitTopMenu prepares the texts and the skill slot and
 * rebuilds that list, which ShowMenu and CloseMenu depend on. InitTopMenuText stores the goal that
 * SetMissionText and the gauge later measure against, so it has to come before them. Gauge changes
 * run as a routine that starts from the value last stored in timeGuage.
 */
#include "game/ui/play/TopMenu.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayFacts.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/UIPlaySkillSlot.h"

namespace game {

using GD = GlobalDefines;

namespace {
void SetText(engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
}  // namespace

// The walk adds a parent before its children, which puts this object's own transform at index 0.
// ShowMenu and CloseMenu start at index 1 for that reason: the HUD object itself must stay active.
void TopMenu::RefreshChildren() {
    childrenObjs.clear();
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        childrenObjs.emplace_back(&t);
        for (engine::Transform* c : t.children()) {
            walk(*c);
        }
    };
    walk(transform());
    // The fever button keeps its own looks; it is shown and hidden as a whole.
    if (skillslot) {
        // The own transform is exempt from the removal, so index 0 keeps its meaning.
        std::erase_if(childrenObjs, [this](const engine::Ref<engine::Transform>& t) {
            return t && t.get() != &transform() && UIPlaySkillSlot::IsOnFeverButton(&t->gameObject());
        });
    }
}

void TopMenu::Start() {
    RefreshChildren();
    SetText(txtScore, "0");
    // An unset touch mode becomes one-handed both in memory and in the saved preferences, so the
    // two agree.
    if (GlobalData::touchMode == GD::TOUCH_MODE::NONE) {
        GlobalData::touchMode = GD::TOUCH_MODE::ONE;
        PreferencesDataManager::SetTouchMode(GD::TOUCH_MODE::ONE);
    }
}

void TopMenu::OnEnable() {
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] {
        UIPlayManager* ui = UIPlayManager::Instance();
        // The tutorial and the open pause menu take the key themselves: one key, one thing.
        if (ui && (ui->IsTutorialShown() || ui->IsPauseMenuShown())) {
            return;
        }
        // Only once the pause button is there: not in the count-down before GO.
        if (PlayFacts::IsPlayState() && !pause && pauseAllowed_) {
            engine::Log::Info("OnAndroidEscape() Called");
            OpenPauseSettingMenu();
        }
    });
}

void TopMenu::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void TopMenu::WriteStageText() {
    UIPlayManager* ui = UIPlayManager::Instance();
    std::string word = ui ? ui->SetLocalizedText(GD::STAGE_LANGID) : "Stage";
    SetText(stageInfo, fmt::format("{0} {1}", word, PlayFacts::CurrentLevel()));
}

void TopMenu::InitTopMenu(int totalgold) {
    if (stageInfo) {
        stageInfo->gameObject().SetActive(true);
    }
    if (goldObj) {
        goldObj->SetActive(true);
    }
    WriteStageText();
    if (txtScore) {
        txtScore->SetEnabled(true);
    }
    // Has an effect only because goldObj was activated above; GameGoldCount ignores the value
    // while it is inactive.
    GameGoldCount(totalgold);
    if (!slotprefab.empty()) {
        if (skillslot) {
            engine::Destroy(&skillslot->gameObject());
        }
        engine::GameObject* slot = engine::Resources::Instantiate(slotprefab, &transform());
        // A failed load leaves skillslot null, which the other methods test for.
        skillslot = slot ? slot->GetComponent<UIPlaySkillSlot>() : nullptr;
        if (!skillslot) {
            engine::Log::Error("Can't find asset: {0}", slotprefab);
        }
    }
    // Comes after the slot is replaced, so the list takes in the new objects and the fever
    // button's parts are filtered out of it.
    RefreshChildren();
}

// The loop turns on everything listed, including parts that should stay hidden, so the corrections
// for the pause button, life icons, goal icon and boss mode must follow it.
void TopMenu::ShowMenu() {
    for (std::size_t i = 1; i < childrenObjs.size(); ++i) {
        if (engine::Transform* t = childrenObjs[i].get()) {
            t->gameObject().SetActive(true);
        }
    }
    shown_ = true;
    // The pause button comes at GO (DisplayPauseIcon), not with the rest of the HUD.
    if (_pauseObj) {
        _pauseObj->SetActive(pauseAllowed_);
    }
    RefreshLives();
    if (skillslot) {
        skillslot->Show();
    }
    if (stageInfo) {
        stageInfo->gameObject().SetActive(true);
    }
    if (goldObj) {
        goldObj->SetActive(true);
    }
    if (txtScore) {
        txtScore->SetEnabled(true);
    }
    WriteStageText();
    const bool humanModes =
        GlobalData::playMode == GD::PLAY_MODE::RESCUE || GlobalData::playMode == GD::PLAY_MODE::MAIN;
    if (goalIcon) {
        goalIcon->gameObject().SetActive(humanModes);
    }
    if (PlayFacts::IsBossMode() && goalTotalObj) {
        goalTotalObj->SetActive(false);
    }
    if (txtItemtime) {
        txtItemtime->SetText("");
    }
}

void TopMenu::CloseMenu() {
    for (std::size_t i = 1; i < childrenObjs.size(); ++i) {
        if (engine::Transform* t = childrenObjs[i].get()) {
            t->gameObject().SetActive(false);
        }
    }
    if (skillslot) {
        // The slot needs its own call because RefreshChildren took its parts out of the list.
        skillslot->Hide();
    }
    shown_ = false;
}

bool TopMenu::IsShown() const {
    return shown_;
}

// A total that arrives while goldObj is inactive is dropped, not kept for later. SetScore depends
// on goldObj in the same way.
void TopMenu::GameGoldCount(int totalgold) {
    if (Shown(goldObj)) {
        SetText(gold, std::to_string(totalgold));
    }
}

void TopMenu::SetScore(int score) {
    if (Shown(goldObj)) {
        SetText(txtScore, std::to_string(score));
    }
}

void TopMenu::InitTopMenuText(const std::string& /*missionName*/, int goal) {
    // Stored first because the texts and SetGuageValue below read it.
    _goal = goal;
    switch (GlobalData::playMode) {
        case GD::PLAY_MODE::NORMAL:
            SetText(txtMissionProcess, "");
            break;
        case GD::PLAY_MODE::SURVIVAL:
            // Survival starts full and counts down: a goal of 60 shows "60" with the gauge at
            // 60/60. The default branch starts empty, so a goal of 20 shows "0 / 20".
            SetText(txtMissionProcess, fmt::format(fmt::runtime(form1), _goal));
            timeGuage = static_cast<float>(_goal);
            SetGuageValue(timeGuage);
            break;
        default:
            if (PlayFacts::IsBossMode()) {
                SetText(txtMissionProcess, "");
            } else {
                SetText(txtMissionProcess, fmt::format(fmt::runtime(form2), 0, _goal));
                timeGuage = 0.f;
                SetGuageValue(0.f);
            }
            break;
    }
}

// Outside boss mode both text and gauge use the goal minus process. With the default forms, a goal
// of 60 and process 15 shows "45" in survival, and a goal of 20 with process 15 shows "5 / 20" in
// the default branch. Boss mode passes process on unchanged.
void TopMenu::SetMissionText(int process) {
    switch (GlobalData::playMode) {
        case GD::PLAY_MODE::NORMAL:
            SetText(txtMissionProcess, "");
            return;
        case GD::PLAY_MODE::SURVIVAL:
            SetText(txtMissionProcess, fmt::format(fmt::runtime(form1), _goal - process));
            SetGoalGuage(_goal - process);
            return;
        default:
            if (PlayFacts::IsBossMode()) {
                if (UIPlayManager* ui = UIPlayManager::Instance()) {
                    ui->SetBossMissionCount(process);
                }
                return;
            }
            SetText(txtMissionProcess, fmt::format(fmt::runtime(form2), _goal - process, _goal));
            SetGoalGuage(_goal - process);
            return;
    }
}

void TopMenu::SetGoalGuage(int process) {
    // Stops a count still under way, so that two routines never move the gauge at once.
    StopRoutine("CountGoalGuage");
    if (gameObject().activeInHierarchy()) {
        StartRoutine(CountGoalGuage(process), "CountGoalGuage");
    }
}

// Moves the gauge in a straight line over countDuration: from 4 to 5 in one second, it stands at
// 4.5 after half a second. The loop can end short of the target, so the last call sets it exactly.
// A duration of zero skips the loop and its division.
engine::Routine TopMenu::CountGoalGuage(int target) {
    if (PlayFacts::IsEndGame()) {
        co_return;
    }
    const float start = std::trunc(timeGuage);
    float t = 0.f;
    while (t < countDuration) {
        SetGuageValue(start + (static_cast<float>(target) - start) * (t / countDuration));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetGuageValue(static_cast<float>(target));
}

void TopMenu::SetGuageValue(float v) {
    if (PlayFacts::IsEndGame()) {
        return;
    }
    // A goal of zero leaves the fill as it is, avoiding a division by zero.
    if (goalGuageImg && _goal != 0) {
        goalGuageImg->SetFillAmount(v / static_cast<float>(_goal));
    }
    // Kept to tenths, so 4.26 is stored as about 4.3; a count that interrupts there starts again
    // from 4, as CountGoalGuage cuts off the fraction.
    timeGuage = std::nearbyint(v / 0.1f) * 0.1f;  // the default rounding mode rounds halves to even
}

void TopMenu::RefreshLives() {
    // Showing every child showed every icon: put back the lives the player has left.
    if (const int icons = PlayerFacts::LifeIcons(); icons != PlayerFacts::kFullLife) {
        decreaseLife(icons, false);
    }
}

// With state false the first index icons are on and the rest off: index 2 of three gives on, on,
// off. With state true the pattern is reversed: off, off, on.
void TopMenu::decreaseLife(int index, bool state) {
    for (std::size_t i = 0; i < lifes.size(); ++i) {
        if (lifes[i]) {
            lifes[i]->SetActive(state != (static_cast<int>(i) < index));
        }
    }
}

void TopMenu::DisplayPauseIcon(bool state) {
    // Remembered even without a pause object, because ShowMenu and the back key both read it.
    pauseAllowed_ = state;
    if (_pauseObj) {
        _pauseObj->SetActive(state);
    }
}

void TopMenu::OpenPauseSettingMenu() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->OpenSettingUIPause();
        ui->HideBossLifeInfo();
    }
}

void TopMenu::ElectronicItemCountDown(float time) {
    // The cast drops the fraction, so 5.9 shows "5", while 0.9 and 6.0 both show nothing.
    int t = static_cast<int>(time);
    SetText(txtItemtime, (t > 0 && t < 6) ? std::to_string(t) : std::string());
}

}  // namespace game
