/*
 * Opens and closes the lobby's panels and runs their gold count. ShowUI starts the derived panel's
 * LoadUIs, which is expected to call ShowParts, and HideUI is expected to end in HideParts. The
 * _isShown flag ties these together: the close button and the back key act only while it is set,
 * and HideParts clears it.
 */
#include "game/ui/lobby/UILobbyPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/data/saved/PreferencesDataManager.h"
#include "game/play/PlayEvents.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/UIPlayManager.h"

namespace game {

// Stays silent when the sound list is absent or its entry is empty.
void PlayLobbyClickSound() {
    SoundList* list = SoundList::Instance();
    if (list && !list->SfxName(2).empty()) {
        SoundManager::Instance()->PlayOneShot(list->SfxName(2));
    }
}

bool LobbyInJapanese() {
    return PreferencesDataManager::GetData().language == GlobalDefines::LANGUAGE::Japanese;
}

void UILobbyPanel::Awake() {
    if (closeButton) {
        closeButton->onClick.Subscribe([this] {
            // Once the panel has closed, a further press does nothing, so HideUI does not run
            // twice.
            if (_isShown) {
                HideUI();
            }
        });
    }
}

void UILobbyPanel::OnEnable() {
    escapeHandle_ = PlayEvents::OnAndroidEscape.Subscribe([this] {
        UIPlayManager* ui = UIPlayManager::Instance();
        // The back key is left alone while a box lies over the panel, either the panel's own or
        // the video failure notice.
        if (_isShown && !DialogShown() && !(ui && ui->VideoFailShown())) {
            engine::Log::Info("OnAndroidEscape() Called");
            HideUI();
        }
    });
}

// Pairs with OnEnable; without it each enabling would add one more back key handler.
void UILobbyPanel::OnDisable() {
    PlayEvents::OnAndroidEscape.Unsubscribe(escapeHandle_);
}

void UILobbyPanel::ShowUI() {
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
    if (!_isShown) {
        engine::Trace::Line("panel open {}", PanelName());
    }
    // Showing an open panel again restarts its loading, so the earlier run is stopped first to
    // keep two from working on the same parts.
    StopRoutine("LoadUIs");
    StartRoutine(LoadUIs(), "LoadUIs");
    _isShown = true;
}

void UILobbyPanel::CloseForPlay() {
    if (_isShown) {
        HideParts();
    }
}

// keepLast counts only when showing. With five parts and a keepLast of 2, showing turns on the
// first three, while hiding turns off all five.
void UILobbyPanel::SetChildObjects(bool on, std::size_t keepLast) {
    const std::size_t count =
        childobjs.size() > keepLast && on ? childobjs.size() - keepLast : childobjs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (childobjs[i]) {
            childobjs[i]->SetActive(on);
        }
    }
}

void UILobbyPanel::ShowParts(std::size_t keepLast) {
    SetChildObjects(true, keepLast);
    if (ScrollContentPanel) {
        ScrollContentPanel->SetActive(true);
    }
    if (frame) {
        frame->SetActive(true);
    }
}

void UILobbyPanel::HideParts() {
    if (frame) {
        frame->SetActive(false);
    }
    SetChildObjects(false);
    if (_isShown) {
        engine::Trace::Line("panel close {}", PanelName());
    }
    _isShown = false;
}

// Going from 100 to 150 in one second, the text reads 125 at the half second; fractions are cut
// off.
engine::Routine UILobbyPanel::CountGoldText(engine::Ref<engine::ui::Text> text, int from, int to) {
    float elapsed = 0.f;
    while (elapsed < countGoldDuration) {
        const float t = countGoldDuration > 0.f ? elapsed / countGoldDuration : 1.f;
        if (text) {
            text->SetText(std::to_string(static_cast<int>(from + (to - from) * t)));
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends before it writes the full amount, so the exact target is set here. A duration
    // of zero skips the loop and lands here at once.
    if (text) {
        text->SetText(std::to_string(to));
    }
}

}  // namespace game
