#pragma once
// The games service of this build: achievements and the leaderboard kept in a document in the
// data folder ("games-service.json"), written atomically after every change. A document that
// cannot be read (no regular file, not JSON, or larger than any such document) is moved aside
// (never overwritten) and the service starts empty. A board keeps its ten best scores.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

class LocalGamesService {
  public:
    static constexpr const char* kFileName = "games-service.json";
    static constexpr std::size_t kLeaderboardSize = 10;
    // Far more than the document holds (ten achievements, ten scores a board: a few kilobytes);
    // a larger file is not read at all.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr std::size_t kHeaderBytes = 64;

    struct Achievement {
        std::string id;
        bool completed = false;
        std::string completedAt;  // UTC, ISO 8601
    };
    struct Score {
        std::int64_t value = 0;
        std::string time;
    };

    explicit LocalGamesService(std::filesystem::path file);

    // Any positive progress completes the achievement (they are not incremental). True when this
    // report completed it.
    bool ReportAchievementProgress(const std::string& id, double progress);
    void ReportLeaderboardScore(const std::string& id, std::int64_t score);

    // The known achievements, in the order of `ids` (unknown ones as not completed).
    std::vector<Achievement> Achievements(const std::vector<std::string>& ids) const;
    bool IsCompleted(const std::string& id) const;
    // Best first; equal scores in the order they were reached.
    const std::vector<Score>& Leaderboard(const std::string& id) const;

    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable document was moved (empty when none was).
    const std::filesystem::path& movedAside() const { return movedAside_; }

  private:
    void Load();
    bool ReadDocument(std::string& bytes, std::string& error) const;
    void KeepBest(const std::string& id, std::vector<Score>& scores) const;
    void MoveAside(const std::string& error);
    void Save() const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    bool writeBlocked_ = false;
    std::map<std::string, Achievement> achievements_;
    std::map<std::string, std::vector<Score>> leaderboards_;
};

}  // namespace game
