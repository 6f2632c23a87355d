/*
 * Registers named scenes that start the real play scene with its services and then open one screen
 * by themselves. Preview wraps a callback in a scene builder, and the builder leaves a small
 * component behind that polls until PlayManager reports the ready state and then runs the callback
 * a single time. The callbacks reach the screens through the managers' Instance() pointers and do
 * nothing when these are null.
 */
#include "game/content/ServicePreviews.h"

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/content/ServiceScreens.h"
#include "game/play/PlayManager.h"
#include "game/scenes/PlaySceneContent.h"
#include "game/services/GamesServiceAdapter.h"
#include "game/services/GamesServiceIds.h"
#include "game/services/SocialManager.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/play/UIPlayManager.h"

namespace game::content {
namespace {

// Once the lobby is ready, opens one screen.
class OpenWhenReady : public engine::Component {
  public:
    std::function<void()> open;
    void Update() override {
        PlayManager* pm = PlayManager::Instance();
        if (open && pm && pm->IsReadyState()) {
            // The first lobby of a run opens the daily reward: the previews show the home panel.
            UIPlayManager* ui = UIPlayManager::Instance();
            if (ui && ui->dailyrewardselect && ui->dailyrewardselect->IsShown()) {
                ui->dailyrewardselect->HideUI();
            }
            // Emptied before the call, so later frames, or anything the callback sets off, find
            // nothing left to run. The explicit nullptr matters because a moved-from std::function
            // is not guaranteed to be empty.
            std::function<void()> once = std::move(open);
            open = nullptr;
            once();
        }
    }
};

void Preview(const std::string& name, std::function<void()> open) {
    engine::SceneManager::Register(name, [open](engine::Scene& scene) {
        BuildServices();
        BuildPlayScene(scene);
        scene.CreateGameObject("Preview")->AddComponent<OpenWhenReady>()->open = open;
    });
}

}  // namespace

void RegisterServicePreviews() {
    // The empty lambda still counts as a set callback, so this preview also waits for the ready
    // state and hides the daily reward.
    Preview("preview-lobby", [] {});
    Preview("preview-video", [] {
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->PlayRewardedVideo(nullptr);
        }
    });
    Preview("preview-achievements", [] {
        if (MultiPlatformSocial* social = MultiPlatformSocial::Instance()) {
            // A few cleared levels and one completed achievement, so every row kind shows.
            social->ReportAchievementProgress(GPGSIds::achievement_clear_level_50_in_survival_mode, 1,
                                              nullptr);
        }
        if (SocialManager* social = SocialManager::Instance()) {
            social->ShowAchievement();
        }
    });
    Preview("preview-leaderboard", [] {
        if (MultiPlatformSocial* social = MultiPlatformSocial::Instance()) {
            // The scores go in before the list is opened below, and out of order.
            for (int score : {1840, 2620, 960, 3105, 1525}) {
                social->ReportLeaderboardScore(GPGSIds::leaderboard_score, score, nullptr);
            }
        }
        if (SocialManager* social = SocialManager::Instance()) {
            social->ShowLeaderboard();
        }
    });
    Preview("preview-video-fail", [] {
        // Where it is met most: a character's video unlock that could not play.
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->OpenChaSelectMenu();
            ui->ShowVideoFailPanel();
        }
    });
}

}  // namespace game::content
