/*
 * Turns game moments into named events and passes each to every adapter in the list. The public
 * helpers only choose the name and parameters; all of them end in LogCustomEvent, which holds back
 * funnel events already noted in the preference store. Start initializes the adapters, and only in
 * the instance that is kept for the run.
 */
#include "game/services/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/platform/PreferenceStore.h"
#include "game/services/RunLong.h"

namespace game {

std::string_view AnalyticsManager::LogTypeName(LogType type) {
    return type == LogType::Funnel ? "Funnel" : "GamePlay";
}

std::string AnalyticsManager::GetModeName(PLAY_MODE mode) {
    switch (mode) {
        case PLAY_MODE::SURVIVAL:
            return "Survival";
        case PLAY_MODE::DASH:
            return "Dash";
        case PLAY_MODE::RESCUE:
            return "Rescue";
        case PLAY_MODE::BOSS:
            return "Boss";
        case PLAY_MODE::MAIN:
            return "Main";
        // Other modes give an empty name, so an event built from it begins directly with "Start"
        // or "Clear".
        default:
            return {};
    }
}

void AnalyticsManager::Awake() {
    duplicate_ = !KeepFirstForTheRun(this, _instance);
}

void AnalyticsManager::Start() {
    if (duplicate_) {
        return;
    }
    for (auto& adapter : analytics) {
        // An empty reference in the list is skipped, here and when events are sent.
        if (adapter) {
            adapter->Initialize();
        }
    }
}

void AnalyticsManager::LogCustomEvent(LogType type, const std::string& eventName, const std::string& param1,
                                      const std::string& param2, std::int64_t value) {
    const std::string category(LogTypeName(type));
    if (type == LogType::Funnel) {
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        // The key joins category and event, for example "Funnel_AppLaunch". A missing value or "0"
        // counts as not yet sent, so storing "0" lets the event go out again.
        const std::string key = fmt::format("{0}_{1}", category, eventName);
        const std::string stored = store.GetString(key);
        if (!stored.empty() && stored != "0") {
            return;  // sent once per installation
        }
        // Noted before the adapters are called and whatever they do with it, so the event counts
        // as sent even when the list is empty.
        store.SetString(key, "Saved");
    }
    for (auto& adapter : analytics) {
        if (adapter) {
            adapter->LogCustomEvent(category, eventName, param1, param2, value);
        }
    }
}

// Sends the mode as the first parameter and the level as plain text as the second; the value stays
// 0.
void AnalyticsManager::ModeLevelEvent(const char* eventName, PLAY_MODE mode, int level) {
    LogCustomEvent(LogType::GamePlay, eventName, GetModeName(mode), std::to_string(level));
}

void AnalyticsManager::AppLaunch() {
    LogCustomEvent(LogType::Funnel, "AppLaunch");
}

void AnalyticsManager::EnterLobby() {
    LogCustomEvent(LogType::Funnel, "EnterLobby");
}

void AnalyticsManager::StartStage(PLAY_MODE mode, int level, const std::string& playerName) {
    const std::string name = GetModeName(mode);
    // One name per stage, with the level padded to three digits: Dash level 7 gives
    // "DashStart007", while level 1000 keeps its four digits.
    LogCustomEvent(LogType::GamePlay, fmt::format("{0}Start{1:03}", name, level));
    LogCustomEvent(LogType::GamePlay, "PlayAnyStart", name, std::to_string(level));
    // Here the player name comes first and the mode second, unlike the event above, where the mode
    // is first.
    LogCustomEvent(LogType::GamePlay, "PlayAnyStart2", playerName, name);
}

void AnalyticsManager::ClearStage(PLAY_MODE mode, int level) {
    LogCustomEvent(LogType::GamePlay, fmt::format("{0}Clear{1:03}", GetModeName(mode), level));
    ModeLevelEvent("PlayAnyClear", mode, level);
}

void AnalyticsManager::FailStage(PLAY_MODE mode, int level, bool watchedVideo) {
    // One event per failure: the flag picks which name is sent, so "PlayAnyDie" alone does not
    // count all failures.
    ModeLevelEvent(watchedVideo ? "DieAdAvailable" : "PlayAnyDie", mode, level);
}

void AnalyticsManager::ClickWatchAD(PLAY_MODE mode, int level) {
    ModeLevelEvent("WatchAdClick", mode, level);
}

void AnalyticsManager::OpenedAD(PLAY_MODE mode, int level) {
    ModeLevelEvent("WatchAdStart", mode, level);
}

void AnalyticsManager::ClosedAD(PLAY_MODE mode, int level) {
    ModeLevelEvent("WatchAdFinish", mode, level);
}

}  // namespace game
