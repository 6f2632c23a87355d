/*
 * Puts sign-in, achievements and leaderboards in front of a local service object that is created
 * at the first sign-in. Requests pass through a signed-in check that signs in when needed, so
 * callers need not do it first. Work and callbacks run within the call itself, and an empty error
 * text tells the callback that the request was carried out.
 */
#include "game/services/GamesServiceAdapter.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/tables/AchievementNames.h"
#include "game/services/GamesServiceIds.h"
#include "game/services/RunLong.h"

namespace game {

void MultiPlatformSocial::Awake() {
    duplicate_ = !KeepFirstForTheRun(this, _instance);
}

void MultiPlatformSocial::Start() {
    // A second instance must not sign in; the first one serves the whole run.
    if (duplicate_) {
        return;
    }
    // "UseLogIn" 1 turns the automatic sign-in off.
    autoSignIn_ = engine::PreferenceStore::Current().GetInt("UseLogIn", 0) != 1;
    if (autoSignIn_) {
        SignIn(nullptr);
    }
}

void MultiPlatformSocial::SignIn(const SignInCallback& callback) {
    // Created once and reused: signing in again after SignOut finds the same object.
    if (!service_) {
        service_ =
            std::make_unique<LocalGamesService>(engine::Paths::DataDir() / LocalGamesService::kFileName);
    }
    signedIn_ = true;
    engine::Log::Info("MultiPlatformSocial stand-in: signed in to the local games service: {0}", signedIn_);
    engine::Trace::Line("games service signed in");
    if (callback) {
        callback(signedIn_);
    }
}

void MultiPlatformSocial::SignOut() {
    // The service object stays, so service() still returns it. The sign-out lasts only until the
    // next request, which signs in again.
    signedIn_ = false;
}

// Exactly one answer reaches a given callback: the failure text without running `work`, or the
// empty text after it. `work` is run before returning and not stored, which is why callers may
// capture their arguments by reference.
void MultiPlatformSocial::WhenSignedIn(const Callback& callback, const std::function<void()>& work) {
    if (!signedIn_) {
        SignIn(nullptr);
    }
    if (!signedIn_ || !service_) {
        if (callback) {
            callback(kAuthenticateFail);
        }
        return;
    }
    work();
    if (callback) {
        callback("");
    }
}

void MultiPlatformSocial::ReportAchievementProgress(const std::string& id, double percent,
                                                    const Callback& callback) {
    WhenSignedIn(callback, [&] {
        // The trace line is written only when the service returns true, not for each progress
        // report.
        if (service_->ReportAchievementProgress(id, percent)) {
            engine::Trace::Line("achievement completed {}", id);
        }
    });
}

void MultiPlatformSocial::ReportLeaderboardScore(const std::string& id, std::int64_t score,
                                                 const Callback& callback) {
    WhenSignedIn(callback, [&] {
        service_->ReportLeaderboardScore(id, score);
        engine::Trace::Line("leaderboard {} score {}", id, score);
    });
}

void MultiPlatformSocial::LoadAchievements(const AchievementsCallback& callback) {
    // Repeats the check of WhenSignedIn because this callback also takes a list, which is empty on
    // failure.
    if (!signedIn_) {
        SignIn(nullptr);
    }
    if (!signedIn_ || !service_) {
        if (callback) {
            callback(kAuthenticateFail, {});
        }
        return;
    }
    if (callback) {
        const std::vector<std::string> ids(std::begin(kAchievementNames), std::end(kAchievementNames));
        callback("", service_->Achievements(ids));
    }
}

void MultiPlatformSocial::ShowAchievementUI(const Callback& callback) {
    WhenSignedIn(callback, [&] {
        // Without a panel nothing is shown, yet the callback still gets the empty error.
        if (panel) {
            panel->ShowAchievements(*service_);
        }
    });
}

void MultiPlatformSocial::ShowLeaderboardUI(const Callback& callback) {
    ShowLeaderboardUI(GPGSIds::leaderboard_score, callback);
}

void MultiPlatformSocial::ShowLeaderboardUI(const std::string& id, const Callback& callback) {
    WhenSignedIn(callback, [&] {
        if (panel) {
            panel->ShowLeaderboard(*service_, id);
        }
    });
}

}  // namespace game
