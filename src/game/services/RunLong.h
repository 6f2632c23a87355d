#pragma once
// The services' lifetime rule: the first instance lives for the whole run (its object survives
// scene loads); any later instance destroys itself.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

// In Awake: true when `self` is the run's instance (now kept in `instance`), false when it was
// a later one and has destroyed itself.
template <class T>
bool KeepFirstForTheRun(T* self, engine::Ref<T>& instance) {
    if (instance && instance.get() != self) {
        engine::Destroy(static_cast<engine::Component*>(self));
        return false;
    }
    instance = self;
    self->gameObject().DontDestroyOnLoad();
    return true;
}

}  // namespace game
