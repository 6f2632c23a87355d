// Stage goals: the per-mode set-up, goal counting, the clear check and the tutorial check.
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableAchievementReward.h"
#include "game/play/PlayManager.h"
#include "game/play/StageRow.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

using GD = GlobalDefines;

int PlayManager::SavedLevelOf(GD::PLAY_MODE mode) {
    return UserDataManager::GetLevel(mode);
}

// A continued play wins over the test level, and the test level over the save: continued at level
// 7 with istestplay and testlevel 3 gives 7. A continued play stored with level 0 falls through to
// the other two.
int PlayManager::LevelOfNextPlay(GD::PLAY_MODE mode) const {
    const bool continued = GlobalData::continueData.IsContinuePlay();
    const int continuedLevel = continued ? GlobalData::continueData.GetPlayData().level : 0;
    return continuedLevel > 0 ? continuedLevel : istestplay ? testlevel : SavedLevelOf(mode);
}

// Looks up GlobalData::playMode, while SetEachData uses _playMode, so the answer holds for the
// coming play only when both name the same mode.
bool PlayManager::CanStartPlay() const {
    const GD::PLAY_MODE mode = GlobalData::playMode;
    const int level = LevelOfNextPlay(mode);
    // NORMAL has no mission table, so it must pass on its own; the lookup would find nothing for
    // it.
    if (mode == GD::PLAY_MODE::NORMAL || FindStageRow(mode, level)) {
        return true;
    }
    // A play without its row would have no goal (cleared at the first point, with no reward).
    engine::Log::Error(
        "PlayManager::StartGame() - the {0} mode has no mission row for level {1}; the play is "
        "not started",
        EnumName(mode), level);
    engine::Trace::Line("play refused {} level {}: no mission row", EnumName(mode), level);
    return false;
}

// Sets the level, goal and rewards of the current mode. A continued play needs _goal restored
// before this runs, because the remaining goal is worked out from it and the play may be cleared
// right here. Nothing is awaited, so the whole set-up happens in one step.
engine::Routine PlayManager::SetEachData() {
    const bool continued = GlobalData::continueData.IsContinuePlay();
    currentlevel = LevelOfNextPlay(_playMode);
    UIPlayManager* ui = UIPlayManager::Instance();
    std::optional<StageRow> row = FindStageRow(_playMode, currentlevel);
    engine::Trace::Line("stage {} level {} goal {}", EnumName(_playMode), currentlevel, row ? row->goal : -1);
    switch (_playMode) {
        case GD::PLAY_MODE::SURVIVAL:
        case GD::PLAY_MODE::DASH:
        case GD::PLAY_MODE::BOSS: {
            if (!row) {
                break;
            }
            ModeDataManager::SetGoal(row->mode, row->goal);
            if (ui) {
                ui->InitTopMenuText(row->goal);
            }
            rewardcoin = row->rewardcoin;
            rewardpoint = row->rewardpoint;
            stageGoal = row->goal;
            // The enemy manager takes the row; it writes IsBossMode.
            if (!HandRowToEnemyManager()) {
                // Reached when there is no enemy manager or it did not load the level; the flag
                // then follows the mode alone, true in BOSS and false in the other two.
                SetBossMode(_playMode == GD::PLAY_MODE::BOSS);
            }
            if (_playMode == GD::PLAY_MODE::BOSS && ui) {
                ui->SetBossMissionCount(stageGoal);
            }
            // SURVIVAL shows the count reached and the others the count left: with a goal of 10
            // and 4 restored, it shows 4 and they show 6.
            if (continued && ui) {
                if (_playMode == GD::PLAY_MODE::SURVIVAL) {
                    ui->SetMissionText(_goal);
                } else {
                    ui->SetMissionText(GetLeftGoalCount());
                    // leftgoal is fresh from the GetLeftGoalCount call just above. A boss play
                    // continued with its goal already met is cleared at once.
                    if (_playMode == GD::PLAY_MODE::BOSS && leftgoal <= 0) {
                        ClearStage();
                    }
                }
            }
            break;
        }
        case GD::PLAY_MODE::RESCUE:
        case GD::PLAY_MODE::MAIN: {
            EscapeManager* escape = EscapeManager::InstanceOrNull();
            // True only when the manager exists, which is why maxHumanCount is read below without
            // another null test. The load has to come before that read.
            const bool escapeRow = escape && escape->LoadTableEscape();
            if (!escapeRow) {
                engine::Log::Error("Can't Find Data");
            }
            if (row) {
                ModeDataManager::SetGoal(row->mode, row->goal);
                if (ui) {
                    ui->InitTopMenuText(row->goal);
                }
                rewardcoin = row->rewardcoin;
                rewardpoint = row->rewardpoint;
                // The enemy manager takes the row; in the main mode it sets IsBossMode for a boss.
                const bool handed = HandRowToEnemyManager();
                if (_playMode == GD::PLAY_MODE::MAIN) {
                    if (!handed && row->bossID != 0) {
                        SetBossMode(true);
                    }
                    if (ui) {
                        ui->SetBossMissionCount(row->goal);
                    }
                }
                stageGoal = row->goal;
            }
            // The escape manager's row sets the humans the stage needs.
            if (escapeRow) {
                stageGoal = escape->maxHumanCount;
            }
            isHumanloaded = false;
            // A new play needs every human of the stage, a continued one only the rest: with
            // stageGoal 8 and 3 already counted, humanNeeds becomes 5.
            if (!continued) {
                if (escape) {
                    escape->humanNeeds = stageGoal;
                }
                break;
            }
            if (ui) {
                ui->SetMissionText(GetLeftGoalCount());
            }
            // The call also refreshes leftgoal, which humanNeeds takes below. MAIN calls ShowExit
            // instead of clearing, the same split as in SetGoalProcess.
            if (GetLeftGoalCount() <= 0) {
                if (_playMode == GD::PLAY_MODE::RESCUE) {
                    ClearStage();
                } else {
                    ShowExit();
                }
            } else if (escape) {
                escape->humanNeeds = leftgoal;
            }
            break;
        }
        default:
            break;
    }
    co_return;
}

bool PlayManager::HandRowToEnemyManager() {
    EnemyManager* enemies = EnemyManager::InstanceOrNull();
    return enemies && enemies->LoadStageData(_playMode, currentlevel);
}

// Also stores the result in leftgoal, which SetEachData reads afterwards. It is not clamped: 5
// counted of 3 gives -2.
int PlayManager::GetLeftGoalCount() {
    leftgoal = stageGoal - _goal;
    return leftgoal;
}

int PlayManager::AddNSetTotalGoal(int addgoal) {
    _goal += addgoal;
    return _goal;
}

// Counts one goal and, when the last one is in, clears the stage or shows the exit. At stageGoal 3
// the third call makes _goal 3 and leftgoal 0.
void PlayManager::SetGoalProcess() {
    if (IsEndGame()) {
        return;  // a goal reached after the play ended (a boss still dying) counts nothing
    }
    _goal += 1;
    leftgoal = stageGoal - _goal;
    engine::Trace::Line("goal {}/{}", _goal, stageGoal);
    UIPlayManager* ui = UIPlayManager::Instance();
    // With a UI, its answer decides whether the goal is reached; the plain count is used only
    // without one.
    bool reached = ui ? ui->GoalProcess(leftgoal) : leftgoal <= 0;
    if (!reached) {
        return;
    }
    if (_playMode == GD::PLAY_MODE::BOSS) {
        SetBossMode(false);
        ClearStage();
    } else if (_playMode == GD::PLAY_MODE::MAIN) {
        ShowExit();
    } else {
        ClearStage();
    }
}

// Counts like SetGoalProcess but leaves the ending to the caller: it returns true when the goal is
// reached and does not call ClearStage. False means either that goals are left or that nothing was
// counted, because the mode is not DASH or the play is over.
bool PlayManager::FeverModeCount() {
    if (_playMode != GD::PLAY_MODE::DASH || IsEndGame()) {
        return false;
    }
    _goal += 1;
    leftgoal = stageGoal - _goal;
    engine::Trace::Line("goal {}/{}", _goal, stageGoal);
    UIPlayManager* ui = UIPlayManager::Instance();
    return ui ? ui->GoalProcess(leftgoal) : leftgoal <= 0;
}

// Moves the save to the mode's next level after a clear. It works from the saved progress, not
// from currentlevel, and needs _isModeClear decided beforehand.
engine::Routine PlayManager::CheckIfMissionClear() {
    const GD::PLAY_MODE mode = _playMode;
    if (mode == GD::PLAY_MODE::NORMAL) {
        co_return;
    }
    const int modeId = static_cast<int>(mode);
    const auto* progress = ModeDataManager::GetData(modeId);
    if (!progress) {
        co_return;
    }
    // Comparing the level with the number of rows fits levels numbered from 1 without gaps: with
    // 30 rows, level 30 stops here. _isModeClear is left as it was, so clearing the last level
    // still counts as a clear.
    if (progress->level >= MissionLevelCount(mode)) {
        co_return;  // the last level gives no advance
    }
    // Both the goal and the flag are needed. When either fails the flag is dropped, and
    // HighestClearedLevel and ServicesAtFinish, if they run later, see a failed play.
    if (!ModeDataManager::CheckGoal(modeId, _goal) || !_isModeClear) {
        _isModeClear = false;
        co_return;
    }
    const int next = progress->nextlevel;
    if (next == 0) {
        co_return;
    }
    if (std::optional<StageRow> r = FindStageRow(mode, next)) {
        ModeDataManager::SetNextLevelData(r->mode, r->level, r->goal);
        UserDataManager::SetHighLevel(static_cast<GD::PLAY_MODE>(r->mode), r->level);
        engine::Trace::Line("stage cleared {} next level {}", EnumName(mode), r->level);
    }
}

// Pays the first row with this id and stops; an unknown id or a missing table adds nothing.
void PlayManager::AchiReward(const std::string& achievementId) {
    if (TableAchievementReward* table = TableAchievementReward::Instance()) {
        for (const auto& row : table->listData) {
            if (row.achievementID == achievementId) {
                // Added, not replaced: two achievements completed by one play both pay.
                achi_Reward += row.reward;
                engine::Trace::Line("achievement reward {} gold {}", achievementId, row.reward);
                return;
            }
        }
    }
}

void PlayManager::TutorialCheck() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui) {
        return;
    }
    // A continued play follows a video the player has just watched: it goes straight on.
    if (GlobalData::continueData.IsContinuePlay()) {
        return;
    }
    const auto& prefs = PreferencesDataManager::GetData();
    if (currentlevel == 1) {
        bool on = false;
        switch (_playMode) {
            case GD::PLAY_MODE::BOSS:
                on = prefs.killBossTutorialOn;
                break;
            case GD::PLAY_MODE::MAIN:
                on = prefs.escapeModeTutorialOn;
                break;
            case GD::PLAY_MODE::SURVIVAL:
                on = prefs.survivalModeTutorialOn;
                break;
            case GD::PLAY_MODE::DASH:
                on = prefs.dashAttackModeTutorialOn;
                break;
            case GD::PLAY_MODE::RESCUE:
                on = prefs.rescuePeopleModeTutorialOn;
                break;
            default:
                break;
        }
        if (on) {
            ui->ShowTutorial(true, static_cast<int>(_playMode));
            return;
        }
    }
    if (_playMode == GD::PLAY_MODE::MAIN && currentlevel == 5 && prefs.escapeModeBossTutorialOn) {
        ui->ShowTutorial(true, 6);
    }
}

}  // namespace game
