#pragma once
// Component singletons.
//
// Singleton<T>: Instance() returns the cached component while it is alive, else the first
// active T in the scene; with none it logs "Singleton is null" and returns nullptr.
//
// SingletonGameObject<T>: Instance() creates an object "_<T>" carrying a new T when none
// is alive. The scene owns that object; the references here are weak.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/TypeName.h"

namespace game {

template <class T, class Base = engine::Component>
class Singleton : public Base {
  public:
    static T* Instance() {
        if (T* live = instance.get()) {
            return live;
        }
        T* found = engine::Scene::Current().FindObjectOfType<T>();
        if (!found) {
            engine::Log::Error("Singleton is null");
            return nullptr;
        }
        instance = found;
        return found;
    }

  protected:
    static inline engine::Ref<T> instance;
};

template <class T, class Base = engine::Component>
class SingletonGameObject : public Base {
  public:
    static T* Instance() {
        if (_container) {
            return _instance.get();
        }
        engine::GameObject* go = engine::Scene::Current().CreateGameObject("_" + std::string(TypeName<T>()));
        T* component = go->AddComponent<T>();
        _container = go;
        _instance = component;
        return component;
    }

  protected:
    static inline engine::Ref<engine::GameObject> _container;
    static inline engine::Ref<T> _instance;
};

}  // namespace game

namespace game {

// The find-on-first-use rule of the scene managers, without the log line: the cached
// component while it is alive, else the first active T in the scene (cached), else nullptr.
template <class T>
T* FindCachedInstance(engine::Ref<T>& cache) {
    if (T* live = cache.get()) {
        return live;
    }
    T* found = engine::Scene::Current().FindObjectOfType<T>();
    if (found) {
        cache = found;
    }
    return found;
}

// The same for look-ups made many times a frame: while the scene has no T, it is searched at
// most once a frame (`missedFrame` keeps the frame of the last search that found none).
template <class T>
T* FindCachedInstanceOncePerFrame(engine::Ref<T>& cache, std::int64_t& missedFrame) {
    if (T* live = cache.get()) {
        return live;
    }
    const std::int64_t frame = engine::Time::frameCount();
    if (missedFrame == frame) {
        return nullptr;
    }
    T* found = FindCachedInstance(cache);
    if (!found) {
        missedFrame = frame;
    }
    return found;
}

}  // namespace game
