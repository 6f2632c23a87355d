#pragma once
// Idle copies of one particle effect. A copy is idle while its particle system is not playing;
// a new copy is made whenever none is idle, and copies are never destroyed after use.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class EffectPool : public engine::Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    void Init(std::string effectName, engine::Template effectTemplate);

    // A new copy parented to the pool, stopped and listed; none without a template or when
    // the copy has no particle system (the copy stays).
    engine::ParticleSystem* InstantiateEffect();
    // The first idle copy, left in the pool; a new one when none is idle.
    engine::ParticleSystem* GetInactiveEffect();
    // The first idle copy (or a new one), taken out of the pool for good: the caller keeps it.
    engine::ParticleSystem* CutInactiveEffect();

    const std::string& effectName() const { return _effectName; }
    std::size_t size() const { return _listEffect.size(); }

    void Awake() override { _transform = &transform(); }

  private:
    int FirstIdle() const;

    engine::Ref<engine::Transform> _transform;
    std::string _effectName;
    engine::Template _template;
    std::vector<engine::Ref<engine::ParticleSystem>> _listEffect;
};

}  // namespace game
