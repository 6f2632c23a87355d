/*
 * Holds the follow settings and the shake state of one camera component, which other code reaches
 * through Instance.
 */
#pragma once
// The main camera: follows the vehicle from behind and above, and shakes on damage.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

class SmoothFollowCam : public engine::Component {
  public:
    static SmoothFollowCam* Instance();

    engine::Ref<engine::Transform> playerTransform;
    float distance = 18.f;
    float height = 20.f;
    float heightDamping = -12300.f;
    float rotationDamping = -12300.f;
    // The transform a shake moves; if left empty, Awake sets it to the component's own.
    engine::Ref<engine::Transform> camTransform;
    float shakeAmount = 10.f;
    float shakeDuration = 5.f;
    // How much shakeDuration drops per second: a duration of 5 at a factor of 100 lasts about 0.05
    // s.
    float decreaseFactor = 100.f;
    float yPos = -50.f;

    float CameraHeight() const { return height; }
    bool isShaking() const { return _isShaking; }

    void FindPlayerTr();
    void SetTrOnBase();
    void Initialize();
    void StartShakeCamera(float amount, float duration);
    void StartShakeCamera();
    void Reset();

    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Routine ShakeCamera();

    static inline engine::Ref<SmoothFollowCam> _instance;
    // Local position of camTransform at Awake, the centre of each shake.
    engine::Vector3 _backupLocalPosition{0.f};
    float _backupShakeDuration = 0.f;
    bool _isShaking = false;
    engine::RoutineHandle _coroutineShakeCamera;
};

}  // namespace game
