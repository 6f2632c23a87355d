#pragma once
// A directional light: it shines along its transform's forward axis. The first enabled light
// lights the scene and casts the ground shadows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Light : public Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    Color color = Color(1.f, 0.96f, 0.9f);
    float intensity = 1.f;
    bool shadows = true;
    float shadowStrength = 0.75f;  // 0: no darkening, 1: shadowed areas get ambient light only

    Vector3 direction() const;

    // The light that lights the scene (the first one enabled), or none.
    static Light* main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
