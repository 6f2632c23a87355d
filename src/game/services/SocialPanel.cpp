/*
 * Shows either the achievements or a leaderboard in one shared set of rows. Both Show methods fill
 * the rows they need, hide the others and finish with Open, which sets the title and holds the
 * back key until Close releases it. Achievement rows join three sources: completion from the
 * service, the reward from a table and progress from the saved mode data. The widgets are
 * optional, so each is checked before use.
 */
#include "game/services/SocialPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/ModeDataManager.h"
#include "game/data/tables/AchievementNames.h"
#include "game/data/tables/LocalizedStaticText.h"
#include "game/data/tables/TableAchievementReward.h"
#include "game/data/tables/TableMode.h"
#include "game/data/tables/TextIds.h"
#include "game/services/LocalGamesService.h"

namespace game {
namespace {

using GD = GlobalDefines;

struct AchievementOf {
    GD::PLAY_MODE mode;
    int target;
};

// "achievement_clear_level_50_in_rescue_mode" -> the rescue mode, level 50.
AchievementOf Parse(std::string_view id) {
    static constexpr std::pair<std::string_view, GD::PLAY_MODE> kModes[] = {
        {"_in_survival_mode", GD::PLAY_MODE::SURVIVAL}, {"_in_dash_attack_mode", GD::PLAY_MODE::DASH},
        {"_in_rescue_mode", GD::PLAY_MODE::RESCUE},     {"_in_boss_battle_mode", GD::PLAY_MODE::BOSS},
        {"_in_escape_mode", GD::PLAY_MODE::MAIN},
    };
    // NORMAL marks an id that matches none of the endings; ShowAchievements then uses the table's
    // text for its title. An id without "_level_100_" is taken as level 50.
    AchievementOf out{GD::PLAY_MODE::NORMAL, id.find("_level_100_") != std::string_view::npos ? 100 : 50};
    for (auto [suffix, mode] : kModes) {
        if (id.ends_with(suffix)) {
            out.mode = mode;
        }
    }
    return out;
}

// "Survival: level 50"; the main mode counts stages, as its HUD and start menu do: "STAGE 50".
std::string AchievementTitle(const AchievementOf& of) {
    if (of.mode == GD::PLAY_MODE::MAIN) {
        return fmt::format("{0} {1}", TextInSavedLanguage(GD::STAGE_LANGID), of.target);
    }
    std::string mode;
    if (TableMode* table = TableMode::Instance()) {
        if (const auto* row = table->GetDataByID(static_cast<int>(of.mode))) {
            mode = TextInSavedLanguage(row->langNameID);
        }
    }
    // The pattern comes from the text table at run time, so fmt::runtime is needed and its
    // placeholders are checked only here. The mode name stays empty when the table or its row is
    // missing.
    return fmt::format(fmt::runtime(TextInSavedLanguage(TextId::ACHIEVEMENT_LEVEL)), mode, of.target);
}

// Levels cleared in a mode: the saved level is the next one to play.
int ClearedLevels(GD::PLAY_MODE mode) {
    const ModeDataManager::Data* d = ModeDataManager::GetData(static_cast<int>(mode));
    // A saved level of 51 means 50 cleared. The clamp keeps a saved 0 from giving -1, and a mode
    // without saved data counts as 0.
    return d ? std::max(0, d->level - 1) : 0;
}

}  // namespace

void SocialPanel::Awake() {
    if (closeBtn) {
        closeBtn->onClick.Subscribe([this] { Close(); });
    }
}

void SocialPanel::Open(const std::string& title) {
    if (txtTitle) {
        txtTitle->SetText(title);
    }
    // The panel can be filled again while it is open. Only the change from hidden to shown takes
    // the hold, so the single release in Close balances it.
    if (!shown_) {
        engine::Input::HoldBackKey();
    }
    shown_ = true;
    if (screen) {
        screen->SetActive(true);
    }
}

void SocialPanel::ShowAchievements(const LocalGamesService& service) {
    std::vector<std::string> ids(std::begin(kAchievementNames), std::end(kAchievementNames));
    // The entries come back in the order of the names, which is therefore the order of the rows.
    const auto achievements = service.Achievements(ids);
    TableAchievementReward* table = TableAchievementReward::Instance();
    int done = 0;
    for (int i = 0; i < kRows; ++i) {
        Row& row = rows[static_cast<std::size_t>(i)];
        const bool used = i < static_cast<int>(achievements.size());
        if (row.root) {
            row.root->SetActive(used);
        }
        if (!used) {
            continue;
        }
        const auto& a = achievements[static_cast<std::size_t>(i)];
        const TableAchievementReward::Data* data = table ? table->GetDataByID(a.id) : nullptr;
        const AchievementOf of = Parse(a.id);
        // Progress stops at the goal, so 73 cleared levels show as "50 / 50". It is only for
        // display: the check mark follows the service's flag, which is kept separately from the
        // saved level.
        const int cleared = std::min(ClearedLevels(of.mode), of.target);
        done += a.completed ? 1 : 0;
        if (row.title) {
            // An unrecognized id shows the table's description or, without a table row, the id
            // itself.
            row.title->SetText(of.mode == GD::PLAY_MODE::NORMAL ? (data ? data->describe : a.id)
                                                                : AchievementTitle(of));
        }
        if (row.detail) {
            // Done: the check mark says it, the gold it paid beside it.
            row.detail->SetText(a.completed ? fmt::format("+{0}", data ? data->reward : 0)
                                            : fmt::format("{0} / {1}", cleared, of.target));
        }
        if (row.fill) {
            // A completed achievement gets a full bar whatever the saved level says. Otherwise 30
            // levels of 100 fill 0.3 of it; the division is done in float because integers would
            // give 0.
            row.fill->SetFillAmount(
                a.completed ? 1.f : static_cast<float>(cleared) / static_cast<float>(of.target));
        }
        if (row.mark) {
            row.mark->gameObject().SetActive(a.completed);
        }
    }
    // The leaderboard may have left this text visible, so it is hidden again here.
    if (txtEmpty) {
        txtEmpty->gameObject().SetActive(false);
    }
    Open(TextInSavedLanguage(TextId::ACHIEVEMENTS));
    engine::Trace::Line("achievements shown {}/{} done", done, achievements.size());
}

void SocialPanel::ShowLeaderboard(const LocalGamesService& service, const std::string& leaderboardId) {
    const auto& scores = service.Leaderboard(leaderboardId);
    for (int i = 0; i < kRows; ++i) {
        Row& row = rows[static_cast<std::size_t>(i)];
        const bool used = i < static_cast<int>(scores.size());
        if (row.root) {
            row.root->SetActive(used);
        }
        if (!used) {
            continue;
        }
        const auto& s = scores[static_cast<std::size_t>(i)];
        if (row.title) {
            row.title->SetText(fmt::format("{0}.  {1}", i + 1, s.value));
        }
        if (row.detail) {
            // The first ten characters of the UTC stamp are its date. A shorter or empty time is
            // shown as it is, since substr from 0 accepts both.
            row.detail->SetText(s.time.substr(0, 10));
        }
        if (row.fill) {
            // Bars are relative to the best score: with 200 at the top, 50 fills a quarter.
            // front() is valid because a used row means the board isn't empty, and the test avoids
            // dividing by a best score of zero.
            row.fill->SetFillAmount(scores.front().value > 0 ? static_cast<float>(s.value) /
                                                                   static_cast<float>(scores.front().value)
                                                             : 0.f);
        }
        if (row.mark) {
            // On a leaderboard the mark singles out first place, not completion. It is set for
            // each used row because the achievements share these widgets.
            row.mark->gameObject().SetActive(i == 0);
        }
    }
    if (txtEmpty) {
        txtEmpty->gameObject().SetActive(scores.empty());
    }
    Open(TextInSavedLanguage(GD::BESTSCORE_LANGID));
    engine::Trace::Line("leaderboard shown {} scores", scores.size());
}

void SocialPanel::Close() {
    // Closing twice, or before any Open, must not release a back-key hold that this panel doesn't
    // have.
    if (!shown_) {
        return;
    }
    shown_ = false;
    engine::Input::ReleaseBackKey();
    if (screen) {
        screen->SetActive(false);
    }
}

void SocialPanel::Update() {
    // The key is read only while the panel is shown, the time during which it has the hold.
    if (shown_ && engine::Input::BackKeyDownUnderHold()) {
        Close();
    }
}

}  // namespace game
