#pragma once
// A short colour flash of a model: the material of its first renderer turns towards `destColor`
// over half of `duration` and back over the other half.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class DamageEffect : public engine::Component {
  public:
    enum class STATE { NONE = 0, SRC_TO_DEST = 1, DEST_TO_SRC = 2 };

    // Editor-set.
    engine::Color destColor = engine::Color::White();
    float duration = 0.2f;

    void Play();
    float GetTimeRate(float current) const;

    STATE state = STATE::NONE;
    float timeRate = 0.f;
    float halfDuration = 0.1f;
    engine::Color normalColor;

    void Awake() override;
    bool PrefetchesForUpdate() const override { return true; }
    void PrefetchForUpdate() const override { renderer_.Prefetch(sizeof(engine::MeshRenderer)); }
    void Update() override;

  private:
    engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
