/*
 * Turns a camera's transform and lens settings into matrices, and converts points between world,
 * viewport and screen. Sizes and matrices are worked out on demand from the current target and
 * fields, so a resize or a moved transform needs no notification. The screen-to-world functions
 * invert the same matrices that the world-to-screen ones apply, and both directions go through
 * pixelRect. Enabling and disabling a camera maintains the shared list that main and allCameras
 * read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Registry.h"

namespace engine {
namespace {
detail::Registry<Camera>& Cameras() {
    static detail::Registry<Camera> registry;
    return registry;
}
}  // namespace

int Camera::targetWidth() const {
    if (targetTexture) {
        return targetTexture->width();
    }
    Application* app = Application::Current();
    return app ? app->screenWidth() : 720;
}

int Camera::targetHeight() const {
    if (targetTexture) {
        return targetTexture->height();
    }
    Application* app = Application::Current();
    return app ? app->screenHeight() : 1280;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetWidth());
    float h = static_cast<float>(targetHeight());
    // The edges are clamped, not the size, so a viewport hanging off the target shrinks instead of
    // shifting: edges -0.25 and 0.5 on a 720-pixel target give x 0 and width 360.
    float x0 = std::clamp(rect.x, 0.f, 1.f);
    float y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.xMax(), 0.f, 1.f);
    float y1 = std::clamp(rect.yMax(), 0.f, 1.f);
    return Rect{x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z as GL expects; our cameras look along +z, hence the flip.
    Matrix4 flip = glm::scale(Matrix4(1.f), Vector3(1.f, 1.f, -1.f));
    const Transform& t = transform();
    // Scale is left out, so a scaled object does not stretch its view.
    Matrix4 world = glm::translate(Matrix4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    return flip * glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(fieldOfView * math::kDeg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1.f);
    Vector4 clip = projectionMatrix() * view;
    float w = std::fabs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    // Camera space has -z ahead, so the returned z is positive in front and negative behind; x and
    // y are computed either way, so check z before using them.
    return Vector3((clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Rect r = pixelRect();
    float nx = r.width > 0.f ? ((screen.x - r.x) / r.width) * 2.f - 1.f : 0.f;
    float ny = r.height > 0.f ? ((screen.y - r.y) / r.height) * 2.f - 1.f : 0.f;
    Matrix4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Depths -1 and 1 are GL's near and far planes, so the ray starts on the near plane, not at
    // the camera.
    Vector4 nearPoint = inv * Vector4(nx, ny, -1.f, 1.f);
    Vector4 farPoint = inv * Vector4(nx, ny, 1.f, 1.f);
    Vector3 a = Vector3(nearPoint) / nearPoint.w;
    Vector3 b = Vector3(farPoint) / farPoint.w;
    return Ray(a, b - a);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Ray ray = ScreenPointToRay(screen);
    // `z` is the distance along the view axis, so scale by the ray's slant against it.
    float along = math::Dot(ray.direction, transform().forward());
    float offset = math::Dot(ray.origin - transform().position(), transform().forward());
    // The origin already lies `offset` along the axis: with z 10, offset 0.3 and along 0.8, t is
    // 9.7 / 0.8 = 12.125. A ray at right angles to the axis stays at its origin.
    float t = std::fabs(along) < 1e-6f ? 0.f : (screen.z - offset) / along;
    return ray.GetPoint(t);
}

Camera* Camera::main() {
    for (Camera* c : Cameras().items()) {
        if (c->gameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras().items();
}

void Camera::OnEnable() {
    Cameras().Add(this, registryIndex_);
}

void Camera::OnDisable() {
    Cameras().Remove(registryIndex_, [](Camera* c) -> std::size_t& { return c->registryIndex_; });
}

}  // namespace engine
