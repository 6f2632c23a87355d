/*
 * Shows how a play ended and pays what it earned. Show turns the panel on and writes the outcome,
 * the mode and the level; SetUIInfo then fills in the numbers and adds gold to the saved user
 * data, so it must run once for a finished play. The main mode shows score and gold whether
 * cleared or not, while a side mode has a reward to show only when it was cleared.
 */
#include "game/ui/play/UIFinishMenu.h"

#include <fmt/format.h>

#include "engine/core/Trace.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/saved/UserScoreDataManager.h"
#include "game/data/tables/TableMode.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayFacts.h"
#include "game/play/ScoreController.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

namespace {
// Without a play UI the text is empty, so labels go blank and the result can still be shown and
// paid.
std::string Lang(int id) {
    UIPlayManager* ui = UIPlayManager::Instance();
    return ui ? ui->SetLocalizedText(id) : std::string();
}
void Active(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}
}  // namespace

void UIFinishMenu::WriteBestScore() {
    if (!bestScore) {
        return;
    }
    const auto* best = UserScoreDataManager::GetData(static_cast<int>(GlobalData::playMode));
    bestScore->SetText(best ? fmt::format("{0} : {1}", Lang(GD::BESTSCORE_LANGID), best->highscore) : "");
}

void UIFinishMenu::WriteStage() {
    if (!txtStage) {
        return;
    }
    const int level = PlayFacts::CurrentLevel();
    // The main mode counts stages, as its HUD and the start menu do; the side modes name themselves.
    if (GlobalData::playMode == GD::PLAY_MODE::MAIN) {
        txtStage->SetText(fmt::format("{0} {1}", Lang(GD::STAGE_LANGID), level));
        return;
    }
    // The name stays empty when the table or its row is missing; the level is written all the
    // same.
    std::string mode;
    if (TableMode* table = TableMode::Instance()) {
        if (const auto* row = table->GetDataByID(static_cast<int>(GlobalData::playMode))) {
            mode = Lang(row->langNameID);
        }
    }
    txtStage->SetText(fmt::format("{0}  \u00B7  {1} {2}", mode, Lang(TextId::LEVEL), level));
}

// Pays nothing, so coming back from the settings can call it again without a second reward.
void UIFinishMenu::Show() {
    gameObject().SetActive(true);
    const bool clear = PlayFacts::IsModeClear();
    // Every mode says how the play ended, the main mode too.
    if (txtClearOrFailed) {
        txtClearOrFailed->gameObject().SetActive(true);
        txtClearOrFailed->SetText(Lang(clear ? GD::MISSIONCLEAR_LANGID : GD::MISSIONFAILED_LANGID));
        txtClearOrFailed->SetColor(engine::Color::White());
    }
    WriteStage();
    if (GlobalData::playMode == GD::PLAY_MODE::MAIN) {
        if (scoretxt) {
            scoretxt->SetText(Lang(GD::SCORE_LANGID));
        }
        WriteBestScore();
    }
}

void UIFinishMenu::Hide() {
    gameObject().SetActive(false);
}

void UIFinishMenu::SetUIInfo(int totalscore, int totalgold, int bonuspoint, int bonuscoin, int achi_Reward) {
    const bool clear = PlayFacts::IsModeClear();
    const GD::PLAY_MODE mode = GlobalData::playMode;
    if (mode == GD::PLAY_MODE::MAIN) {
        // Starts as the play's own gold. On a clear with totalgold 120 and bonuscoin 50 the panel
        // shows 170, but only the 50 is added to the saved gold here.
        int shown = totalgold;
        if (clear) {
            shown += bonuscoin;
            UserDataManager::IncreaseGold(bonuscoin);
            engine::Trace::Line("gold paid {} (stage reward)", bonuscoin);
        }
        if (totalCoin) {
            totalCoin->SetText(std::to_string(shown));
        }
        if (scoretxt) {
            scoretxt->SetText(Lang(GD::SCORE_LANGID));
        }
        if (totalScore) {
            totalScore->SetText(std::to_string(totalscore));
        }
        WriteBestScore();
    } else if (clear) {
        // A true answer ends the call: neither the stage gold, the bonus score nor the achievement
        // reward below is given.
        if (UserDataManager::SetAllclear(mode)) {
            Active(score, false);
            Active(coinGroup, false);
            return;
        }
        Active(reward, true);
        if (totalCoin) {
            totalCoin->SetText(std::to_string(bonuscoin));
        }
        UserDataManager::IncreaseGold(bonuscoin);
        engine::Trace::Line("gold paid {} (stage reward)", bonuscoin);
        // The bonus points go to the score controller and are not written on the panel, whose
        // score group is hidden next.
        if (ScoreController* sc = ScoreController::Instance()) {
            sc->AddRewardScore(bonuspoint);
        }
        Active(score, false);
    } else {
        // No gold is written for a failed challenge: no coin either.
        Active(score, false);
        Active(coinGroup, false);
    }
    // Zero means there is no achievement reward. The gold does not wait for the two-second message
    // to end.
    if (achi_Reward != 0) {
        StartRoutine(AchievementMessage(achi_Reward), "AchievementMessage");
        UserDataManager::IncreaseGold(achi_Reward);
    }
}

engine::Routine UIFinishMenu::AchievementMessage(int amount) {
    Active(achiRewardObj, true);
    if (txtAchi_message) {
        txtAchi_message->SetText(Lang(GD::AHIEVEMENT_LANGID));
    }
    if (txtAchireward) {
        txtAchireward->SetText(std::to_string(amount));
    }
    // The panel itself stays open after this wait; only the achievement group goes away.
    co_await engine::Seconds{2.f};
    Active(achiRewardObj, false);
}

}  // namespace game
