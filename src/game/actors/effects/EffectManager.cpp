/*
 * Keeps one EffectPool per effect name, each on a child object of the manager. LoadEffect must
 * have loaded a name before copies can be asked for; requests for an unknown name log an error and
 * return null. Play builds on GetInactiveEffect, so the copy it plays remains in its pool for
 * reuse.
 */
#include "game/actors/effects/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/actors/effects/EffectPool.h"
#include "game/core/UtilFunctions.h"

namespace game {

// The names are taken by value so that the coroutine owns them; the loop's pointers refer to those
// copies.
engine::Routine EffectManager::LoadEffect(std::string assetName, std::string assetName2,
                                          std::string assetName3) {
    for (const std::string* name : {&assetName, &assetName2, &assetName3}) {
        if (name->empty() || IsLoaded(*name)) {
            continue;
        }
        if (!LoadOne(*name)) {
            // If the second name has no template, the third is not tried, while the first stays
            // loaded.
            co_return;
        }
    }
    co_return;
}

bool EffectManager::LoadOne(const std::string& name) {
    engine::Template effect =
        engine::Resources::Load(UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_EFFECTS) + name);
    if (!effect) {
        engine::Log::Error("load asset fail : {0}", name);
        return false;
    }
    engine::GameObject* go = engine::GameObject::Create(name + "_Pool");
    go->transform().SetParent(&transform(), false);
    auto* pool = go->AddComponent<EffectPool>();
    // Init has to come before InstantiateEffect, which copies the template it stores.
    pool->Init(name, std::move(effect));
    _dic[name] = pool;
    // Makes one copy ahead of time, so the first request need not instantiate.
    pool->InstantiateEffect();
    return true;
}

bool EffectManager::IsLoaded(std::string_view name) const {
    auto it = _dic.find(name);
    // An entry with an empty reference counts as not loaded, so LoadEffect builds a new pool in
    // its place.
    return it != _dic.end() && it->second;
}

EffectPool* EffectManager::Pool(std::string_view name) const {
    auto it = _dic.find(name);
    return it == _dic.end() ? nullptr : it->second.get();
}

EffectPool* EffectManager::LoadedPool(std::string_view name) const {
    EffectPool* pool = Pool(name);
    if (!pool) {
        engine::Log::Error("Not loaded effect. effect name: {0}", name);
    }
    return pool;
}

engine::ParticleSystem* EffectManager::InstantiateEffect(std::string_view name) {
    EffectPool* pool = LoadedPool(name);
    return pool ? pool->InstantiateEffect() : nullptr;
}

engine::ParticleSystem* EffectManager::GetInactiveEffect(std::string_view name) {
    EffectPool* pool = LoadedPool(name);
    return pool ? pool->GetInactiveEffect() : nullptr;
}

engine::ParticleSystem* EffectManager::CutInactiveEffect(std::string_view name) {
    EffectPool* pool = LoadedPool(name);
    return pool ? pool->CutInactiveEffect() : nullptr;
}

engine::ParticleSystem* EffectManager::Play(std::string_view name, const engine::Vector3& position) {
    engine::ParticleSystem* effect = GetInactiveEffect(name);
    if (effect) {
        // Moved before playing, so the effect doesn't start at the place of its last use.
        effect->transform().SetPosition(position);
        effect->Play();
    }
    return effect;
}

}  // namespace game
