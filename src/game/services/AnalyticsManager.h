#pragma once
// The game's analytics events, fanned out to every analytics adapter. It lives for the whole
// run; funnel events are sent once per installation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalDefines.h"
#include "game/services/AnalyticsAdapter.h"

namespace game {

class AnalyticsManager : public engine::Component {
  public:
    enum class LogType { GamePlay = 0, Funnel = 1 };
    using PLAY_MODE = GlobalDefines::PLAY_MODE;

    static AnalyticsManager* Instance() { return _instance.get(); }
    static std::string_view LogTypeName(LogType type);
    // "Survival", "Dash", "Rescue", "Boss", "Main"; empty for other modes.
    static std::string GetModeName(PLAY_MODE mode);

    std::vector<engine::Ref<AnalyticsAdapter>> analytics;

    void LogCustomEvent(LogType type, const std::string& eventName, const std::string& param1 = {},
                        const std::string& param2 = {}, std::int64_t value = 0);

    void AppLaunch();
    void EnterLobby();
    void StartStage(PLAY_MODE mode, int level, const std::string& playerName);
    void ClearStage(PLAY_MODE mode, int level);
    void FailStage(PLAY_MODE mode, int level, bool watchedVideo);
    void ClickWatchAD(PLAY_MODE mode, int level);
    void OpenedAD(PLAY_MODE mode, int level);
    void ClosedAD(PLAY_MODE mode, int level);

    void Awake() override;
    void Start() override;

  private:
    void ModeLevelEvent(const char* eventName, PLAY_MODE mode, int level);

    static inline engine::Ref<AnalyticsManager> _instance;
    bool duplicate_ = false;
};

}  // namespace game
