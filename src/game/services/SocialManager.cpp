/*
 * Reports a finished play to the games service and opens the service's screens, in both cases only
 * when the user is signed in. UpdateSocial sends the main mode's score first, then loads the
 * achievements and reports the mode's level 50 and level 100 goals that are still open. One that
 * becomes completed is passed to the play manager for its reward.
 */
#include "game/services/SocialManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/play/PlayManager.h"
#include "game/services/GamesServiceAdapter.h"
#include "game/services/GamesServiceIds.h"
#include "game/services/RunLong.h"

namespace game {

void SocialManager::Awake() {
    KeepFirstForTheRun(this, _instance);
}

std::string SocialManager::AchievementModeName(PLAY_MODE mode) {
    switch (mode) {
        case PLAY_MODE::SURVIVAL:
            return "survival";
        case PLAY_MODE::DASH:
            return "dash_attack";
        case PLAY_MODE::RESCUE:
            return "rescue";
        case PLAY_MODE::BOSS:
            return "boss_battle";
        case PLAY_MODE::MAIN:
            return "escape";
        default:
            return {};
    }
}

std::string SocialManager::AchievementId(PLAY_MODE mode, int level) {
    // RESCUE and 50 give "achievement_clear_level_50_in_rescue_mode", the form that the social
    // panel parses by its ending. The wording must stay the same in both places.
    return fmt::format("achievement_clear_level_{0}_in_{1}_mode", level, AchievementModeName(mode));
}

bool SocialManager::IsAvailable() const {
    MultiPlatformSocial* social = MultiPlatformSocial::Instance();
    return social && social->IsAuthenticated();
}

void SocialManager::ShowLeaderboard() {
    if (IsAvailable()) {
        MultiPlatformSocial::Instance()->ShowLeaderboardUI(nullptr);
    }
}

void SocialManager::ShowAchievement() {
    if (IsAvailable()) {
        MultiPlatformSocial::Instance()->ShowAchievementUI(nullptr);
    }
}

void SocialManager::UpdateSocial(PLAY_MODE mode, int score, int level) {
    if (!IsAvailable()) {
        return;
    }
    MultiPlatformSocial* social = MultiPlatformSocial::Instance();
    if (mode == PLAY_MODE::MAIN) {
        social->ReportLeaderboardScore(GPGSIds::leaderboard_score, score, nullptr);
    }
    if (AchievementModeName(mode).empty()) {
        return;
    }
    // The lambda captures locals by reference, so it relies on being called before UpdateSocial
    // returns.
    social->LoadAchievements(
        [&](const std::string& error, const std::vector<LocalGamesService::Achievement>& list) {
            if (!error.empty()) {
                engine::Log::Info("SocialManager::UpdateSocial() - err = {0}", error);
                return;
            }
            for (int target : {50, 100}) {
                const std::string id = AchievementId(mode, target);
                bool completed = false;
                for (const auto& a : list) {
                    completed = completed || (a.id == id && a.completed);
                }
                // Skipping completed achievements is what keeps a reward from being paid again
                // after every later play.
                if (completed) {
                    continue;
                }
                // The integer division is deliberate in effect: level 49 of 50 gives 0, which
                // completes nothing, while 50 gives 1 and 120 gives 2, and any positive value
                // completes the achievement.
                social->ReportAchievementProgress(id, static_cast<double>(level / target), nullptr);
                // The report is sent without a callback, so the service itself is asked whether it
                // took effect before the reward is paid.
                if (social->service() && social->service()->IsCompleted(id)) {
                    if (PlayManager* pm = PlayManager::Instance()) {
                        pm->AchiReward(id);
                    }
                }
            }
        });
}

}  // namespace game
