#pragma once
// The stand-in for a rewarded video: a screen over the game, plainly labelled, that plays a
// five-second count-down. The game is frozen behind it (time scale 0; the clip runs on unscaled
// time), its music is silent, its pointer input stops at the overlay's backdrop and Escape closes
// the clip early without ever reaching the game.

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class VideoOverlay : public engine::Component {
  public:
    using ClosedCallback = std::function<void(bool watchedToEnd)>;

    // Layout values.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::ui::Text> txtCountDown;
    engine::Ref<engine::ui::Image> imgProgress;
    engine::Ref<engine::Transform> spinner;
    float clipSeconds = 5.f;
    // When at or above 0, the clip closes itself early after this many seconds (the back end's
    // "skipped" answer).
    float closeEarlyAfter = -1.f;

    // Shows the clip; `onClosed` runs once, when it ends or is closed.
    void Play(ClosedCallback onClosed);
    bool IsShowing() const { return showing_; }
    float Elapsed() const { return elapsed_; }
    // Closes the clip as the viewer's close button would (not watched to the end).
    void CloseEarly() { Close(false); }

    void Update() override;
    void OnDestroy() override;

  private:
    void Close(bool watchedToEnd);
    void Draw();
    void Freeze();
    void Unfreeze();

    ClosedCallback onClosed_;
    bool showing_ = false;
    float elapsed_ = 0.f;
    float timeScaleBefore_ = 1.f;
    engine::Ref<engine::AudioSource> music_;
    float musicVolumeBefore_ = 1.f;
};

}  // namespace game
