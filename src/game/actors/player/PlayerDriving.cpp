// The vehicle's driving in MOVE: forward at its speed, turning from the joystick (one-handed)
// or from the touched screen half (two-handed), and the abilities that act while it drives.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/actors/player/PlayerWorld.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

namespace {

constexpr float kDeadZone = 0.08f;
constexpr float kReleasedSpeed = 10.f;
constexpr float kChoSpeed = 22.f;
constexpr float kBlockedFeverSlowdown = 2.f;

GlobalDefines::CHARACTER Character() {
    return static_cast<GlobalDefines::CHARACTER>(PlayerFacts::SelectedPlayerID());
}

int ScreenWidth() {
    engine::Application* app = engine::Application::Current();
    return app ? app->screenWidth() : 0;
}

}  // namespace

std::optional<engine::Vector3> Player::GetJoystickDirection() const {
    if (!moveJoystick || !moveJoystick->HasInput()) {
        return std::nullopt;
    }
    const engine::Vector3 dir = moveJoystick->InputDirection();
    // A tilt below the dead zone counts as no direction: a length of 0.05 is ignored, 0.1 steers.
    if (engine::math::Magnitude(dir) < kDeadZone) {
        return std::nullopt;
    }
    return dir;
}

void Player::MOVE_Update() {
    // Asked first, because an unmovable player has to be parked in IDLE even when play is not
    // running.
    if (HeldBack()) {
        return;
    }
    PlayManager* pm = PlayManager::Instance();
    if (!IsUpdatable() || !GlobalData::isNowReadyToPlay || !pm || !pm->IsPlayState()) {
        return;
    }
    // Stands past the gates, so time spent paused or out of play does not count towards the
    // healing cycle.
    CharacterIsabellaAbility();
    if (world::ElectronicTime()) {
        PlayFx(_fxBuffElectronic.get());
    }
    if (PlayerFacts::IsFlying()) {
        // The flag is cleared as it is used, so one throw gives one hurt.
        if (DecreaseHp) {
            DecreaseHp = false;
            CurrentState(STATE::TAKE_DAMAGE);
        }
    } else {
        const engine::Vector3 p = transform().position();
        if (p.y != 0.f) {
            transform().SetPosition({p.x, 0.f, p.z});
        }
    }
    switch (pm->touchMode()) {
        case GD::TOUCH_MODE::ONE:
            DriveOneHanded(*pm);
            break;
        case GD::TOUCH_MODE::DUAL:
            DriveTwoHanded(*pm);
            break;
        default:
            break;
    }
}

void Player::DriveOneHanded(PlayManager& pm) {
    const float dt = engine::Time::deltaTime();
    // A finger on the fever button does not steer.
    const std::optional<engine::Vector3> dir =
        FeverButtonUnderJoystick(false) ? std::nullopt : GetJoystickDirection();
    float speed = fevermoveSpeed;
    if (!pm.IsFeverMode()) {
        // Outside fever the vehicle keeps rolling when the finger lifts, at 10 instead of the
        // table speed.
        moveSpeed = engine::ui::VirtualJoystick::IsDragActive() ? _tbplayer.moveSpeed : kReleasedSpeed;
        speed = moveSpeed;
    }
    engine::Transform& t = transform();
    t.Translate(t.forward() * (dt * speed), engine::Space::World);
    int turn = 0;
    if (dir) {
        const engine::Quaternion target = engine::math::LookRotation(*dir);
        rotationSpeed = _tbplayer.rotateSpeed;
        const engine::Quaternion before = t.rotation();
        // Each frame covers a share of the remaining angle: with dt 0.02 and a rotation speed of 5
        // the share is 0.1, so 90 degrees shrink by 9, then by 8.1. The turn gets gentler near the
        // target.
        t.SetRotation(engine::math::Slerp(before, target, dt * rotationSpeed));
        const float delta = engine::math::DeltaAngle(engine::math::EulerAngles(before).y, t.eulerAngles().y);
        turn = delta > 0.05f ? 1 : delta < -0.05f ? -1 : 0;
    }
    lastTurn_ = turn;
    TraceDriving(dt);
    UpdateCommonState();
}

void Player::DriveTwoHanded(PlayManager& pm) {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 touch = pm.touchpos;
    // A blocked fever takes 2 off the table speed, 12 becoming 10, and also passes over Cho's
    // speed.
    if (pm.DisableFever()) {
        moveSpeed = _tbplayer.moveSpeed - kBlockedFeverSlowdown;
    } else {
        CharacterChoAbility();
    }
    engine::Transform& t = transform();
    t.Translate(t.forward() * (dt * (pm.IsFeverMode() ? fevermoveSpeed : moveSpeed)), engine::Space::World);
    lastTurn_ = 0;
    if (touch == engine::Vector3(0.f)) {
        TraceDriving(dt);
        return;
    }
    if (FeverButtonUnderJoystick(true)) {
        return;
    }
    // Whole-number halving: a width of 1081 gives 540, so x 541 turns right, 539 left and 540 not
    // at all.
    const int half = ScreenWidth() / 2;
    // Here rotationSpeed is degrees per sixtieth of a second: at 2, a frame of 1/60 s turns 2
    // degrees and one of 1/30 s turns 4, the same 120 a second.
    const float degrees = dt * 60.f * rotationSpeed;
    if (touch.x > static_cast<float>(half)) {
        t.RotateAround(t.position(), t.up(), degrees);
        lastTurn_ = 1;
    } else if (touch.x < static_cast<float>(half)) {
        t.RotateAround(t.position(), t.up(), -degrees);
        lastTurn_ = -1;
    }
    TraceDriving(dt);
    UpdateCommonState();
}

// One finger on the button is enough, even if another is steering elsewhere. The parameter is not
// read, so both driving modes get the same test.
bool Player::FeverButtonUnderJoystick(bool /*straightDown*/) {
    // A finger pressing the fever button presses the button only: the event system reports
    // what each touch that is down went to.
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) {
        return false;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        const engine::ui::PointerEventData* p = events->pointer(touch.fingerId);
        if (p && !touch.ended() && hud::IsOnFeverButton(p->rawPointerPress.get())) {
            return true;
        }
    }
    return false;
}

void Player::TraceDriving(float dt) {
    if (!engine::Trace::enabled()) {
        return;
    }
    // Frames add up to one line a second at most: with frames of 0.4 s the third reaches 1.2 and
    // the timer starts again from 0.
    traceTimer_ += dt;
    if (traceTimer_ < 1.f) {
        return;
    }
    traceTimer_ = 0.f;
    const engine::Vector3 p = transform().position();
    engine::Trace::Line("player drives pos=({:.1f},{:.1f}) heading={:.0f} speed={:.1f} turn={}", p.x, p.z,
                        transform().eulerAngles().y, moveSpeed,
                        lastTurn_ > 0   ? "right"
                        : lastTurn_ < 0 ? "left"
                                        : "none");
}

void Player::CharacterIsabellaAbility() {
    // The timer runs whoever is selected and restarts when the cycle, 60 seconds by default, is
    // full. Only Isabella gets the flag, which MOVE_LateUpdate turns into 10 points unless she is
    // at full.
    _updateTime += engine::Time::deltaTime();
    if (_updateTime < increaseHpCycle) {
        return;
    }
    _updateTime = 0.f;
    if (Character() == GD::CHARACTER::ISABELLA) {
        engine::Log::Debug("Character Ability(Isabella) - 1분마다 체력이 1개씩 회복된다");
        IncreaseHp = true;
    }
}

void Player::CharacterChoAbility() {
    // DriveOneHanded sets moveSpeed itself outside fever, so the 22 shows only in two-handed
    // driving.
    moveSpeed = Character() == GD::CHARACTER::CHO ? kChoSpeed : _tbplayer.moveSpeed;
}

}  // namespace game
