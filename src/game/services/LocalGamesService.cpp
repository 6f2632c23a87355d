/*
 * Holds achievements and leaderboards in two maps and mirrors them to one JSON document. The
 * constructor fills the maps through Load, which accepts the whole document or none of it and then
 * sets the file aside. From there the queries read only the maps, while a newly completed
 * achievement or a score that makes its board writes the complete document again. Boards are
 * sorted best first when loaded, and the insertion of new scores depends on that order.
 */
#include "game/services/LocalGamesService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace game {
namespace {

std::string UtcStamp(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    // The longer format used here gives 20 characters and the closing null, so 32 is enough.
    // strftime leaves the buffer undefined when the result does not fit, so a longer format needs
    // a larger buffer.
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

std::string UtcNow() {
    return UtcStamp("%Y-%m-%dT%H:%M:%SZ");
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

// The document is read the way the preference store is: its first bytes, then its size, and
// only then all of it, so a large file that is no such document is never read whole.
bool LocalGamesService::ReadDocument(std::string& bytes, std::string& error) const {
    bool complete = false;
    if (!engine::ReadFileStart(file_, kHeaderBytes, bytes, complete, error)) {
        return false;
    }
    // Leading blanks are accepted. If the first 64 bytes hold nothing else, `complete` decides: a
    // file that ends there is rejected, a longer one goes on to the full read.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string::npos ? complete : bytes[first] != '{') {
        error = "it does not start like the service's document";
        return false;
    }
    if (!engine::ReadFileStart(file_, kMaxBytes, bytes, complete, error)) {
        return false;
    }
    if (!complete) {
        // The shift turns bytes into whole megabytes: 1048576 >> 20 prints 1.
        error = fmt::format("it is larger than {} MB, far more than the service's document can be",
                            kMaxBytes >> 20);
        return false;
    }
    return true;
}

void LocalGamesService::Load() {
    // A temporary file left by a crash goes first: the next save creates its own.
    engine::RemoveTemporaryFile(file_);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and goes on to the read, instead of passing for a first run without a document.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
        return;
    }
    std::string bytes;
    std::string error;
    bool ok = ReadDocument(bytes, error);
    if (ok) {
        try {
            const auto doc = nlohmann::json::parse(bytes);
            // at() throws for a missing member, so one entry without "completed" rejects the whole
            // document, while a missing "completedAt" just becomes an empty string.
            for (const auto& [id, a] : doc.at("achievements").items()) {
                achievements_[id] =
                    Achievement{id, a.at("completed").get<bool>(), a.value("completedAt", std::string())};
            }
            for (const auto& [id, list] : doc.at("leaderboards").items()) {
                std::vector<Score>& scores = leaderboards_[id];
                for (const auto& s : list) {
                    scores.push_back(
                        Score{s.at("score").get<std::int64_t>(), s.value("time", std::string())});
                }
                KeepBest(id, scores);
            }
        } catch (const nlohmann::json::exception& e) {
            ok = false;
            error = e.what();
            // The exception may come after some entries were stored. Both maps are emptied so that
            // a later save can't write half of a rejected document as if it were complete.
            achievements_.clear();
            leaderboards_.clear();
        }
    }
    if (ok) {
        return;
    }
    MoveAside(error);
}

// A board shows its ten best; more in the document (written by hand or by another program) are
// dropped, so the document is not rewritten with all of them at every finish.
void LocalGamesService::KeepBest(const std::string& id, std::vector<Score>& scores) const {
    // The sort must be stable: equal scores are saved in the order they were reached, and that
    // order has to survive a load.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.value > b.value; });
    if (scores.size() > kLeaderboardSize) {
        engine::Log::Warning(
            "LocalGamesService: leaderboard {0} in {1} holds {2} scores; keeping the {3} best", id,
            file_.string(), scores.size(), kLeaderboardSize);
        // Only the board in memory is cut here; the file keeps its extra scores until the next
        // save.
        scores.resize(kLeaderboardSize);
    }
}

void LocalGamesService::MoveAside(const std::string& error) {
    // Kept aside as it was, so nothing is lost; the service starts empty.
    const std::string stamp = file_.string() + ".unreadable-" + UtcStamp("%Y%m%dT%H%M%SZ");
    std::string moveError;
    // The stamp counts whole seconds, so its name may already be taken. Up to ten names are tried,
    // the plain one and then "-1" to "-9", and the loop ends at the first rename that succeeds.
    for (int n = 0; n < 10 && movedAside_.empty(); ++n) {
        const std::filesystem::path aside = n == 0 ? stamp : stamp + "-" + std::to_string(n);
        if (engine::RenameWithoutReplacing(file_, aside, moveError)) {
            movedAside_ = aside;
        }
    }
    if (!movedAside_.empty()) {
        engine::Log::Error("LocalGamesService: {0} can't be read ({1}); kept as {2}", file_.string(), error,
                           movedAside_.string());
    } else {
        writeBlocked_ = true;  // never write over a document that could not be kept
        engine::Log::Error("LocalGamesService: {0} can't be read ({1}) nor moved aside ({2})", file_.string(),
                           error, moveError);
    }
}

void LocalGamesService::Save() const {
    // The unreadable document is still in place. Reports go on working in memory, but they last
    // only as long as this object.
    if (writeBlocked_) {
        return;
    }
    nlohmann::ordered_json doc;
    doc["version"] = 1;
    // Both members are written even when their maps are empty, because Load rejects a document
    // that lacks either of them.
    doc["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [id, a] : achievements_) {
        doc["achievements"][id] = {{"completed", a.completed}, {"completedAt", a.completedAt}};
    }
    doc["leaderboards"] = nlohmann::ordered_json::object();
    for (const auto& [id, scores] : leaderboards_) {
        auto& list = doc["leaderboards"][id] = nlohmann::ordered_json::array();
        for (const Score& s : scores) {
            list.push_back({{"score", s.value}, {"time", s.time}});
        }
    }
    std::string error;
    // A failure is only logged. The maps keep the change, and since each save writes everything,
    // the next one that succeeds includes it.
    if (!engine::WriteFileAtomically(file_, doc.dump(2), error)) {
        engine::Log::Error("LocalGamesService: can't save {0}: {1}", file_.string(), error);
    }
}

bool LocalGamesService::ReportAchievementProgress(const std::string& id, double progress) {
    // This adds an entry even when the progress is zero; it stays uncompleted and goes into the
    // document with the next save. A repeated report returns early below, so the first completion
    // time is kept.
    Achievement& a = achievements_[id];
    a.id = id;
    if (a.completed || progress <= 0.0) {
        return false;
    }
    a.completed = true;
    a.completedAt = UtcNow();
    Save();
    return true;
}

void LocalGamesService::ReportLeaderboardScore(const std::string& id, std::int64_t score) {
    std::vector<Score>& scores = leaderboards_[id];
    // Finds the first score lower than the new one. With 90, 70, 70, 50 on the board, a new 70
    // goes in at index 3, behind the older equal scores.
    auto at = std::upper_bound(scores.begin(), scores.end(), score,
                               [](std::int64_t v, const Score& s) { return v > s.value; });
    // On a full board index 10 means that the score is no better than the tenth, so nothing
    // changes and nothing is saved.
    if (static_cast<std::size_t>(at - scores.begin()) >= kLeaderboardSize) {
        return;
    }
    scores.insert(at, Score{score, UtcNow()});
    if (scores.size() > kLeaderboardSize) {
        scores.resize(kLeaderboardSize);
    }
    Save();
}

std::vector<LocalGamesService::Achievement> LocalGamesService::Achievements(
    const std::vector<std::string>& ids) const {
    std::vector<Achievement> out;
    for (const std::string& id : ids) {
        auto it = achievements_.find(id);
        // The result has one entry for each requested id, so callers can match the two lists by
        // index.
        out.push_back(it != achievements_.end() ? it->second : Achievement{id, false, {}});
    }
    return out;
}

bool LocalGamesService::IsCompleted(const std::string& id) const {
    auto it = achievements_.find(id);
    return it != achievements_.end() && it->second.completed;
}

const std::vector<LocalGamesService::Score>& LocalGamesService::Leaderboard(const std::string& id) const {
    // An unknown id gets this shared empty list, so a query adds no board. A known id gets a
    // reference to the live board, which later reports change.
    static const std::vector<Score> none;
    auto it = leaderboards_.find(id);
    return it != leaderboards_.end() ? it->second : none;
}

}  // namespace game
