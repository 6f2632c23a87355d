#pragma once
// Sits on a model's animated object and forwards the events placed in its clips to the
// receiver (usually the actor that owns the model) as named messages.
//
// A clip event's function name picks the forwarding operation and its text is the argument:
//   "OnAnimationEvent"        the text names the message, sent without argument
//   "OnAnimationEffectEvent"  sends "OnAnimationEffectEvent" with the effect name
//   "OnAnimationSoundEvent"   sends "OnAnimationSoundEvent" with the sound name

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"

namespace game {

class AnimationEventCommunicator : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    // Editor-set.
    engine::Ref<engine::GameObject> receiver;

    void OnAnimationEvent(std::string_view callFunctionName);
    // The parameter is not passed on.
    void OnAnimationEvent(std::string_view callFunctionName, std::string_view param);
    void OnAnimationEffectEvent(std::string_view effectName);
    void OnAnimationSoundEvent(std::string_view soundName);

    // Runs the forwarding operation a clip event names; other names do nothing.
    void Dispatch(const engine::AnimationEvent& e);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool HasReceiver() const;

    engine::Ref<engine::Animation> animation_;
    engine::EventHandle subscription_ = 0;
};

}  // namespace game
