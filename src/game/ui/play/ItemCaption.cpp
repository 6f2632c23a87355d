/*
 * Queues captions for item kinds met for the first time and shows them one after another.
 * ShowFirstTime filters and queues an id, and starts ShowInTurn if it is not running; that routine
 * empties waiting_ at one caption per showSeconds. The flag reading_ means the routine is active,
 * and ShowBox derives the box's visibility from it and the time scale. The end of the play, or a
 * call to Hide, drops the queue and the routine together.
 */
#include "game/ui/play/ItemCaption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/EnumNames.h"
#include "game/core/GlobalDefines.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/data/tables/TableLanguage.h"
#include "game/data/tables/TextIds.h"
#include "game/play/PlayEvents.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

int ItemCaption::CaptionLangID(int itemID) {
    using ITEM = GlobalDefines::ITEM;
    switch (static_cast<ITEM>(itemID)) {
        case ITEM::GOLD:
            return TextId::CAPTION_GOLD;
        case ITEM::ADDHP:
            return TextId::CAPTION_HEALTH;
        case ITEM::MAGNETIC:
            return TextId::CAPTION_MAGNET;
        case ITEM::FEVERCHARGER:
            return TextId::CAPTION_FEVER;
        case ITEM::ELECTRIONICSHOCK:
            return TextId::CAPTION_SHOCK;
        case ITEM::BOMB:
            return TextId::CAPTION_BOMB;
        default:
            return 0;
    }
}

void ItemCaption::ShowFirstTime(int itemID) {
    // The id 0 from CaptionLangID means the kind has no caption, so it is neither queued nor
    // marked as seen.
    if (CaptionLangID(itemID) == 0 || PreferencesDataManager::ItemCaptionSeen(itemID)) {
        return;
    }
    // Marked when queued rather than when shown, so a second pick-up of the same kind cannot queue
    // it twice while it waits.
    PreferencesDataManager::SetItemCaptionSeen(itemID);
    waiting_.push_back(itemID);
    // Only one routine may run at a time; a running one finds the new id when its loop checks the
    // queue again.
    if (!reading_) {
        reading_ = true;
        StartRoutine(ShowInTurn(), "ShowInTurn");
    }
}

void ItemCaption::Show(int itemID) {
    UIPlayManager* ui = UIPlayManager::Instance();
    if (engine::ui::Text* t = txtCaption.get(); t && ui) {
        // What UIPlayManager::SetLocalizedText gives, read in place: a pick-up frame allocates nothing.
        const TableLanguage* table = TableLanguage::Instance();
        const std::string* text = table
                                      ? table->FindLocalizedString(PreferencesDataManager::GetData().language,
                                                                   CaptionLangID(itemID))
                                      : nullptr;
        t->AssignText(text ? std::string_view(*text) : std::string_view());
    }
    engine::Trace::Line("item caption {}", EnumName(static_cast<GlobalDefines::ITEM>(itemID)));
    ShowBox();
}

engine::Routine ItemCaption::ShowInTurn() {
    while (!waiting_.empty()) {
        Show(waiting_.front());
        waiting_.pop_front();
        // With 3.5 seconds and two ids queued together, the second replaces the first after 3.5
        // seconds and the box closes after 7.
        co_await engine::Seconds{showSeconds};
    }
    reading_ = false;
    ShowBox();
}

void ItemCaption::Update() {
    // Checked every frame because a change of time scale sends no notice here.
    ShowBox();
}

void ItemCaption::ShowBox() {
    // At time scale 0 the box is hidden while reading_ stays true, so the same caption returns
    // when time runs again.
    const bool on = reading_ && engine::Time::timeScale() > 0.f;
    if (engine::GameObject* b = box.get(); b && b->activeSelf() != on) {
        b->SetActive(on);
    }
}

void ItemCaption::OnEnable() {
    // Measured again at each enable, as the saved language may have changed since the last one.
    ReserveForCaptions();
    // The play's end takes the caption away with the HUD.
    playStateSub_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) {
        if (s == PlayState::GAME_OVER) {
            Hide();
        }
    });
}

void ItemCaption::ReserveForCaptions() {
    // Room for the longest caption of the language, so the first pick-up of a kind in a play
    // allocates nothing for its text.
    engine::ui::Text* t = txtCaption.get();
    const TableLanguage* table = TableLanguage::Instance();
    if (!t || !table) {
        return;
    }
    std::size_t longest = 0;
    // Walks the enum's values from GOLD to BOMB as consecutive numbers; a new captioned kind
    // outside that range would not be measured.
    for (int id = static_cast<int>(GlobalDefines::ITEM::GOLD);
         id <= static_cast<int>(GlobalDefines::ITEM::BOMB); ++id) {
        if (const std::string* text =
                table->FindLocalizedString(PreferencesDataManager::GetData().language, CaptionLangID(id))) {
            longest = std::max(longest, text->size());
        }
    }
    t->Reserve(longest);
}

void ItemCaption::OnDisable() {
    // The handler captures this, so it must not stay subscribed after the component is disabled.
    PlayEvents::OnChangePlayState.Unsubscribe(playStateSub_);
}

void ItemCaption::Hide() {
    // The routine is stopped as well as the queue cleared; otherwise its pending wait would end
    // later and reset reading_ under a newer caption.
    StopRoutine("ShowInTurn");
    waiting_.clear();
    reading_ = false;
    ShowBox();
}

}  // namespace game
