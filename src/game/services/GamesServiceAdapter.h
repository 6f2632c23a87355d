#pragma once
// The games-service wrapper: sign-in, achievements and leaderboards. It lives for the whole
// run. This build's service is local (LocalGamesService); its screens are SocialPanel's.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/LocalGamesService.h"
#include "game/services/SocialPanel.h"

namespace game {

class MultiPlatformSocial : public engine::Component {
  public:
    using Callback = std::function<void(const std::string& error)>;
    using SignInCallback = std::function<void(bool success)>;
    using AchievementsCallback =
        std::function<void(const std::string& error, const std::vector<LocalGamesService::Achievement>&)>;
    static constexpr const char* kAuthenticateFail = "Authenticate fail";

    static MultiPlatformSocial* Instance() { return _instance.get(); }

    bool isEnableSave = false;
    engine::Ref<SocialPanel> panel;

    void SignIn(const SignInCallback& callback);
    bool IsAuthenticated() const { return signedIn_; }
    void SignOut();
    void ReportAchievementProgress(const std::string& id, double percent, const Callback& callback);
    void ReportLeaderboardScore(const std::string& id, std::int64_t score, const Callback& callback);
    void LoadAchievements(const AchievementsCallback& callback);
    void ShowAchievementUI(const Callback& callback);
    void ShowLeaderboardUI(const Callback& callback);
    void ShowLeaderboardUI(const std::string& id, const Callback& callback);

    // The local service's document (none before the first sign-in).
    const LocalGamesService* service() const { return service_.get(); }

    void Awake() override;
    void Start() override;

  private:
    // Runs `work` once signed in; answers "Authenticate fail" when the sign-in fails.
    void WhenSignedIn(const Callback& callback, const std::function<void()>& work);

    static inline engine::Ref<MultiPlatformSocial> _instance;
    bool duplicate_ = false;
    bool autoSignIn_ = true;
    bool signedIn_ = false;
    std::unique_ptr<LocalGamesService> service_;
};

}  // namespace game
