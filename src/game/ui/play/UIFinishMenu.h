#pragma once
// Shows the result of a finished play and pays the stage reward.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

class UIFinishMenu : public Singleton<UIFinishMenu> {
  public:
    engine::Ref<engine::GameObject> reward;
    engine::Ref<engine::GameObject> score;
    engine::Ref<engine::GameObject> achiRewardObj;
    engine::Ref<engine::ui::Text> scoretxt;
    engine::Ref<engine::ui::Text> totalScore;
    engine::Ref<engine::ui::Text> bestScore;
    engine::Ref<engine::ui::Text> totalCoin;
    engine::Ref<engine::ui::Text> txtscorereward;
    engine::Ref<engine::ui::Text> txtgoldreward;
    engine::Ref<engine::ui::Text> txtClearOrFailed;
    engine::Ref<engine::ui::Text> txtAchi_message;
    engine::Ref<engine::ui::Text> txtAchireward;
    // The group that holds totalCoin.
    engine::Ref<engine::GameObject> coinGroup;
    // The mode and level that were played.
    engine::Ref<engine::ui::Text> txtStage;

    void Show();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }
    // bonuspoint goes to ScoreController only on a clear outside MAIN; an achi_Reward of 0 means
    // no achievement message.
    void SetUIInfo(int totalscore, int totalgold, int bonuspoint, int bonuscoin, int achi_Reward);

  private:
    engine::Routine AchievementMessage(int amount);
    void WriteBestScore();
    void WriteStage();
};

}  // namespace game
