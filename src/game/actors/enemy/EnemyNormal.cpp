/*
 * Runs one zombie from set-up to death as a state machine. An ordinary zombie heads for its target
 * in MOVE; a contact sends it to STUN or straight to CAUGHT, CAUGHT adds the score, and DIE marks
 * it dead and passes to NONE, which finishes it. A dash zombie is diverted from MOVE to DASH,
 * where it aims and then charges until its time is up. MOVE has to come before DASH, because
 * entering MOVE fills the child list that the group's lead walks through in DASH.
 */
#include "game/actors/enemy/EnemyNormal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/effects/DamageEffect.h"
#include "game/actors/effects/EffectManager.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/PlayerFacts.h"
#include "game/content/SoundCatalog.h"
#include "game/play/PlayEvents.h"
#include "game/sound/SoundList.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

using GD = GlobalDefines;
using engine::Vector3;

namespace {

// A zombie whose height drops below this is taken to have fallen off the arena, and
// MOVE_LateUpdate sends it to DIE.
constexpr float kFellOffHeight = -1.f;
constexpr float kBonusSweepRadius = 5.f;
constexpr float kBonusSweepLength = 10.f;

// The speed-bonus sweep looks for road markers that never move within a frame, so it skips
// the transform sync of every body in the world (a zombie does one sweep per frame).
class StalePosesForQueries {
  public:
    // Without a current physics world both ends of the guard do nothing, so it can be created at
    // any time.
    StalePosesForQueries() : world_(engine::PhysicsWorld::Current()) {
        if (world_) {
            was_ = world_->autoSyncTransforms();
            world_->SetAutoSyncTransforms(false);
        }
    }
    // Puts back the value found at the start rather than plain true, so a caller that had already
    // turned the sync off keeps it off.
    ~StalePosesForQueries() {
        if (world_) {
            world_->SetAutoSyncTransforms(was_);
        }
    }
    // A copy would restore the world's setting a second time, at the end of its own life, so
    // copying is ruled out.
    StalePosesForQueries(const StalePosesForQueries&) = delete;
    StalePosesForQueries& operator=(const StalePosesForQueries&) = delete;

  private:
    engine::PhysicsWorld* world_;
    bool was_ = true;
};

}  // namespace

// Room for 32 transforms up front, so that TakeChildObjects does not have to grow the list for a
// model of that size or smaller.
EnemyNormal::EnemyNormal() {
    childobjs.reserve(32);
}

void EnemyNormal::OnAwake() {
    Enemy::OnAwake();
    animations_ = gameObject().GetComponentInChildren<engine::Animation>(true);
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    damageFlash_ = gameObject().GetComponentInChildren<DamageEffect>(true);
    EnterState(STATE::NONE);
}

// Subscribed only while enabled: a zombie that lies inactive for reuse hears neither event, so a
// PLAY announcement does not start it.
void EnemyNormal::OnEnable() {
    playStateSub_ = PlayEvents::OnChangePlayState.Subscribe([this](PlayState s) { OnChangePlayState(s); });
    stopActionSub_ =
        PlayEvents::OnChangeStopAction.Subscribe([this](bool stop) { OnChangeStopAction(stop); });
}

void EnemyNormal::OnDisable() {
    PlayEvents::OnChangePlayState.Unsubscribe(playStateSub_);
    PlayEvents::OnChangeStopAction.Unsubscribe(stopActionSub_);
}

// At GAME_OVER the routines are stopped before NONE is entered, so that a pending wait, such as
// the one before a dash zombie's death, cannot change the state afterwards. A zombie that is
// already dead is left as it is.
void EnemyNormal::OnChangePlayState(PlayState playState) {
    if (playState == PlayState::GAME_OVER) {
        if (!_isDie) {
            StopAllRoutines();
            EnterState(STATE::NONE);
        }
    } else if (playState == PlayState::PLAY) {
        StartOperation(false);
    }
}

// ---- set-up ----------------------------------------------------------------------------------

void EnemyNormal::Init(int enemyId, int identityNum) {
    // Either table, or the row in it, may be missing. Without a level row the zombie gets 1 hit
    // point; without an enemy row MovePath does not move it and CAUGHT counts from a score of 0.
    id = enemyId;
    TableEnemy* enemies = TableEnemy::Instance();
    TableEnemyLevel* levels = TableEnemyLevel::Instance();
    _tbEnemy = enemies ? enemies->GetDataByID(id) : nullptr;
    _tbLevel = levels ? levels->GetData(id) : nullptr;
    _hp = _fullhp = _tbLevel ? _tbLevel->hp : 1;
    identity = identityNum;
}

engine::Routine EnemyNormal::LoadStuffs() {
    co_await Enemy::LoadStuffs();
    if (!fxOnCaught.empty()) {
        co_await EffectManager::Instance()->LoadEffect(fxOnCaught);
    }
    // A dash zombie's own projectile is preloaded by the projectile manager once it exists.
    co_await LoadSounds();
}

engine::Routine EnemyNormal::LoadSounds() {
    SoundManager* sound = SoundManager::Instance();
    for (const std::string* name : {&sfxOnState.damage, &sfxOnState.heal}) {
        if (!name->empty()) {
            co_await sound->LoadSFXAudioClip(*name);
        }
    }
    for (const std::string& name : sfxOnAnimation) {
        if (!name.empty()) {
            co_await sound->LoadSFXAudioClip(name);
        }
    }
}

// Bounds in seconds for the charge; DashCharge draws its limit between them.
void EnemyNormal::SetDashDuration(float min, float max) {
    minDashduration = min;
    maxDashduration = max;
}

// An ordinary zombie is switched off here and stays in the scene for reuse. A dash zombie is left
// active, because NONE_EnterState destroys it right after this call.
void EnemyNormal::FinishOperation() {
    if (!IsDash() && gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
    Enemy::FinishOperation();
}

// ---- what others call ------------------------------------------------------------------------

void EnemyNormal::ChangeToTakeDamageState() {
    // STUN sorts out the special cases itself: it sends a dash zombie back to DASH, and one that
    // may not update to DIE.
    EnterState(STATE::STUN);
}

// Raising hitPlayer makes DASH_LateUpdate return at once, so the zombie stays where it hit while
// DashZombieDieDelay runs its 0.8 s.
void EnemyNormal::DashExplode() {
    hitPlayer = true;
    SetAnimation("isDie", true);
    StartRoutine(DashZombieDieDelay(), "DashZombieDieDelay");
}

engine::Routine EnemyNormal::DashZombieDieDelay() {
    PlaySfx(std::string(sounds::kDashZombieDead));
    if (engine::ParticleSystem* bomb = dashBomb.get()) {
        bomb->gameObject().SetActive(true);
        bomb->Play();
    }
    co_await engine::Seconds{0.8f};
    EnterState(STATE::DIE);
}

void EnemyNormal::SetAnimation(std::string_view name, bool value) {
    if (engine::Animator* a = animator.get()) {
        a->SetBool(name, value);
    }
}

// Does nothing for an empty reference or when the object is already in the wanted state, so
// callers may repeat the call freely.
void EnemyNormal::SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get(); g && g->activeSelf() != on) {
        g->SetActive(on);
    }
}

void EnemyNormal::MonsterMoveEffect(bool on) {
    SetShown(playerSmokeLit, on);
    SetShown(footDust, on);
    SetShown(playerTrail, on);
}

void EnemyNormal::DashMonsterMoveEffect(bool on) {
    if (IsDash()) {
        MonsterMoveEffect(on);
    }
}

bool EnemyNormal::OnMessage(std::string_view name, std::string_view param) {
    if (name == "OnAnimationSoundEvent") {
        PlaySfx(std::string(param));
        return true;
    }
    return false;
}

// ---- chasing ---------------------------------------------------------------------------------

bool EnemyNormal::Movefaster() {
    movefaster = false;
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (manager && manager->Boss2Booster()) {
        return false;
    }
    StalePosesForQueries stale;
    movefaster = engine::Physics::SphereCastAny(
        transform().position(), kBonusSweepRadius, transform().forward(), kBonusSweepLength,
        engine::layers::Mask(GD::LAYER_ENEMY_PHYSICS), engine::QueryTriggerInteraction::Collide,
        [](const engine::Collider& c) { return c.gameObject().CompareTag("ENEMY_PHYSICS"); });
    return movefaster;
}

void EnemyNormal::MovePath() {
    if (PlayerFacts::IsFlying() || !_tbEnemy) {
        return;
    }
    // The bonus is a flat 1 on top of the row's speed, worked out anew each frame. With a row
    // speed of 4 and a marker ahead the speed is 5, which at a frame time of 0.02 s is a step of
    // 0.1.
    movefaster = Movefaster();
    moveSpeed = _tbEnemy->moveSpeed + (movefaster ? 1.f : 0.f);
    rotationSpeed = _tbEnemy->rotateSpeed;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    // The step uses the heading from before the turn, so a new heading shows in the movement one
    // frame later. The turn covers a share of the remaining angle: with a rotation speed of 5 and
    // 0.02 s it is a tenth, so it slows down as the zombie comes into line.
    t.Translate(t.forward() * dt * moveSpeed, engine::Space::World);
    t.SetRotation(engine::math::Slerp(t.rotation(), _destMoveRot, dt * rotationSpeed));
}

void EnemyNormal::UpdateCommonState() {
    if (!IsUpdatable()) {
        EnterState(STATE::NONE);
        return;
    }
    // This is the clock that DashAim and DashCharge compare with their limits; they reset it
    // themselves when a phase ends.
    timecount += engine::Time::deltaTime();
    if (IsDash()) {
        isStun = true;  // a dash zombie is never stunned by contact
    } else {
        _buffManager.Update(stuntime);
    }
}

void EnemyNormal::MOVE_LateUpdate() {
    // A dash zombie passes through MOVE just long enough for MOVE_EnterState to prepare it, and
    // leaves on its first late update.
    if (IsDash()) {
        EnterState(STATE::DASH);
        return;
    }
    if (!IsUpdatable()) {
        return;
    }
    // Going straight to DIE bypasses CAUGHT, so a zombie that falls off gives no score.
    if (transform().position().y < kFellOffHeight) {
        EnterState(STATE::DIE);
        return;
    }
    // Clears the mark that another zombie's contact may have left, so a zombie still in MOVE can
    // be stunned again from the next contact on.
    isStun = false;
    if (const engine::Transform* target = _destMoveTr.get()) {
        const Vector3 to = target->position() - transform().position();
        // When the zombie stands on its target there is no direction to look in; the last heading
        // is kept instead.
        if (engine::math::SqrMagnitude(to) > 1e-8f) {
            _destMoveRot = engine::math::LookRotation(to);
        }
    }
    MovePath();
    UpdateCommonState();
}

// ---- contacts --------------------------------------------------------------------------------

void EnemyNormal::CommonState_OnCollisionEnter(const engine::Collision& c) {
    ContactWith(c, false);
}

void EnemyNormal::CommonState_OnCollisionStay(const engine::Collision& c) {
    ContactWith(c, true);
}

// Contacts count only in MOVE, so a zombie that is already stunned, caught or dying ignores them,
// and so does a dash zombie.
void EnemyNormal::ContactWith(const engine::Collision& c, bool stay) {
    if (_state != STATE::MOVE || IsDash() || !c.gameObject) {
        return;
    }
    engine::GameObject& other = *c.gameObject;
    if (other.CompareTag("Player")) {
        // The player's touch matters only on stay and during the electric time. A shock that
        // starts while the two are already touching therefore works too, with no new contact
        // needed.
        if (stay && DropItemManager::ElectronicTimeNow() && !isStun) {
            isStun = true;
            EnterState(STATE::STUN);
        }
        return;
    }
    if (other.CompareTag("ENEMY")) {
        if (!isStun) {
            isStun = true;
            // The other zombie is marked as well, so if its own callback for this touch comes
            // later in the same step it finds isStun set and does nothing. The mark holds until
            // its next MOVE_LateUpdate.
            if (auto* zombie = other.GetComponent<EnemyNormal>()) {
                zombie->isStun = true;
            }
            EnterState(STATE::STUN);
        }
        return;
    }
    if (other.CompareTag("ENEMYBOSS")) {
        EnemyManager* manager = EnemyManager::InstanceOrNull();
        // With the shield up the touch has no effect on either side, and the zombie keeps moving.
        if (manager && manager->Boss5Shield()) {
            return;
        }
        // Against the boss the zombie skips the stun and is caught at once, while the boss is put
        // into its damage state. The boss is looked up before the zombie changes state.
        engine::Ref<Enemy> boss(other.GetComponent<Enemy>());
        EnterState(STATE::CAUGHT);
        if (boss) {
            boss->ChangeToTakeDamageState();
        }
    }
}

// ---- states ----------------------------------------------------------------------------------

engine::Routine EnemyNormal::NONE_EnterState() {
    if (_isDie) {
        FinishOperation();
        if (IsDash()) {
            engine::Destroy(&gameObject());
        }
    }
    co_return;
}

// Lists the zombie's own transform first and then every descendant, parents before children and
// inactive ones included. Loops that want only the children start at index 1. The lambda receives
// itself as an argument because it cannot name itself.
void EnemyNormal::TakeChildObjects() {
    childobjs.clear();
    auto walk = [this](auto& self, engine::Transform& t) -> void {
        childobjs.emplace_back(&t);
        for (engine::Transform* child : t.children()) {
            self(self, *child);
        }
    };
    walk(walk, transform());
}

engine::Routine EnemyNormal::MOVE_EnterState() {
    if (_isDie) {
        co_return;
    }
    StopFx(_fxBuffStun.get());
    StopFx(_fxBuffStunstate.get());
    TakeChildObjects();
    MonsterMoveEffect(true);
    if (!IsDash()) {
        SetAnimation("isRun", true);
    }
    enemyRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = enemyRigidbody.get(); body && !body->isKinematic()) {
        body->SetVelocity(Vector3{0.f});  // a reused zombie forgets the push it died with
    }
}

// The Stun buff is given stuntime, the same span that STUN_EnterState waits, while the StunSTATE
// buff runs on its own stunterm.
void EnemyNormal::StunStartBuffs() {
    TakeBuff(MakeBuffDelivery(GD::OBJECT_TYPE::Enemy, Buff::TYPE::Stun, stuntime, 1.f));
    PlayFx(_fxBuffStun.get());
    TakeBuff(MakeBuffDelivery(GD::OBJECT_TYPE::Enemy, Buff::TYPE::StunSTATE, stunterm, 1.f));
    PlayFx(_fxBuffStunstate.get());
}

engine::Routine EnemyNormal::STUN_EnterState() {
    engine::Log::Debug("EnemyNormal::STUN_EnterState() - 스턴");
    // A zombie that may not update dies without passing CAUGHT, so it brings no score.
    if (!IsUpdatable()) {
        EnterState(STATE::DIE);
        co_return;
    }
    if (IsDash()) {
        EnterState(STATE::DASH);
        co_return;
    }
    SetAnimation("isDamage", true);
    MonsterMoveEffect(false);
    if (SoundList* list = SoundList::Instance()) {
        PlaySfx(list->SfxName(1));
    }
    StunStartBuffs();
    if (DamageEffect* flash = damageFlash_.get()) {
        flash->Play();
    }
    // After the wait the recovering kind runs on in MOVE, and every other kind goes on to CAUGHT.
    // isStun is cleared first, since a zombie back in MOVE with the flag set would ignore its next
    // contact.
    co_await engine::Seconds{stuntime};
    SetAnimation("isDamage", false);
    isStun = false;
    EnterState(id == kRecoveringID ? STATE::MOVE : STATE::CAUGHT);
}

engine::Routine EnemyNormal::CAUGHT_EnterState() {
    engine::Log::Debug("EnemyNormal::CAUGHT_EnterState() - 잡혔다");
    // If play stopped during the stun, the score is skipped but the burst and the death still
    // follow.
    if (IsUpdatable()) {
        int score = _tbEnemy ? _tbEnemy->caughtScore : 0;
        if (PlayerFacts::SelectedPlayerID() == static_cast<int>(GD::CHARACTER::OLIVER)) {
            engine::Log::Debug("Character Ability(Oliver) - 좀비를 터트릴 떄 획득하는 점수가 더 높다");
            // Added on top of the row's score: a row with 10 gives 109 for this character, and a
            // zombie without a row gives 99.
            score += 99;
        }
        engine::Trace::Line("zombie caught id={} identity={} score={}", id, identity, score);
        hud::AddEnemyCaughtScore(score);
    }
    if (!fxOnCaught.empty()) {
        if (EffectManager* effects = EffectManager::Instance(); effects->IsLoaded(fxOnCaught)) {
            effects->Play(fxOnCaught, transform().position() + Vector3{0.f, 1.f, 0.f});
        }
    }
    EnterState(STATE::DIE);
    co_return;
}

engine::Routine EnemyNormal::DIE_EnterState() {
    engine::Log::Debug("EnemyNormal::DIE_EnterState()");
    // The colliders go off first, so the dying zombie makes no more contacts. _isDie must be set
    // before NONE is entered, because NONE_EnterState finishes the zombie only when it sees the
    // flag.
    SetActiveColliders(false);
    _isDie = true;
    EnterState(STATE::NONE);
    co_return;
}

// ---- dash zombies ----------------------------------------------------------------------------

bool EnemyNormal::IsLeadOfDashGroup() const {
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (!manager || manager->_listDashEnemy.empty()) {
        return false;
    }
    const EnemyNormal* lead = manager->_listDashEnemy.front().get();
    return lead && lead->identity == identity;
}

engine::Routine EnemyNormal::DASH_EnterState() {
    if (_isDie) {
        co_return;
    }
    if (IsLeadOfDashGroup()) {
        // Index 0 is the zombie itself, so only its descendants are switched on, whatever state
        // MOVE left them in.
        for (std::size_t i = 1; i < childobjs.size(); ++i) {
            if (engine::Transform* t = childobjs[i].get(); t && !t->gameObject().activeSelf()) {
                t->gameObject().SetActive(true);
            }
        }
    }
    StopFx(_fxBuffStun.get());
    StopFx(_fxBuffStunstate.get());
    PlaySfx(std::string(sounds::kDashZombieBikePassing));
    const int draw = engine::Random::Range(0, 2);
    SetAnimation("isDriveFirst", true);
    if (draw == 1) {
        SetAnimation("isDriveSecond", true);
    }
    if (_tbEnemy) {
        moveSpeed = _tbEnemy->moveSpeed;
        rotationSpeed = _tbEnemy->rotateSpeed;
    }
    // A false facetoplayer means the aiming phase is still running, and the clock starts from zero
    // for it.
    facetoplayer = false;
    timecount = 0.f;
}

// Only the lead turns here, looking from the point the manager supplies towards the target; the
// other dash zombies just wait out facingduration. The clock then restarts, so the charge is timed
// from its own beginning.
void EnemyNormal::DashAim() {
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (manager && IsLeadOfDashGroup() && _destMoveTr) {
        const Vector3 from = manager->SetDashDirection();
        const Vector3 to = _destMoveTr->position() - from;
        if (engine::math::SqrMagnitude(to) > 1e-8f) {
            const engine::Quaternion aim = engine::math::LookRotation(to);
            _destMoveRot = aim;
            transform().SetRotation(
                engine::math::Slerp(aim, transform().rotation(), engine::Time::deltaTime() * rotationSpeed));
        }
    }
    if (timecount > facingduration) {
        facetoplayer = true;
        timecount = 0.f;
    }
}

void EnemyNormal::DashCharge() {
    // The limit is drawn again on every frame of the charge. With bounds of 2 and 4 the charge
    // cannot end before 2 s, may end on any frame after that, and is over on the first frame past
    // 4 s.
    dashduration = engine::Random::Range(minDashduration, maxDashduration);
    if (dashduration < timecount) {
        timecount = 0.f;
        EnterState(STATE::DIE);
        return;
    }
    // While the player is flying the zombie stands still, but its clock runs on, so the charge
    // gets shorter in distance.
    if (!PlayerFacts::IsFlying()) {
        transform().Translate(transform().forward() * engine::Time::deltaTime() * moveSpeed,
                              engine::Space::World);
    }
}

void EnemyNormal::DASH_LateUpdate() {
    if (!IsUpdatable() || hitPlayer) {
        return;
    }
    if (!facetoplayer) {
        DashAim();
    } else {
        DashCharge();
        if (_isDie) {
            return;  // the charge ended: the zombie is gone
        }
    }
    UpdateCommonState();
}

}  // namespace game
