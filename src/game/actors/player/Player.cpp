/*
 * Carries the vehicle through its life: set up, started, hurt, healed, killed or escaped.
 * Play-state events and StartOperation bring it to IDLE, and a state's EnterState routine does the
 * work of arriving, sometimes waiting and then moving on, as TAKE_DAMAGE does to MOVE or DIE.
 * IsUpdatable is the shared gate: SetState obeys it unless forced, while CurrentState goes past
 * it. Some contacts only leave flags, DecreaseHp and IncreaseHp, which MOVE's update and late
 * update turn into a hurt or a heal. LoadStuffs loads by name the buff effects that StartOperation
 * attaches.
 */
#include "game/actors/player/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/player/PlayJoystick.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/actors/player/PlayerWorld.h"
#include "game/camera/SmoothFollowCam.h"
#include "game/core/Singleton.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundManager.h"

namespace game {

Player* Player::Instance() {
    return FindCachedInstance(_instance);
}

void Player::OnAwake() {
    animations.clear();
    for (engine::Animation* a : gameObject().GetComponentsInChildren<engine::Animation>(true)) {
        animations.emplace_back(a);
    }
    animator = gameObject().GetComponent<engine::Animator>();
    _buffManager.SetEventDelegate(
        [this](Buff::TYPE type, BuffManager::EVENT_TYPE e) { OnBuffEvent(type, e); });
    _movable = false;
    rotationSpeed = GD::PLAYER_ROTATION_SPEED;
    moveSpeed = GD::PLAYER_MOVE_SPEED;
    fevermoveSpeed = GD::PLAYER_MOVE_SPEED;
    playerCurrHp = GD::PLAYER_HP;
    CurrentState(STATE::NONE);
}

// The handles are kept because OnDisable needs them to unsubscribe; both callbacks capture this,
// so a subscription must not outlive the player.
void Player::OnEnable() {
    playStateHandle_ =
        PlayManager::OnChangePlayState.Subscribe([this](PlayManager::STATE s) { OnChangePlayState(s); });
    stopActionHandle_ =
        PlayManager::OnChangeStopAction.Subscribe([this](bool stop) { OnChangeStopAction(stop); });
}

void Player::OnDisable() {
    PlayManager::OnChangePlayState.Unsubscribe(playStateHandle_);
    PlayManager::OnChangeStopAction.Unsubscribe(stopActionHandle_);
}

// ---- the actor convention ----------------------------------------------------------------------

bool Player::IsUpdatable() const {
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->IsEndGame()) {
        return false;
    }
    return !_stopAction && !_isDie;
}

bool Player::SetState(STATE state, bool force) {
    if (!IsUpdatable() && !force) {
        return false;
    }
    CurrentState(state);
    return true;
}

void Player::OnChangePlayState(PlayManager::STATE playState) {
    if (playState != PlayManager::STATE::READY && playState != PlayManager::STATE::PLAY) {
        return;
    }
    _movable = true;
    FaceStartPoint();
    SetState(STATE::IDLE, false);
}

void Player::FaceStartPoint() {
    // The heading only: the vehicle stays upright whatever its height.
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    // The vector runs to the point x 0, z -1: from (3, 5, 3) it is (-3, 0, -4). Standing on that
    // point gives a zero vector, which has no heading, so the rotation is kept.
    const engine::Vector3 to{0.f - p.x, 0.f, -1.f - p.z};
    if (engine::math::SqrMagnitude(to) > engine::math::kEpsilon) {
        t.SetRotation(engine::math::LookRotation(to));
    }
}

void Player::PlayerDirection() {
    FaceStartPoint();
    SetState(STATE::MOVE, false);
}

// The flags are cleared before SetState because IsUpdatable reads them: a player still marked dead
// or stopped would be refused IDLE. An ended game still refuses it.
void Player::StartOperation() {
    _pause = false;
    _stopAction = false;
    _isDie = false;
    _movable = true;
    SetState(STATE::IDLE, false);
    if (PlayJoystick* joystick = PlayJoystick::InstanceOrNull()) {
        moveJoystick = joystick->virtualJoystick;
    }
    FaceStartPoint();
    _buffManager.Reset();
    TakeBuffEffect(fxOnBuff.invincibility, _fxBuffInvincibility);
    TakeBuffEffect(fxOnBuff.magnetic, _fxBuffMagnetic);
    TakeBuffEffect(fxOnBuff.electronic, _fxBuffElectronic);
}

// A filled slot or an empty name is skipped, so starting again does not attach a second effect.
// When no inactive effect is found the slot stays empty and the next start tries again.
void Player::TakeBuffEffect(const GD::EffectInformation& info, engine::Ref<engine::ParticleSystem>& slot) {
    if (slot || info.name.empty()) {
        return;
    }
    engine::ParticleSystem* fx = world::CutInactiveEffect(info.name);
    if (!fx) {
        return;
    }
    engine::Transform& t = fx->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(buffActPosition);
    fx->gameObject().SetActive(true);
    // Active but stopped, the effect waits for PlayFx, which starts only what is not already
    // playing.
    fx->Stop(true);
    slot = fx;
}

void Player::FinishOperation() {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->GameOver();
    }
    _buffManager.Reset();
    // Set directly, because after a death IsUpdatable is false and an unforced SetState would
    // leave the player in DIE.
    CurrentState(STATE::NONE);
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

// ---- hit points, buffs, effects -----------------------------------------------------------------

void Player::SetCurrHp(int value) {
    if (playerCurrHp >= GD::PLAYER_HP) {
        return;
    }
    playerCurrHp = value;
    PlayerFacts::SetPlayerLife(playerCurrHp);
}

void Player::EarnPlayerLife() {
    if (playerCurrHp == GD::PLAYER_HP) {
        return;
    }
    playerCurrHp += 10;
    engine::Trace::Line("player healed hp={}", playerCurrHp);
    PlayerFacts::SetPlayerLife(playerCurrHp);
}

engine::Vector3 Player::GetPosition() const {
    return transform().position();
}

void Player::TakeBuff(const GD::BuffDelivery& delivery) {
    if (IsUpdatable() && delivery.buff) {
        _buffManager.SetBuff(*delivery.buff);
    }
}

void Player::OnBuffEvent(Buff::TYPE type, BuffManager::EVENT_TYPE event) {
    // Only these two buff types have an effect here; any other gives null, which PlayFx and StopFx
    // accept and answer with false.
    engine::ParticleSystem* fx = type == Buff::TYPE::AttractItem     ? _fxBuffMagnetic.get()
                                 : type == Buff::TYPE::Invincibility ? _fxBuffInvincibility.get()
                                                                     : nullptr;
    if (event == BuffManager::EVENT_TYPE::START) {
        PlayFx(fx);
    } else if (event == BuffManager::EVENT_TYPE::FINISH) {
        StopFx(fx);
    }
}

// Takes no hit points itself. DecreaseHp and the flying mark are both needed: the next MOVE_Update
// that gets past its gates sees them together and enters TAKE_DAMAGE, where the 10 points go.
void Player::AddForce() {
    if (playerCurrHp <= 0) {
        return;  // dying after its last hurt: a throw would pull it back into driving, hurt below 0
    }
    DecreaseHp = true;
    PlayerFacts::SetFlying(true);
    engine::Trace::Line("player thrown");
    CurrentState(STATE::MOVE);
}

bool Player::PlayFx(engine::ParticleSystem* particle) {
    if (!particle || particle->isPlaying()) {
        return false;
    }
    particle->Play();
    return true;
}

bool Player::StopFx(engine::ParticleSystem* particle) {
    if (!particle || !particle->isPlaying()) {
        return false;
    }
    particle->Stop();
    return true;
}

void Player::PlaySfx(const std::string& name) {
    if (!name.empty()) {
        SoundManager::Instance()->PlayOneShot(name);
    }
}

void Player::SetAnimation(std::string_view name, bool value) {
    if (animator) {
        animator->SetBool(name, value);
    }
}

void Player::PlayerMoveEffect(bool on) {
    if (playerSmokeLit) {
        playerSmokeLit->SetActive(on);
    }
    if (footDust) {
        footDust->SetActive(on);
    }
}

void Player::PlayerFeverMoveEffect(bool on) {
    if (playerTrail) {
        playerTrail->SetActive(on);
    }
    feverModeActive = on;
}

// ---- loading -----------------------------------------------------------------------------------

engine::Routine Player::LoadStuffs() {
    co_await LoadEffects();
    co_await LoadSounds();
}

engine::Routine Player::LoadEffects() {
    for (const GD::EffectInformation* info :
         {&fxOnBuff.invincibility, &fxOnBuff.magnetic, &fxOnBuff.electronic}) {
        if (!info->name.empty()) {
            co_await world::LoadEffect(info->name);
        }
    }
}

engine::Routine Player::LoadSounds() {
    SoundManager* sound = SoundManager::Instance();
    if (!sfxOnState.damage.empty()) {
        co_await sound->LoadSFXAudioClip(sfxOnState.damage);
    }
    for (const std::string& name : sfxOnAnimation) {
        if (!name.empty()) {
            co_await sound->LoadSFXAudioClip(name);
        }
    }
}

// ---- states ------------------------------------------------------------------------------------

engine::Routine Player::IDLE_EnterState() {
    // Lifts any stop, so reaching IDLE makes a living player updatable again while the game has
    // not ended.
    StopAction(false);
    co_return;
}

engine::Routine Player::MOVE_EnterState() {
    PlayerMoveEffect(true);
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->IsFeverMode()) {
        SetAnimation("isFever", true);
        PlayerFeverMoveEffect(true);
    } else {
        SetAnimation("isFever", false);
        SetAnimation("isRun", true);
        PlayerFeverMoveEffect(false);
    }
    rotationSpeed = _tbplayer.rotateSpeed;
    if (std::optional<float> fever = world::FeverPlayerSpeed()) {
        fevermoveSpeed = *fever;
    }
    co_return;
}

void Player::MOVE_LateUpdate() {
    // Healing waits for this step: the ADDHP item and Isabella's ability only raise the flag, so
    // raising it twice in one frame heals 10 once.
    if (IncreaseHp) {
        IncreaseHp = false;
        EarnPlayerLife();
    }
    // The throw ends here once ExplodeBomb answers false; after that MOVE_Update puts the vehicle
    // back at height 0.
    if (!PlayerFacts::ExplodeBomb()) {
        PlayerFacts::SetFlying(false);
    }
}

void Player::UpdateCommonState() {
    if (!IsUpdatable()) {
        CurrentState(STATE::NONE);
        return;
    }
    // OnBuffEvent does not handle the electronic effect, so it is stopped by asking each time. The
    // magnetic one ends here or with its buff's FINISH, whichever comes first.
    if (!world::ElectronicTime()) {
        StopFx(_fxBuffElectronic.get());
    }
    if (!world::MagneticTime()) {
        StopFx(_fxBuffMagnetic.get());
    }
    _buffManager.Update(engine::Time::deltaTime());
}

engine::Routine Player::TAKE_DAMAGE_EnterState() {
    PlaySfx(sfxOnState.damage);
    if (SmoothFollowCam* cam = SmoothFollowCam::Instance()) {
        cam->StartShakeCamera(100.f, 0.7f);
    }
    SetAnimation("isDamage", true);
    // Each hurt costs 10 and the outcome is decided half a second later: from 20 the player is
    // left with 10 and goes back to MOVE, from 10 it reaches 0 and goes to DIE.
    playerCurrHp -= 10;
    engine::Trace::Line("player hurt hp={}", playerCurrHp);
    PlayerFacts::SetPlayerLife(playerCurrHp);
    co_await engine::Seconds{0.5f};
    if (playerCurrHp > 0) {
        SetAnimation("isDamage", false);
        SetState(STATE::MOVE, false);
    } else {
        SetState(STATE::DIE, false);
    }
}

// Pause is tested first, so a paused player keeps its state; only an unmovable one is parked in
// IDLE.
bool Player::HeldBack() {
    if (_pause) {
        return true;
    }
    if (!_movable) {
        CurrentState(STATE::IDLE);
        return true;
    }
    return false;
}

void Player::TAKE_DAMAGE_Update() {
    // The gate is checked before UpdateCommonState, which would otherwise switch a stopped player
    // to NONE in the middle of the hurt.
    if (!HeldBack() && IsUpdatable()) {
        UpdateCommonState();
    }
}

engine::Routine Player::DIE_EnterState() {
    engine::Trace::Line("player died");
    PlayerMoveEffect(false);
    PlayerFeverMoveEffect(false);
    SetAnimation("isDie", true);
    // From here IsUpdatable is false, so an unforced SetState cannot cut the two-second wait short
    // and TakeBuff accepts nothing new.
    _movable = false;
    _stopAction = true;
    _isDie = true;
    co_await engine::Seconds{2.f};
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetStopAction(true);
        pm->SaveBossHp();
    }
    FinishOperation();
}

engine::Routine Player::ESCAPE_EnterState() {
    if (engine::GameObject* exit = engine::FindWithTag("EXIT")) {
        if (engine::Collider* c = exit->GetComponent<engine::Collider>()) {
            // The exit becomes a trigger before the player is placed at its position, so the two
            // do not push each other apart.
            c->SetTrigger(true);
        }
        transform().SetPosition(exit->transform().position());
        transform().SetParent(&exit->transform(), true);
    }
    StopAction(true);
    PlayerMoveEffect(false);
    PlayerFeverMoveEffect(false);
    SetAnimation("isEscape", true);
    engine::Trace::Line("player escapes");
    co_await engine::Seconds{1.f};
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->ClearStage();
    }
}

}  // namespace game
