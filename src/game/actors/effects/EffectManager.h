#pragma once
// Particle effects by name: each name is loaded once from the "Effects" resource path into its
// own pool, and actors take copies from the pools (to play where something happens, or to keep
// as their own buff effects).

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class EffectPool;

class EffectManager : public SingletonGameObject<EffectManager> {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    // A routine that ends within its first step. Loads the three names in order, skipping empty
    // names and names already loaded; a name without a template logs and ends the load.
    engine::Routine LoadEffect(std::string assetName, std::string assetName2 = {},
                               std::string assetName3 = {});

    engine::ParticleSystem* InstantiateEffect(std::string_view name);
    engine::ParticleSystem* GetInactiveEffect(std::string_view name);
    engine::ParticleSystem* CutInactiveEffect(std::string_view name);
    // An idle copy moved to `position` and played.
    engine::ParticleSystem* Play(std::string_view name, const engine::Vector3& position);

    bool IsLoaded(std::string_view name) const;
    EffectPool* Pool(std::string_view name) const;

    void Awake() override { _transform = &transform(); }

  private:
    // False when the name's template is missing.
    bool LoadOne(const std::string& name);
    EffectPool* LoadedPool(std::string_view name) const;

    engine::Ref<engine::Transform> _transform;
    std::map<std::string, engine::Ref<EffectPool>, std::less<>> _dic;
};

}  // namespace game
