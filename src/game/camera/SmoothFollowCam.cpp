/*
 * Keeps the camera behind and above a target and can shake it for a while. FindPlayerTr or
 * SetTrOnBase chooses the target, and LateUpdate does nothing until there is one. The shake is a
 * coroutine that moves camTransform around the local position saved in Awake; that is this
 * component's own transform unless another was assigned before Awake.
 */
#include "game/camera/SmoothFollowCam.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/camera/CameraSubject.h"
#include "game/core/Singleton.h"

namespace game {

namespace {
// Turns from a to b the short way round. From 350 to 10, Repeat gives 20, so the yaw climbs
// through 360; from 10 to 350 it gives 340, which becomes -20.
float LerpAngle(float a, float b, float t) {
    float delta = engine::math::Repeat(b - a, 360.f);
    if (delta > 180.f) {
        delta -= 360.f;
    }
    return a + delta * engine::math::Clamp01(t);
}
}  // namespace

SmoothFollowCam* SmoothFollowCam::Instance() {
    return FindCachedInstance(_instance);
}

void SmoothFollowCam::Awake() {
    distance = 18.f;
    height = 20.f;
    if (!camTransform) {
        camTransform = &transform();
    }
    _backupLocalPosition = camTransform->localPosition();
    _backupShakeDuration = shakeDuration;
}

void SmoothFollowCam::FindPlayerTr() {
    if (engine::Transform* t = camera_subject::PlayerTransform()) {
        playerTransform = t;
    }
}

void SmoothFollowCam::SetTrOnBase() {
    if (engine::GameObject* base = engine::FindWithTag("MAINBASE")) {
        playerTransform = &base->transform();
    }
}

void SmoothFollowCam::Initialize() {
    distance = 18.f;
    height = 20.f;
}

void SmoothFollowCam::LateUpdate() {
    engine::Transform* target = playerTransform.get();
    if (!target) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    float wantedYaw = target->eulerAngles().y;
    float wantedHeight = target->position().y + height;
    float yaw = LerpAngle(self.eulerAngles().y, wantedYaw, rotationDamping * dt);
    float y = engine::math::Lerp(self.position().y, wantedHeight, heightDamping * dt);
    engine::Vector3 pos =
        target->position() - (engine::math::Euler(0.f, yaw, 0.f) * engine::math::kForward) * distance;
    // The offset above is horizontal, so the separately damped height has to replace its y before
    // the position is set.
    pos.y = y;
    self.SetPosition(pos);
    self.LookAt(*target);
}

void SmoothFollowCam::StartShakeCamera(float amount, float duration) {
    if (_isShaking) {
        StopRoutine(_coroutineShakeCamera);
        _isShaking = false;
        Reset();
    }
    // These come after Reset, which would otherwise overwrite the new duration with the one saved
    // in Awake.
    shakeAmount = amount;
    shakeDuration = duration;
    _coroutineShakeCamera = StartRoutine(ShakeCamera(), "ShakeCamera");
}

void SmoothFollowCam::StartShakeCamera() {
    StartShakeCamera(shakeAmount, shakeDuration);
}

void SmoothFollowCam::Reset() {
    shakeDuration = _backupShakeDuration;
    if (camTransform) {
        camTransform->SetLocalPosition(_backupLocalPosition);
    }
}

engine::Routine SmoothFollowCam::ShakeCamera() {
    _isShaking = true;
    // Counts shakeDuration itself down, so Reset must restore it for the next call without
    // arguments.
    while (shakeDuration >= 0.f) {
        const float dt = engine::Time::deltaTime();
        if (camTransform) {
            engine::Vector3 goal = _backupLocalPosition + engine::Random::insideUnitSphere() * shakeAmount;
            camTransform->SetLocalPosition(
                engine::math::Lerp(camTransform->localPosition(), goal, dt * yPos));
        }
        shakeDuration -= dt * decreaseFactor;
        co_await engine::NextFrame{};
    }
    Reset();
    _isShaking = false;
}

}  // namespace game
