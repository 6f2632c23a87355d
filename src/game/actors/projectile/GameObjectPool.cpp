/*
 * Lends out inactive copies and makes more on demand. Init must come first: without a template,
 * InstantiateObject logs an error and returns null.
 */
#include "game/actors/projectile/GameObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void GameObjectPool::Init(std::string objectName, engine::Template objectTemplate) {
    _objectName = std::move(objectName);
    _template = std::move(objectTemplate);
}

engine::GameObject* GameObjectPool::InstantiateObject() {
    if (!_template) {
        engine::Log::Error("No object prefab. object name: {0}", _objectName);
        return nullptr;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(_template, &transform());
    if (copy) {
        _listObject.emplace_back(copy);
    }
    return copy;
}

engine::GameObject* GameObjectPool::GetInactiveObject() {
    for (const auto& ref : _listObject) {
        engine::GameObject* go = ref.get();
        // References whose object is gone are passed over but stay in the list, so size still
        // counts them.
        if (go && !go->activeSelf()) {
            // Nothing reserves the copy: the caller must activate it before the next request, or
            // the same one is handed out again.
            return go;
        }
    }
    return InstantiateObject();
}

}  // namespace game
