/*
 * Connects a component to its game object and scene: state changes are stored here first and then
 * passed on, and coroutines run in the scene with the component as their owner. The frame and
 * contact callbacks find out by running whether they are overridden: a base body that gets called
 * asks the scene to skip that pass, or clears its own contact bit. An override that calls its base
 * body therefore does the same. Many calls do nothing more than store their value without a game
 * object, but tag and CompareTag need one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::MarkHierarchyChanged() {
    if (transform_) {
        transform_->MarkHierarchyChanged();
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // These two calls come before the early return because enabled_ has changed even when
    // activation is skipped, as on an inactive object or before awaking.
    MarkHierarchyChanged();
    ContactEventsChanged(enabled);
    if (!gameObject_ || constructing_ || !awoken_ || !gameObject_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        gameObject_->scene().ActivateComponent(this);
    } else {
        gameObject_->scene().DeactivateComponent(this);
    }
}

// Only the object's activity is checked, not enabled_, so a disabled component on an active object
// can still start a routine. A refusal is logged and gives an empty handle.
RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine '{0}' couldn't be started because the game object '{1}' is inactive!", name,
                   gameObject_ ? gameObject_->name() : std::string("?"));
        return {};
    }
    return gameObject_->scene().routines().Start(this, std::move(routine), name);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (gameObject_) {
        gameObject_->scene().routines().Stop(handle);
    }
}

void Component::StopRoutine(std::string_view name) {
    if (gameObject_) {
        gameObject_->scene().routines().StopByName(this, name);
    }
}

void Component::StopAllRoutines() {
    if (gameObject_) {
        gameObject_->scene().routines().StopAll(this);
    }
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_ && gameObject_->scene().routines().IsRunning(handle);
}

void Component::SetUseGUILayout(bool on) {
    useGUILayout_ = on;
    if (gameObject_) {
        gameObject_->scene().RefreshBehaviourState(*this);
    }
}

void Component::SkipFrameCallback(std::uint8_t pass) {
    // SIZE_MAX means the component has no place among the scene's behaviours, so there is nothing
    // to skip.
    if (gameObject_ && behaviourIndex_ != SIZE_MAX) {
        gameObject_->scene().SkipBehaviour(behaviourIndex_, pass);
    }
}
void Component::SetUpdatePaused(bool paused) {
    if (paused == updatePaused_) {
        return;
    }
    updatePaused_ = paused;
    if (gameObject_ && behaviourIndex_ != SIZE_MAX) {
        gameObject_->scene().PauseBehaviourUpdate(behaviourIndex_, paused);
    }
}

void Component::Update() {
    SkipFrameCallback(Scene::kSkipUpdate);
}
void Component::LateUpdate() {
    SkipFrameCallback(Scene::kSkipLateUpdate);
}
void Component::FixedUpdate() {
    SkipFrameCallback(Scene::kSkipFixedUpdate);
}
void Component::OnGUI() {
    SkipFrameCallback(Scene::kSkipGUI);
}

void Component::SetContactEvents(std::uint8_t events) {
    if (contactEvents_ != events) {
        // True when a bit is set that was clear: going from 0b011 to 0b110 gains 0b100, going from
        // 0b011 to 0b001 gains nothing.
        const bool gains = (events & ~contactEvents_) != 0;
        contactEvents_ = events;
        ContactEventsChanged(gains);
    }
}

void Component::ClearContactEvent(ContactEvent event) {
    // Only the first call reports a change; later ones find the bit clear until SetContactEvents
    // sets it again.
    if (contactEvents_ & event) {
        contactEvents_ = static_cast<std::uint8_t>(contactEvents_ & ~event);
        ContactEventsChanged(false);
    }
}

void Component::ContactEventsChanged(bool mayGain) {
    if (gameObject_) {
        gameObject_->ContactReceiversChanged(mayGain);
    }
}

void Component::OnTriggerEnter(Collider& /*other*/) {
    ClearContactEvent(kTriggerEnter);
}
void Component::OnTriggerStay(Collider& /*other*/) {
    ClearContactEvent(kTriggerStay);
}
void Component::OnTriggerExit(Collider& /*other*/) {
    ClearContactEvent(kTriggerExit);
}
void Component::OnCollisionEnter(const Collision& /*collision*/) {
    ClearContactEvent(kCollisionEnter);
}
void Component::OnCollisionStay(const Collision& /*collision*/) {
    ClearContactEvent(kCollisionStay);
}
void Component::OnCollisionExit(const Collision& /*collision*/) {
    ClearContactEvent(kCollisionExit);
}

}  // namespace engine
