/*
 * Passes calls from the play's actors on to the play UI manager or one of its parts. The manager
 * is looked up at the moment of the call and no pointer is kept, so nothing here outlives a
 * scene's UI; a call that finds no manager is dropped, not stored for later. IsOnFeverButton and
 * SetScore go to static functions and need no such lookup.
 */
#include "game/ui/play/PlayHud.h"

#include "game/actors/player/JoystickFever.h"
#include "game/actors/player/JoystickSpawn.h"
#include "game/ui/play/BossLifeInfo.h"
#include "game/ui/play/TopMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "game/ui/play/UIPlaySkillSlot.h"

namespace game::hud {
namespace {

// Null when either the manager or its top menu is absent, so callers need a single check.
TopMenu* Top() {
    UIPlayManager* ui = UIPlayManager::Instance();
    return ui ? ui->topMenu.get() : nullptr;
}

}  // namespace

engine::Routine LoadUIObject(int version, const std::string& group, const std::string& asset) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        // Both strings are held by reference while the load is awaited, so the caller must keep
        // them alive until the routine finishes.
        co_await ui->LoadUIObject(version, group, asset);
    }
}

void ShowPointer(const std::string& tag, engine::Transform* target, int identity) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowPointer(tag, target, identity);
    }
}

void ShowExplUI(bool display, const engine::Vector3& position) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowExplUI(display, position);
    }
}

void AddEnemyCaughtScore(int score) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->AddEnemyCaughtScore(score);
    }
}

void SetBossLifeInit(int fullhp) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->SetBossLifeInit(fullhp);
    }
}

void SetBossLifeContinuePlay(int hp) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->SetBossLifeContinuePlay(hp);
    }
}

void SetBossHpGuage(int hp) {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (BossLifeInfo* life = ui ? ui->bosslifeInfo.get() : nullptr) {
        // Goes straight to the bar, and the int argument picks the overload that counts to the new
        // value instead of jumping.
        life->SetHpGuage(hp);
    }
}

void ShowBossLifeInfo() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowBossLifeInfo();
    }
}

void HideBossLifeInfo() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->HideBossLifeInfo();
    }
}

void DecreaseLife(int icons, bool state) {
    if (TopMenu* top = Top()) {
        top->decreaseLife(icons, state);
    }
}

void ElectronicItemCountDown(float time) {
    if (TopMenu* top = Top()) {
        top->ElectronicItemCountDown(time);
    }
}

void PickUpFillFeverGuageItem() {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->PickUpFillFeverGuageItem();
    }
}

void ShowItemCaption(int itemID) {
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->ShowItemCaption(itemID);
    }
}

bool IsOnFeverButton(const engine::GameObject* pressed) {
    return UIPlaySkillSlot::IsOnFeverButton(pressed);
}

void ChangeJoystickFeverImage(bool on) {
    UIPlayManager* ui = UIPlayManager::Instance();
    // The joystick and its fever part are checked separately, since either may be unset while the
    // manager exists.
    if (ui && ui->joystickSpawn && ui->joystickSpawn->fever) {
        ui->joystickSpawn->fever->ChangeFeverImage(on);
    }
}

void SetScore(int total) {
    // Called on the class, not an instance, so the total is handed over even when the scene has no
    // play UI.
    UIPlayManager::SetScoreStatic(total);
}

}  // namespace game::hud
