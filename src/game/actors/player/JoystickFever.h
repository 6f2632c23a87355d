#pragma once
// The play screen joystick's fever look: the knob's sprite changes while fever is available or
// running, and an effect image shows beside it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

class JoystickFever : public engine::Component {
  public:
    static constexpr const char* kFeverSpriteJapanese = "UI/Imgame UI/Fever_JP";
    static constexpr const char* kFeverSprite = "UI/Imgame UI/Feverbar";
    static constexpr const char* kNormalSprite = "UI/Imgame UI/NormalFeverbar";

    engine::Ref<engine::ui::Image> knob;
    engine::Ref<engine::GameObject> feverEffectImg;

    bool ReceivesFrameCallbacks() const override { return false; }

    // Swaps the knob's sprite (the Japanese fever sprite in Japanese) and shows or hides the
    // fever effect.
    void ChangeFeverImage(bool fever);
    void FeverEffectImg(bool show);
};

}  // namespace game
