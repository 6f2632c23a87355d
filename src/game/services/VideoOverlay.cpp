/*
 * Runs a count-down clip over a frozen game and reports whether it was watched to the end. Play
 * freezes the game and shows the screen, Update advances the clip and picks its ending, and Close
 * undoes the freeze before it calls back. Freeze and Unfreeze must pair up, as one set of fields
 * holds the state to restore.
 */
#include "game/services/VideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/sound/SoundManager.h"

namespace game {

void VideoOverlay::Play(ClosedCallback onClosed) {
    // Closing a running clip first answers its callback with false and restores the time scale;
    // without this, Freeze would save 0 and the game would stay frozen.
    if (showing_) {
        Close(false);
    }
    onClosed_ = std::move(onClosed);
    showing_ = true;
    elapsed_ = 0.f;
    Freeze();
    if (screen) {
        screen->SetActive(true);
    }
    Draw();
    engine::Trace::Line("rewarded video clip starts ({} s)", clipSeconds);
}

void VideoOverlay::Update() {
    if (!showing_) {
        return;
    }
    if (engine::Input::BackKeyDownUnderHold()) {
        engine::Trace::Line("rewarded video clip closed by the back key at {:.1f} s", elapsed_);
        Close(false);
        return;
    }
    elapsed_ += engine::Time::unscaledDeltaTime();
    // The last test lets a full view win: with a 5 s clip and a limit of 2, a frame that jumps
    // from 1.9 to 5.1 s counts as watched to the end.
    if (closeEarlyAfter >= 0.f && elapsed_ >= closeEarlyAfter && elapsed_ < clipSeconds) {
        engine::Trace::Line("rewarded video clip closed early at {:.1f} s", elapsed_);
        Close(false);
        return;
    }
    if (elapsed_ >= clipSeconds) {
        engine::Trace::Line("rewarded video clip watched to the end");
        Close(true);
        return;
    }
    Draw();
}

void VideoOverlay::Draw() {
    const float left = std::max(0.f, clipSeconds - elapsed_);
    if (txtCountDown) {
        // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time is left.
        txtCountDown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    if (imgProgress) {
        imgProgress->SetFillAmount(clipSeconds > 0.f ? elapsed_ / clipSeconds : 1.f);
    }
    if (spinner) {
        spinner->SetLocalEulerAngles({0.f, 0.f, -elapsed_ * 120.f});
    }
}

void VideoOverlay::Close(bool watchedToEnd) {
    if (!showing_) {
        return;
    }
    showing_ = false;
    if (screen) {
        screen->SetActive(false);
    }
    Unfreeze();
    // Moved out and cleared before the call, so the callback can start another clip without its
    // new callback being wiped.
    ClosedCallback done = std::move(onClosed_);
    onClosed_ = nullptr;
    if (done) {
        done(watchedToEnd);
    }
}

void VideoOverlay::Freeze() {
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
    engine::Input::HoldBackKey();
    music_ = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) {
        if (engine::AudioSource* music = sound->musicChannel()) {
            music_ = music;
            musicVolumeBefore_ = music->volume();
            music->SetVolume(0.f);
        }
    }
}

void VideoOverlay::Unfreeze() {
    engine::Time::SetTimeScale(timeScaleBefore_);
    engine::Input::ReleaseBackKey();
    if (music_) {
        music_->SetVolume(musicVolumeBefore_);
    }
    music_ = nullptr;
}

// Restores time scale, back key and music when destroyed mid-clip; the callback is not run.
void VideoOverlay::OnDestroy() {
    if (showing_) {
        showing_ = false;
        Unfreeze();
    }
}

}  // namespace game
