/*
 * Forwards destruction and lookup calls to the scene that is current at the moment of the call.
 * Nothing is cached here, so the same call can give another result once the current scene changes.
 */
#pragma once
// Convenience entry points over the current scene, for game code.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

inline void Destroy(GameObject* object, float delay = 0.f) {
    Scene::Current().Destroy(object, delay);
}
// A component pointer picks this overload, so the scene is handed the component and not its
// object.
inline void Destroy(Component* component, float delay = 0.f) {
    Scene::Current().Destroy(component, delay);
}

template <class T>
T* FindObjectOfType() {
    return Scene::Current().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return Scene::Current().FindObjectsOfType<T>();
}
inline GameObject* FindWithTag(std::string_view tag) {
    return Scene::Current().FindWithTag(tag);
}
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    return Scene::Current().FindGameObjectsWithTag(tag);
}
inline GameObject* Find(std::string_view nameOrPath) {
    return Scene::Current().Find(nameOrPath);
}

}  // namespace engine
