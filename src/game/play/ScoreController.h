#pragma once
// The score of the current play: a point per tick of play, the catch score of every zombie or
// boss run down, and the reward points of a cleared stage.

#include "game/core/StateMachines.h"

namespace game {

class ScoreController : public StateMachines {
  public:
    static ScoreController* Instance();

    int Score() const { return _totalScore; }
    void IncreaseScore(int amount);
    int CalcScoreKilled(int score);
    void AddRewardScore(int rewardscore) { IncreaseScore(rewardscore); }
    void ScoreIncreasePerSecond();
    // Restores a total without showing or recording it (a continued play).
    void SetScore(int score) { _totalScore = score; }

    void Awake() override { _totalScore = 0; }

    int _totalScore = 0;

  private:
    static inline engine::Ref<ScoreController> _instance;
};

}  // namespace game
