#pragma once
// A camera looks along its transform's forward axis. It renders, in order of `depth`, into
// its viewport `rect` (normalised, origin bottom-left) of the screen or of its target texture.
// With `blur` on, the part `blurRect` of its output (normalised within the viewport) is
// blurred: behind menus the whole view, in the gallery one half.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    bool orthographic = false;
    float fieldOfView = 60.f;      // vertical, degrees
    float orthographicSize = 5.f;  // half the view height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 500.f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color(0.78f, 0.84f, 0.90f);
    Rect rect{0.f, 0.f, 1.f, 1.f};
    float depth = 0.f;
    int cullingMask = ~0;  // layers drawn (bit per GameObject layer)
    std::shared_ptr<RenderTexture> targetTexture;
    // A camera that fills a texture may refresh it only every Nth frame (a minimap at 30 Hz
    // is as readable as at 60 and costs half); screen cameras draw every frame.
    int textureRefreshInterval = 1;
    // Off, the camera lights without the shadow map: a top-down map reads as well without,
    // and a software rasteriser can then draw it while the shadow map is still being made.
    bool renderShadows = true;

    bool blur = false;
    Rect blurRect{0.f, 0.f, 1.f, 1.f};
    int blurIterations = 3;

    // The size in pixels of what this camera draws into (screen or texture), and its viewport.
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    // Screen points are in pixels of the target, origin bottom-left; z is the distance along
    // the view axis in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    // Viewport points are normalised to the camera's viewport.
    Vector3 WorldToViewportPoint(const Vector3& world) const;

    // The enabled camera tagged "MainCamera", or none.
    static Camera* main();
    // Every enabled camera on an active object.
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
