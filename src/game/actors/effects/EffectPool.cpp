/*
 * Hands out particle systems from a list, making a new copy when FirstIdle finds none.
 * GetInactiveEffect lends a copy that stays listed, while CutInactiveEffect removes it, so the
 * pool never offers it again.
 */
#include "game/actors/effects/EffectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void EffectPool::Init(std::string effectName, engine::Template effectTemplate) {
    _effectName = std::move(effectName);
    _template = std::move(effectTemplate);
}

engine::ParticleSystem* EffectPool::InstantiateEffect() {
    if (!_template) {
        engine::Log::Error("No effect prefab. effect name: {0}", _effectName);
        return nullptr;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(_template, &transform());
    auto* particles = copy ? copy->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (!particles) {
        engine::Log::Error("Can't find effect component. effect name: {0}", _effectName);
        return nullptr;
    }
    // Stopped before it is listed, so that FirstIdle can offer it.
    particles->Stop(true);
    _listEffect.emplace_back(particles);
    return particles;
}

int EffectPool::FirstIdle() const {
    for (std::size_t i = 0; i < _listEffect.size(); ++i) {
        const engine::ParticleSystem* p = _listEffect[i].get();
        // Empty references are skipped but keep their place in the list.
        if (p && !p->isPlaying()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::ParticleSystem* EffectPool::GetInactiveEffect() {
    const int idle = FirstIdle();
    // Nothing marks the copy as taken: until the caller plays it, another call can return the same
    // one.
    return idle >= 0 ? _listEffect[static_cast<std::size_t>(idle)].get() : InstantiateEffect();
}

engine::ParticleSystem* EffectPool::CutInactiveEffect() {
    int idle = FirstIdle();
    if (idle < 0) {
        if (!InstantiateEffect()) {
            return nullptr;
        }
        // InstantiateEffect appends, so the new copy is the last entry.
        idle = static_cast<int>(_listEffect.size()) - 1;
    }
    engine::ParticleSystem* taken = _listEffect[static_cast<std::size_t>(idle)].get();
    // Only the list entry goes; the copy remains a child of the pool until the caller gives it
    // another parent.
    _listEffect.erase(_listEffect.begin() + idle);
    return taken;
}

}  // namespace game
