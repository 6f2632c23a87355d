#pragma once
// The scroll lists' Instance rule: the cached list while it lives, else the first one in the
// scene, else a new scene object of that name carrying a new list.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/Singleton.h"

namespace game {

template <class T>
T* ScrollListInstance(engine::Ref<T>& cache, const char* name) {
    if (T* found = FindCachedInstance(cache)) {
        return found;
    }
    engine::GameObject* go = engine::Scene::Current().CreateGameObject(name);
    T* list = go->AddComponent<T>();
    cache = list;
    return list;
}

}  // namespace game
