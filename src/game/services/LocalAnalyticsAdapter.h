#pragma once
// The analytics service of this build: every event is appended as one JSON line to a file in
// the data folder (and echoed to the trace). Each line is written with a single append, so a
// crash can at worst leave the last line cut short; the next run starts on a fresh line.

#include <filesystem>

#include "game/services/AnalyticsAdapter.h"

namespace game {

class LocalAnalyticsAdapter : public AnalyticsAdapter {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    bool autoInit = true;

    void Initialize() override;
    void LogCustomEvent(const std::string& category, const std::string& eventName, const std::string& param1,
                        const std::string& param2, std::int64_t value) override;
    bool IsInitialized() const { return initialized_; }
    const std::filesystem::path& file() const { return file_; }

    void Start() override;

  private:
    bool Append(const std::string& line);

    bool initialized_ = false;
    bool failed_ = false;
    std::filesystem::path file_;
};

}  // namespace game
