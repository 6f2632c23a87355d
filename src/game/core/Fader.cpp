/*
 * Fades an image over the screen in routines that draw one step per frame from the shared `time`.
 * LoadScene runs ChangeScene, which awaits the fade-out, loads the level and then starts the
 * fade-in. Awake keeps the first instance across scene loads and marks later ones as duplicates.
 */
#include "game/core/Fader.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace game {

void Fader::Awake() {
    if (instance_ && instance_.get() != this) {
        // OnEnable reads this, so a duplicate starts no fade.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    gameObject().DontDestroyOnLoad();
    if (fadeImg) {
        engine::Color c = fadeImg->color();
        c.a = 1.f;
        fadeImg->SetColor(c);
    }
}

void Fader::OnEnable() {
    if (!duplicate_) {
        FadeIn(transitionTime);
    }
}

void Fader::SetAlpha(float a) {
    if (fadeImg) {
        engine::Color c = fadeImg->color();
        c.a = engine::math::Clamp01(a);
        fadeImg->SetColor(c);
    }
}

void Fader::ShowImage(bool on) {
    if (fadeImg) {
        fadeImg->gameObject().SetActive(on);
    }
}

void Fader::LoadScene(const std::string& level) {
    // Both fades write `time` and the image, so an older one must end before another starts.
    StopAllRoutines();
    StartRoutine(ChangeScene(level), "ChangeScene");
}

void Fader::FadeIn(float duration) {
    StopAllRoutines();
    StartRoutine(FadeInRoutine(duration), "FadeIn");
}

// `level` is taken by value so that the text lives on in the routine across its waits.
engine::Routine Fader::ChangeScene(std::string level) {
    co_await FadeOutRoutine(transitionTime);
    engine::SceneManager::LoadScene(level);
    // The load happens at the end of this frame; fade the new scene in on the next.
    co_await engine::NextFrame{};
    StartRoutine(FadeInRoutine(transitionTime), "FadeIn");
}

engine::Routine Fader::FadeInRoutine(float duration) {
    fading_ = true;
    ShowImage(true);
    time = 1.f;
    co_await engine::NextFrame{};
    for (;;) {
        if (time < 0.f) {
            ShowImage(false);
            break;
        }
        SetAlpha(time);
        // With a duration of 0.5 and frames of 0.1 s, each step is 0.2.
        time -= engine::Time::deltaTime() / duration;
        co_await engine::NextFrame{};
    }
    fading_ = false;
}

engine::Routine Fader::FadeOutRoutine(float duration) {
    fading_ = true;
    ShowImage(true);
    time = 0.f;
    co_await engine::NextFrame{};
    for (;;) {
        if (time > 1.f) {
            // fading_ stays true here, so IsFading() covers the load until the fade-in ends.
            break;
        }
        SetAlpha(time);
        time += engine::Time::deltaTime() / duration;
        co_await engine::NextFrame{};
    }
}

}  // namespace game
