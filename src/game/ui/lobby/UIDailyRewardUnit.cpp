/*
 * Shows one day of the daily reward and pays it out when its button is pressed. The card holds
 * only its table row and day number; whether the day is open or claimed is worked out from the
 * saved data each time ButtonControl runs. A claim marks the day, starts the panel's gold count
 * and then adds the gold, and that order matters for the number shown.
 */
#include "game/ui/lobby/UIDailyRewardUnit.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/SpriteStore.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TextIds.h"
#include "game/ui/lobby/DailyRewardClock.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UILobbyPanel.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

namespace {
const engine::Color kClaimable(0.36f, 0.74f, 0.38f, 1.f);
const engine::Color kClosed(0.38f, 0.41f, 0.45f, 1.f);
}  // namespace

void UIDailyRewardUnit::Awake() {
    if (SelectButton) {
        SelectButton->onClick.Subscribe([this] { ClickSelectBtn(); });
    }
}

void UIDailyRewardUnit::SetDailyCheckUI(const TableDailyReward::DataDailyReward& data) {
    _tbData = data;
    _currDay = data.dayCount;
    // The day is registered before ButtonControl below asks for its claimed state.
    UserDataManager::AddDayUnit(_currDay, false);
    StartRoutine(LoadSprite(), "LoadSprite");
    if (txtReward) {
        txtReward->SetText(fmt::format("+{0}", data.reward));
    }
    // Raised as cards are set up and lowered again by the panel's HideUI.
    if (UIPlayManager* ui = UIPlayManager::Instance()) {
        ui->openDailyRewardUI = true;
    }
    ButtonControl();
}

engine::Routine UIDailyRewardUnit::LoadSprite() {
    auto sprite = engine::ui::SpriteStore::LoadSprite("UI/DailyRewardSprites/check");
    if (!sprite) {
        engine::Log::Error("Can't find asset: {0}", "UI/DailyRewardSprites/check");
        co_return;
    }
    if (Checkimg) {
        Checkimg->SetSprite(sprite);
    }
}

// Two facts decide the look: open (the day has been reached) and claimed. Claimed takes
// precedence, so a day that is both gets the claimed label, the grey back and the check mark.
void UIDailyRewardUnit::ButtonControl() {
    // The day's label follows the language, which may have changed since the card was made.
    if (txtDay) {
        txtDay->SetText(GetDayLocalString(_tbData.dayText));
    }
    const int days = UserDataManager::GetData().play_days;
    const bool open = DailyRewardClock::CanClaim(days, _currDay);
    const bool claimed = UserDataManager::GetDailyCheck(_currDay);
    if (SelectButton) {
        SelectButton->SetInteractable(open);
        SelectButton->SetEnabled(!claimed);
        // Green while it can be claimed, grey before its day and once claimed.
        if (auto* back = dynamic_cast<engine::ui::Image*>(SelectButton->targetGraphic())) {
            back->SetColor(open && !claimed ? kClaimable : kClosed);
        }
    }
    if (Checkimg) {
        Checkimg->SetEnabled(claimed);
    }
    if (txtState) {
        UIPlayManager* ui = UIPlayManager::Instance();
        const int id = claimed ? TextId::CLAIMED : open ? TextId::CLAIM : TextId::LOCKED;
        txtState->SetText(ui ? ui->SetLocalizedText(id) : "");
    }
}

void UIDailyRewardUnit::ClickSelectBtn() {
    // A day pays once, and only once it is open.
    if (UserDataManager::GetDailyCheck(_currDay) ||
        !DailyRewardClock::CanClaim(UserDataManager::GetData().play_days, _currDay)) {
        // A refused press still redraws the card, so a button that looked claimable falls back in
        // line with the saved data.
        ButtonControl();
        return;
    }
    PlayLobbyClickSound();
    // Marked before anything is paid, so a further press is turned away by the check above.
    UserDataManager::SetDailyCheckState(_currDay, true);
    if (UIDailyRewardSelect* panel = UIDailyRewardSelect::Instance()) {
        // The panel must read the gold before IncreaseGold runs. With 200 gold and a reward of 50
        // it stores 200 and counts to 250, which is what is then saved; the other way round it
        // would count from 250 to 300.
        panel->ShowUserCoin();
        panel->CountGold(_tbData.reward);
    }
    UserDataManager::IncreaseGold(_tbData.reward);
    engine::Trace::Line("daily reward claimed day {} gold {}", _currDay, UserDataManager::GetData().gold);
    ButtonControl();
}

void UIDailyRewardUnit::ButtonInactive() {
    if (SelectButton) {
        SelectButton->SetInteractable(false);
    }
}

// Ignores the day's state: a locked or claimed day becomes pressable too, and it is the check in
// ClickSelectBtn that stops it from paying.
void UIDailyRewardUnit::Buttonactive() {
    if (SelectButton) {
        SelectButton->SetInteractable(true);
    }
}

// "Day1" to "Day7" read as the language writes a day ("Day 1", "1일차", "1日目"); any other
// text stays as it is, except in Japanese, which shows nothing for it.
std::string UIDailyRewardUnit::GetDayLocalString(const std::string& strDay) {
    // The length test comes first, so index 3 exists when it is read. "Day3" passes; "Day10" and
    // "Day8" do not.
    const bool dayLabel =
        strDay.size() == 4 && strDay.starts_with("Day") && strDay[3] >= '1' && strDay[3] <= '7';
    if (!dayLabel) {
        return LobbyInJapanese() ? "" : strDay;
    }
    UIPlayManager* ui = UIPlayManager::Instance();
    const std::string form = ui ? ui->SetLocalizedText(TextId::DAY_N) : "";
    if (form.empty()) {
        return LobbyInJapanese() ? fmt::format("{0}日目", strDay[3]) : strDay;
    }
    // The pattern comes from the language table at run time, hence fmt::runtime. strDay[3] is a
    // char, so "Day3" inserts the character 3 and not its code.
    return fmt::format(fmt::runtime(form), strDay[3]);
}

}  // namespace game
