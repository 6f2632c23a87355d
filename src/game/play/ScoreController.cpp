/*
 * Keeps the running score of a play: kills and ticks both go through IncreaseScore, so the total,
 * the trace and the HUD change together.
 */
#include "game/play/ScoreController.h"

#include "engine/core/Trace.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"
#include "game/ui/play/PlayHud.h"

namespace game {

ScoreController* ScoreController::Instance() {
    return FindCachedInstance(_instance);
}

void ScoreController::IncreaseScore(int amount) {
    _totalScore += amount;
    engine::Trace::Line("score {} (+{})", _totalScore, amount);
    hud::SetScore(_totalScore);
}

int ScoreController::CalcScoreKilled(int score) {
    IncreaseScore(score);
    return score;
}

// Ticks outside a running play add nothing.
void ScoreController::ScoreIncreasePerSecond() {
    if (GlobalData::isNowReadyToPlay) {
        IncreaseScore(1);
    }
}

}  // namespace game
