/*
 * Listens to the Animation on its own object while enabled. Each clip event goes through Dispatch,
 * which picks a forwarding method by function name; that method checks the receiver and sends it
 * the message.
 */
#include "game/actors/effects/AnimationEventCommunicator.h"

#include "engine/core/Log.h"
#include "game/core/Messages.h"

namespace game {

bool AnimationEventCommunicator::HasReceiver() const {
    // Checked at every event: without a receiver the event is logged and dropped.
    if (!receiver) {
        engine::Log::Error("Can't find receiver");
        return false;
    }
    return true;
}

void AnimationEventCommunicator::OnAnimationEvent(std::string_view callFunctionName) {
    if (HasReceiver()) {
        // The message name comes straight from the clip's text, so renaming a receiver's handler
        // means changing the clips too.
        SendMessage(*receiver, callFunctionName);
    }
}

void AnimationEventCommunicator::OnAnimationEvent(std::string_view callFunctionName,
                                                  std::string_view /*param*/) {
    OnAnimationEvent(callFunctionName);
}

void AnimationEventCommunicator::OnAnimationEffectEvent(std::string_view effectName) {
    if (HasReceiver()) {
        SendMessage(*receiver, "OnAnimationEffectEvent", effectName);
    }
}

void AnimationEventCommunicator::OnAnimationSoundEvent(std::string_view soundName) {
    if (HasReceiver()) {
        SendMessage(*receiver, "OnAnimationSoundEvent", soundName);
    }
}

void AnimationEventCommunicator::Dispatch(const engine::AnimationEvent& e) {
    if (e.functionName == "OnAnimationEvent") {
        OnAnimationEvent(e.stringParameter);
    } else if (e.functionName == "OnAnimationEffectEvent") {
        OnAnimationEffectEvent(e.stringParameter);
    } else if (e.functionName == "OnAnimationSoundEvent") {
        OnAnimationSoundEvent(e.stringParameter);
    }
}

void AnimationEventCommunicator::OnEnable() {
    animation_ = gameObject().GetComponent<engine::Animation>();
    if (engine::Animation* a = animation_.get()) {
        // The callback captures this component, so the subscription must not outlive it; OnDisable
        // ends it through the stored handle.
        subscription_ = a->onEvent().Subscribe([this](const engine::AnimationEvent& e) { Dispatch(e); });
    }
}

void AnimationEventCommunicator::OnDisable() {
    // Without an animation OnEnable made no subscription, so there is nothing to remove.
    if (engine::Animation* a = animation_.get()) {
        a->onEvent().Unsubscribe(subscription_);
    }
    animation_.reset();
}

}  // namespace game
