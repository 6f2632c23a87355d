#pragma once
// One analytics service behind the game's analytics manager.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AnalyticsAdapter : public engine::Component {
  public:
    virtual void Initialize() = 0;
    virtual void LogCustomEvent(const std::string& category, const std::string& eventName,
                                const std::string& param1, const std::string& param2, std::int64_t value) = 0;
    virtual void SetUserLevel(int /*level*/) {}
};

}  // namespace game
