/*
 * Runs the daily reward panel: it moves the saved day on when the wait is over, writes the waiting
 * line and animates the gold display. SetLeftTime is meant to be called over and over, and
 * shownLeft_ remembers what the line last showed so that the text is rewritten only when it
 * changes. Zero and up are seconds left, while negative values mark the special states. Opening
 * the panel resets that memory.
 */
#include "game/ui/lobby/UIDailyRewardSelect.h"

#include <string>

#include "engine/core/Trace.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/DailyRewardClock.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

// The cases are tried in order: last day reached, target passed, a day still unclaimed, then the
// countdown. One call moves the saved day on by at most one.
void UIDailyRewardSelect::SetLeftTime(const DateTime& target) {
    const int days = UserDataManager::GetData().play_days;
    if (days > UserDataManager::MAX_PLAY_DAYS - 1) {  // the last day is open: nothing to wait for
        if (ShowWaitingDay()) {
            return;
        }
        // -2 stands for the emptied line, so it is cleared once and not on each call.
        if (timeLeft && shownLeft_ != -2) {
            timeLeft->SetText("");
        }
        shownLeft_ = -2;
        return;
    }
    const DateTime now = DailyRewardClock::Now();
    if (DailyRewardClock::IsPassed(target, now)) {
        UserDataManager::SetPlayDay(days + 1);
        engine::Trace::Line("daily reward day {}", UserDataManager::GetData().play_days);
        if (UIPlayManager* ui = UIPlayManager::Instance()) {
            ui->TimeCheck();
        }
        // The new day may open a card, so the cards are recomputed, but only while the panel is on
        // screen; LoadUIs does it on the next opening.
        if (_isShown && dailyRewardScroll) {
            dailyRewardScroll->ButtonInfoUpdate();
        }
        return;
    }
    if (ShowWaitingDay()) {
        return;
    }
    // The text changes once a second; the builder keeps its memory between frames.
    const std::int64_t left = target.SecondsSince(now);
    // At 60 calls a second, about 59 of them stop here because the whole seconds have not changed.
    if (left == shownLeft_ || !timeLeft) {
        return;
    }
    shownLeft_ = left;
    DailyRewardClock::FormatLeft(_sb, GetDailyRewardText(DailyRewardTextType::CheckBackIn), target, now);
    timeLeft->SetText(_sb);
}

// A day waiting to be claimed comes before the wait for the next one.
bool UIDailyRewardSelect::ShowWaitingDay() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (!ui || !ui->IsTodaysDailyRewardUntaken()) {
        return false;
    }
    if (timeLeft && shownLeft_ != kShownWaiting) {
        timeLeft->SetText(ui->SetLocalizedText(TextId::REWARD_WAITING));
    }
    shownLeft_ = kShownWaiting;
    return true;
}

// The first opening waits for the cards to be created; later ones keep them and only recompute
// their state.
engine::Routine UIDailyRewardSelect::LoadUIs() {
    ShowParts();
    ShowUserCoin();
    if (dailyRewardScroll && !dailyRewardScroll->buttonloaded) {
        co_await dailyRewardScroll->LoadUIs();
    } else if (dailyRewardScroll) {
        dailyRewardScroll->ButtonInfoUpdate();
    }
    if (title) {
        title->SetText(GetDailyRewardText(DailyRewardTextType::Title));
    }
    // -1 matches no shown state, so the next SetLeftTime writes the line afresh, in the current
    // language.
    shownLeft_ = -1;
}

void UIDailyRewardSelect::HideUI() {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (ui) {
        ui->openDailyRewardUI = false;
    }
    if (frame) {
        frame->SetActive(false);
    }
    PlayLobbyClickSound();
    if (ui) {
        ui->ShowStartHomeMenu();
        if (ui->startMenu) {
            ui->startMenu->SetLobbyButtonsUsable(true);
        }
    }
    HideParts();
}

// The language table wins when the entry has a textId and the play UI exists; otherwise the
// entry's own text is used. A type without an entry gives an empty string.
std::string UIDailyRewardSelect::GetDailyRewardText(DailyRewardTextType type) const {
    for (const TextInfo& info : localTexts) {
        if (info.type == type) {
            UIPlayManager* ui = UIPlayManager::Instance();
            if (info.textId > 0 && ui) {
                return ui->SetLocalizedText(info.textId);
            }
            return LobbyInJapanese() ? info.japanese : info.english;
        }
    }
    return "";
}

void UIDailyRewardSelect::ShowUserCoin() {
    totalUserGold = UserDataManager::GetData().gold;
    if (totalUserCoin) {
        totalUserCoin->SetText(std::to_string(totalUserGold));
    }
}

// A count still running is stopped first, or two routines would write different numbers to the
// same text. The income is added to totalUserGold, so ShowUserCoin must have stored the starting
// amount.
void UIDailyRewardSelect::CountGold(int income) {
    StopRoutine("GoldCountTo");
    StartRoutine(GoldCountTo(income), "GoldCountTo");
}

engine::Routine UIDailyRewardSelect::GoldCountTo(int target) {
    co_await CountGoldText(totalUserCoin, totalUserGold, totalUserGold + target);
}

}  // namespace game
