#pragma once
// The game's side of the games service: whether it can be used, its two screens, and the report
// of a finished play (the leaderboard score in the main mode, the mode's level achievements).

#include <string>

#include "engine/core/Component.h"
#include "game/core/GlobalDefines.h"

namespace game {

class SocialManager : public engine::Component {
  public:
    using PLAY_MODE = GlobalDefines::PLAY_MODE;

    static SocialManager* Instance() { return _instance.get(); }
    // "survival", "dash_attack", "rescue", "boss_battle", "escape"; empty for other modes.
    static std::string AchievementModeName(PLAY_MODE mode);
    static std::string AchievementId(PLAY_MODE mode, int level);

    // The games-service wrapper exists and its user is signed in.
    bool IsAvailable() const;
    void ShowLeaderboard();
    void ShowAchievement();
    // `level` is the highest level the play has cleared; an achievement this report completes
    // has its reward paid with the play (the play manager's AchiReward).
    void UpdateSocial(PLAY_MODE mode, int score, int level);

    void Awake() override;

  private:
    static inline engine::Ref<SocialManager> _instance;
};

}  // namespace game
