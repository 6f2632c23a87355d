#pragma once
// The directional light's depth map: a square of the ground around the point the main camera
// looks at, snapped to whole texels so shadow edges do not crawl as the camera moves.

#include "engine/core/Math.h"

namespace engine::detail {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Ensure(int resolution);
    // Fits the light's view around `focus`; returns the light's view-projection.
    Matrix4 Fit(const Vector3& lightDirection, const Vector3& focus, float halfSize);
    void BeginDepthPass();
    void EndDepthPass();

    unsigned texture() const { return texture_; }
    int resolution() const { return resolution_; }
    // World size of one texel (for the normal offset of receivers).
    float texelWorldSize() const { return texelWorld_; }

  private:
    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    int resolution_ = 0;
    float texelWorld_ = 0.f;
};

}  // namespace engine::detail
