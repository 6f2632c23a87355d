/*
 * Runs the count as a named routine that passes each frame's value through SetLifeGuage. SetHp
 * stops the previous count first, so two never write the fill at once.
 */
#include "game/actors/player/PlayerLife.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/actors/player/Player.h"

namespace game {

void PlayerLife::SetHp(int currHp) {
    StopRoutine("SetHpBar");
    StartRoutine(SetHpBar(currHp), "SetHpBar");
}

void PlayerLife::SetLifeGuage(float current, float full) {
    if (lifeGuage && full > 0.f) {
        lifeGuage->SetFillAmount(current / full);
    }
}

engine::Routine PlayerLife::SetHpBar(int target) {
    const float full = static_cast<float>(GlobalDefines::PLAYER_HP);
    Player* player = Player::Instance();
    // Read when the count starts: if the player already holds the target value, the bar does not
    // move.
    const float start = player ? static_cast<float>(player->GetPlayerHp()) : 0.f;
    for (float elapsed = 0.f; elapsed < countHpDuration; elapsed += engine::Time::deltaTime()) {
        SetLifeGuage(engine::math::Lerp(start, static_cast<float>(target), elapsed / countHpDuration), full);
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the full ratio, so this sets the exact end value. With a
    // duration of 0 the loop is skipped and nothing is divided by it.
    SetLifeGuage(static_cast<float>(target), full);
}

}  // namespace game
