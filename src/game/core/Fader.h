#pragma once
// Covers every scene change with a fade of the screen. One fader lives for the whole run.

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class Fader : public engine::Component {
  public:
    static Fader* Instance() { return instance_.get(); }

    float transitionTime = 0.5f;
    engine::Ref<engine::ui::Image> fadeImg;
    float time = 0.f;

    void LoadScene(const std::string& level);
    void FadeIn(float duration);
    void StartScene() { FadeIn(transitionTime); }
    bool IsFading() const { return fading_; }

    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine ChangeScene(std::string level);
    engine::Routine FadeInRoutine(float duration);
    engine::Routine FadeOutRoutine(float duration);
    void SetAlpha(float a);
    void ShowImage(bool on);

    static inline engine::Ref<Fader> instance_;
    bool duplicate_ = false;
    bool fading_ = false;
};

}  // namespace game
