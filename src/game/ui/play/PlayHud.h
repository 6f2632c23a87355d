#pragma once
// What the actors, the fever gauge and the score tell the play's UI (the play UI manager, the top
// menu, the boss life bar, the fever button), without their classes. Each call does nothing while
// the scene has no play UI, except SetScore. The play manager itself drives the play UI manager
// through its class.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game::hud {

// Loads a play UI object (a projectile's target marker) into the UI's pool.
engine::Routine LoadUIObject(int version, const std::string& group, const std::string& asset);

// The pointer at the screen's edge toward an off-screen boss, human or exit.
void ShowPointer(const std::string& tag, engine::Transform* target, int identity);
// The time bomb's marker on the ground, shown at `position` or hidden.
void ShowExplUI(bool display, const engine::Vector3& position);

// A zombie or boss caught: its score joins the play's score.
void AddEnemyCaughtScore(int score);

// The boss life bar: a new boss's full life, a continued boss's life, a hit, shown and hidden.
void SetBossLifeInit(int fullhp);
void SetBossLifeContinuePlay(int hp);
void SetBossHpGuage(int hp);
void ShowBossLifeInfo();
void HideBossLifeInfo();

// The top menu's life icons (0 to 3) and the electric-shock item's count-down.
void DecreaseLife(int icons, bool state);
void ElectronicItemCountDown(float time);

// The fever gauge's item picked up.
void PickUpFillFeverGuageItem();
// An item of kind `itemID` picked up: its caption, the first time the player meets the kind.
void ShowItemCaption(int itemID);
// Whether a press began on the fever button (the player then does not steer by it).
bool IsOnFeverButton(const engine::GameObject* pressed);
// The two-handed joystick's fever picture, on while fever can start.
void ChangeJoystickFeverImage(bool on);

// The play's total score: shown by the top menu; without a play UI still kept as the mode's
// score.
void SetScore(int total);

}  // namespace game::hud
