/*
 * Runs a boss through its states: loading ends in IDLE, which leads to MOVE, where it follows the
 * player until the skill timer is full and the player near. READY_SKILL winds up, USE_SKILL picks
 * and plays one skill by boss id, and MOVE follows again. Hurts come through
 * ChangeToTakeDamageState, which cuts the running routines, plays the reaction and takes one
 * point; the last point leads through CAUGHT and DIE to the object's removal. A cut can strike at
 * any wait, so the bomb marker and the speed burst are noted in fields that let CutRoutines clear
 * them.
 */
#include "game/actors/enemy/EnemyBoss.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/actors/item/DropItemManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectile/Projectile.h"
#include "game/actors/projectile/ProjectileManager.h"
#include "game/actors/projectile/Shooter.h"
#include "game/content/SoundCatalog.h"
#include "game/core/UtilFunctions.h"
#include "game/data/tables/TableEnemy.h"
#include "game/data/tables/TableEnemyBossLevel.h"
#include "game/play/PlayManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

using GD = GlobalDefines;
using engine::Vector3;

namespace {

constexpr int kBoss1 = static_cast<int>(Enemy::ENEMYBOSS::BOSS1);
constexpr int kBoss2 = static_cast<int>(Enemy::ENEMYBOSS::BOSS2);
constexpr int kBoss3 = static_cast<int>(Enemy::ENEMYBOSS::BOSS3);
constexpr int kBoss4 = static_cast<int>(Enemy::ENEMYBOSS::BOSS4);
constexpr int kBoss5 = static_cast<int>(Enemy::ENEMYBOSS::BOSS5);
// Slot of _fxSkill that holds the hurt effect; a list with fewer than four entries plays none.
constexpr int kHurtFx = 3;

bool IsBossID(int id) {
    return id >= kBoss1 && id <= kBoss5;
}

// Used for the trace line. Row and column are the id's distance from 11 and the skill index: id 13
// with index 1 gives "time bomb". Boss 1 has one skill, so it answers before the index is checked.
const char* SkillName(int bossId, int index) {
    static constexpr const char* kNames[5][2] = {{"shot", "shot"},
                                                 {"booster", "summon"},
                                                 {"shot", "time bomb"},
                                                 {"wind-up", "speed burst"},
                                                 {"shot", "shield"}};
    if (!IsBossID(bossId)) {
        return "none";
    }
    if (bossId == kBoss1) {
        return "shot";
    }
    return index == 0 || index == 1 ? kNames[bossId - kBoss1][index] : "none";
}

}  // namespace

EnemyBoss::EnemyBoss() {
    _shooter.reserve(4);
}

// The base call comes first because it finds the player, which the shooters are then given as
// their target.
void EnemyBoss::OnAwake() {
    Enemy::OnAwake();
    animation_ = gameObject().GetComponentInChildren<engine::Animation>(true);
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    for (const auto& ref : _shooter) {
        if (Shooter* s = ref.get()) {
            s->LookTarget(_destMoveTr.get(), true);
        }
    }
    EnterState(STATE::NONE);
}

// The handlers hold this object's address, so OnDisable must take them off again with the handles
// kept here.
void EnemyBoss::OnEnable() {
    playStateSub_ =
        PlayManager::OnChangePlayState.Subscribe([this](PlayManager::STATE s) { OnChangePlayState(s); });
    stopActionSub_ =
        PlayManager::OnChangeStopAction.Subscribe([this](bool stop) { OnChangeStopAction(stop); });
}

void EnemyBoss::OnDisable() {
    PlayManager::OnChangePlayState.Unsubscribe(playStateSub_);
    PlayManager::OnChangeStopAction.Unsubscribe(stopActionSub_);
}

void EnemyBoss::OnChangePlayState(PlayManager::STATE playState) {
    if (playState == PlayManager::STATE::GAME_OVER) {
        // NONE destroys a boss whose _isDie is set; here it is not, so the boss stays and a later
        // PLAY can start it again. Shots are stopped first, then the routines, so that no waiting
        // skill changes the state afterwards.
        if (!_isDie) {
            for (const auto& ref : _shooter) {
                if (Shooter* s = ref.get()) {
                    s->Stop();
                }
            }
            CutRoutines();
            EnterState(STATE::NONE);
        }
    } else if (playState == PlayManager::STATE::PLAY) {
        StartOperation(false);
    }
}

void EnemyBoss::Update() {
    StateMachines::Update();
    // The shield bubble shows the enemy manager's shield, whichever skill raised it.
    if (engine::GameObject* bubble = shieldBubble.get()) {
        EnemyManager* manager = EnemyManager::InstanceOrNull();
        const bool up = manager && manager->Boss5Shield() && !_isDie;
        if (bubble->activeSelf() != up) {
            bubble->SetActive(up);
        }
    }
}

// ---- set-up ----------------------------------------------------------------------------------

void EnemyBoss::Init(int enemyId, int identityNum) {
    TableEnemy* enemies = TableEnemy::Instance();
    TableEnemyBossLevel* levels = TableEnemyBossLevel::Instance();
    PlayManager* pm = PlayManager::Instance();
    _tbEnemy = enemies ? enemies->GetDataByID(enemyId) : nullptr;
    _tbBossLevel = levels ? levels->GetData(enemyId, pm ? pm->currentlevel : 1) : nullptr;
    // With no table row the boss has a single point. SetContinueHp must come after this line,
    // which would overwrite its value; _fullhp keeps the table's number.
    _hp = _fullhp = _tbBossLevel ? _tbBossLevel->hp : 1;
    hud::SetBossLifeInit(_fullhp);
    isMoveStop = false;
    identity = identityNum;
}

void EnemyBoss::SetContinueHp(int hp) {
    // A continued play keeps the boss's hit points; none left means the boss had been beaten,
    // and the boss that comes now is a fresh one.
    if (hp > 0) {
        _hp = hp;
    }
}

// StartOperation comes last since it takes effects from the pools that Enemy::LoadStuffs fills;
// true sends the boss to IDLE.
engine::Routine EnemyBoss::LoadStuffs() {
    if (id == kBoss3 && !expProjectileName.empty()) {
        co_await ProjectileManager::Instance()->LoadProjectile(0, expProjectileName, expCountAtOnce);
    }
    for (const auto& ref : _shooter) {
        if (Shooter* s = ref.get()) {
            co_await s->LoadStuffs();
        }
    }
    co_await Enemy::LoadStuffs();
    co_await LoadSounds();
    StartOperation(true);
}

engine::Routine EnemyBoss::LoadSounds() {
    SoundManager* sound = SoundManager::Instance();
    for (const std::string* name : {&sfxOnState.damage, &sfxOnState.bossshow}) {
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

void EnemyBoss::FinishOperation() {
    for (const auto& ref : _shooter) {
        if (Shooter* s = ref.get()) {
            s->Stop();
        }
    }
    SetActiveColliders(false);
    Enemy::FinishOperation();
}

// ---- hurts -----------------------------------------------------------------------------------

bool EnemyBoss::IsDying() const {
    // _state is set to CAUGHT before the death animation and _isDie only after it, so both are
    // needed to cover the whole time.
    return _isDie || _state == STATE::CAUGHT || _state == STATE::DIE;
}

void EnemyBoss::ChangeToTakeDamageState() {
    // A boss that has started dying takes no more hurts (it would die, score and count twice).
    if (IsDying()) {
        return;
    }
    // A hurt that comes during the reaction to the last one settles that one's point first:
    // every hurt costs exactly one point.
    if (hurtPending_) {
        // With 3 points, a second hurt during the reaction takes 3 to 2 here, and its own reaction
        // later takes 2 to 1. With 1 point, the first hurt's point is the last: the boss goes to
        // CAUGHT and the second hurt costs nothing.
        hurtPending_ = false;
        if (BossHpState()) {
            CutRoutines();
            EnterState(STATE::CAUGHT);
            return;
        }
    }
    // The hurt cuts off whatever the boss was doing, a skill included.
    CutRoutines();
    EnterState(STATE::TAKE_DAMAGE);
}

void EnemyBoss::CutRoutines() {
    StopAllRoutines();
    // What a cut skill leaves behind is cleared: the bomb's warning marker goes (and no bomb
    // falls), and a speed burst still ends 2 s after it began.
    if (markerShown_) {
        HideBombMarker();
    }
    if (movefaster) {
        // A burst begun at 10 s and cut at 11.5 s gets a wait of 0.5 s. A second cut stops that
        // wait too and starts it again with what is left.
        StartRoutine(EndSpeedBurst(static_cast<float>(std::max(0.0, burstEnd_ - engine::Time::time()))),
                     "Movefaster");
    }
}

engine::Routine EnemyBoss::EndSpeedBurst(float after) {
    co_await engine::Seconds{after};
    movefaster = false;
}

void EnemyBoss::HideBombMarker() {
    markerShown_ = false;
    hud::ShowExplUI(false, markerAim_);
    engine::Trace::Line("boss time bomb marker hidden");
}

// True means the last point is gone and the caller must go on to CAUGHT; this method changes no
// state itself.
bool EnemyBoss::BossHpState() {
    _hp -= 1;
    hud::SetBossHpGuage(_hp);
    engine::Trace::Line("boss hurt id={} hp={}", id, std::max(_hp, 0));
    if (_hp <= 0) {
        _hp = 0;
        return true;
    }
    return false;
}

bool EnemyBoss::PlayerIsDead() const {
    PlayManager* pm = PlayManager::Instance();
    const Player* player = pm ? pm->player.get() : nullptr;
    return player && player->_isDie;
}

// ---- helpers ---------------------------------------------------------------------------------

engine::Transform* EnemyBoss::SearchTarget(float distance) {
    // Covers a player that was not in the scene yet when OnAwake looked.
    if (!_destMoveTr) {
        if (engine::GameObject* player = engine::FindWithTag("Player")) {
            _destMoveTr = &player->transform();
        }
    }
    engine::Transform* player = _destMoveTr.get();
    if (player && engine::math::Distance(transform().position(), player->position()) < distance) {
        return player;
    }
    return nullptr;
}

void EnemyBoss::Shoot() {
    if (_shooter.empty()) {
        return;
    }
    // One shooter is picked at random; if that entry is empty, nothing is fired this time and no
    // other is tried.
    Shooter* shooter =
        _shooter[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_shooter.size())))].get();
    if (!shooter) {
        return;
    }
    _projectileDeliverty.power = 1.f;
    shooter->SetProjectileDelivery(
        GD::OBJECT_TYPE::Enemy,
        GD::ProjectileDelivery{1.f, _projectileDeliverty.hpDamageRatio, _projectileDeliverty.distance});
    shooter->Launch(true);
}

engine::GameObject* EnemyBoss::CreateEnemy() {
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (!manager || manager->GetEnemyIDs().empty()) {
        engine::Log::Error("EnemyBoss::CreateEnemy() - no zombie ids to summon");
        return nullptr;
    }
    const std::vector<int>& ids = manager->GetEnemyIDs();
    const int zombieId =
        ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    // A zombie of that kind that has left play comes back rather than a new one being made.
    for (const auto& ref : manager->_listEnemy) {
        engine::GameObject* idle = ref.get();
        auto* z = idle && !idle->activeSelf() ? idle->GetComponent<EnemyNormal>() : nullptr;
        if (z && z->id == zombieId) {
            // Made active before it is returned, so the next pass of the same summon cannot pick
            // this zombie again.
            idle->SetActive(true);
            return idle;
        }
    }
    TableEnemy* table = TableEnemy::Instance();
    const TableEnemy::Data* row = table ? table->GetDataByID(zombieId) : nullptr;
    const std::string name = row ? row->enemyName : std::string();
    // Placed under the boss, not the manager: CreateNormalEnemy tells a new zombie from a reused
    // one by its parent.
    engine::GameObject* go = engine::Resources::Instantiate(
        UtilFunctions::GetResourcesPath(GD::ASSETBUNDLE_ENEMY) + name, &transform());
    if (!go) {
        engine::Log::Error("load asset fail : {0}", name);
    }
    return go;
}

void EnemyBoss::CreateNormalEnemy() {
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (!manager) {
        return;
    }
    // Raised before the id check, so the shield goes up even when there is nobody to summon.
    manager->SetBoss5Shield(true);
    if (manager->GetEnemyIDs().empty()) {
        engine::Log::Error("EnemyBoss::CreateNormalEnemy() - no zombie ids to summon");
        return;
    }
    const Vector3 at = transform().position();
    const Vector3 points[kSpawnPoints] = {
        at + Vector3{0.f, 0.f, kSpawnOffset}, at + Vector3{0.f, 0.f, -kSpawnOffset},
        at + Vector3{kSpawnOffset, 0.f, 0.f}, at + Vector3{-kSpawnOffset, 0.f, 0.f}};
    // The array is the limit: with maxSpawnZom above kSpawnPoints the rest are not summoned. A
    // summon that fails leaves its point empty, as the index moves on.
    const int count = std::min(maxSpawnZom, kSpawnPoints);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = CreateEnemy();
        auto* zombie = go ? go->GetComponent<EnemyNormal>() : nullptr;
        if (!zombie) {
            if (go) {
                engine::Log::Error("Can't find EnemyNormal component: {0}", go->name());
                engine::Destroy(go);
            }
            continue;  // nothing to summon: the skill goes on without it
        }
        // A new zombie is set up and joins the enemy manager's reuse pool; one from the pool
        // only starts again, as the manager's own reuse does.
        const bool fresh = go->transform().parent() != &manager->transform();
        if (fresh) {
            StartRoutine(zombie->LoadStuffs(), "LoadStuffs");
            zombie->Init(zombie->id, manager->GetIdentityNum());
            manager->IncreaseIdentityNum();
        }
        go->transform().SetPosition(points[i]);
        if (fresh) {
            // From here on the parent test above treats the zombie as reused, so it is not loaded,
            // set up or listed a second time.
            go->transform().SetParent(&manager->transform(), true);
            manager->_listEnemy.emplace_back(go);
        }
        zombie->StartOperation(false);
        engine::Trace::Line("boss summoned zombie id={} identity={}", zombie->id, zombie->identity);
    }
}

engine::Routine EnemyBoss::Movefaster(bool state) {
    movefaster = state;
    // Noted so that CutRoutines can still end the burst on time when this wait is cut.
    burstEnd_ = engine::Time::time() + kBurstLength;
    co_await engine::Seconds{kBurstLength};
    movefaster = !state;
}

// Unlike Enemy's version, leaves a playing effect alone and wakes an inactive object first.
// Enemy's is not virtual, so OnBuffEvent still uses its own.
bool EnemyBoss::PlayFx(engine::ParticleSystem* particle) {
    if (!particle || particle->isPlaying()) {
        return false;
    }
    if (!particle->gameObject().activeSelf()) {
        particle->gameObject().SetActive(true);
    }
    particle->Play();
    return true;
}

bool EnemyBoss::StopFx(engine::ParticleSystem* particle) {
    if (!particle || !particle->isPlaying()) {
        return false;
    }
    particle->Stop();
    return true;
}

void EnemyBoss::StopEverySkillFx() {
    for (const auto& fx : _fxSkill) {
        StopFx(fx.get());
    }
}

void EnemyBoss::SetAnimation(std::string_view name, bool value) {
    if (engine::Animator* a = animator.get()) {
        a->SetBool(name, value);
    }
}

// A missing clip gives 0, so a caller that waits for it waits zero seconds instead of failing.
// Entry 1 is the skill clip, 2 the hurt and 3 the death.
float EnemyBoss::ClipLength(std::size_t index) const {
    const engine::Animation* a = animation_.get();
    if (!a || index >= aniClips.size()) {
        return 0.f;
    }
    const engine::AnimationState* clip = a->GetState(aniClips[index]);
    return clip ? clip->length() : 0.f;
}

int EnemyBoss::SoundBossID() const {
    PlayManager* pm = PlayManager::Instance();
    return pm && pm->BossID() != 0 ? pm->BossID() : id;
}

void EnemyBoss::BossSpawnSound(int bossId) {
    PlaySfx(sounds::BossSpawn(bossId));
}

void EnemyBoss::BossDeadSound(int bossId) {
    PlaySfx(sounds::BossDead(bossId));
}

void EnemyBoss::BossDamageSound(int bossId) {
    PlaySfx(sounds::BossKnockBack(bossId));
}

// ---- walking and skill timing ----------------------------------------------------------------

void EnemyBoss::MovePath() {
    DropItemManager* items = DropItemManager::InstanceOrNull();
    if ((items && items->IsInvisibleTime()) || !_tbEnemy) {
        return;
    }
    // During the burst rotationSpeed is not written and keeps its last value: the boss gets faster
    // but turns as before.
    if (id == kBoss4 && movefaster) {
        moveSpeed = _tbEnemy->moveSpeed + kBurstSpeedBonus;
    } else {
        moveSpeed = _tbEnemy->moveSpeed;
        rotationSpeed = _tbEnemy->rotateSpeed;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    // The step uses the heading from before this frame's turn, so the boss walks in an arc. The
    // turn covers a share of what is left: dt 0.02 with rotationSpeed 5 gives 0.1, a tenth per
    // frame.
    t.Translate(t.forward() * (dt * moveSpeed), engine::Space::World);
    t.SetRotation(engine::math::Slerp(t.rotation(), _destMoveRot, dt * rotationSpeed));
}

void EnemyBoss::UpdateCommonState() {
    if (!IsUpdatable()) {
        EnterState(STATE::NONE);
        return;
    }
    // Time adds up in IDLE and MOVE, the states that call this. While the player is out of range
    // the timer keeps growing, so with a skillCycle of 5 a player who comes near after 8 s meets a
    // skill at once.
    _updateSkillTime += engine::Time::deltaTime();
    _trAttackTarget = SearchTarget(meleeAttackRange);
    if (_trAttackTarget && _updateSkillTime >= skillCycle) {
        _updateSkillTime = 0.f;
        EnterState(STATE::READY_SKILL);
    }
}

// ---- states ----------------------------------------------------------------------------------

engine::Routine EnemyBoss::NONE_EnterState() {
    // NONE is also the resting state after OnAwake and game over, so only a dead boss is removed.
    if (_isDie) {
        engine::Destroy(&gameObject());
    }
    co_return;
}

engine::Routine EnemyBoss::IDLE_EnterState() {
    if (_isDie) {
        co_return;
    }
    PlaySfx(sfxOnState.bossshow);
    BossSpawnSound(SoundBossID());
    co_await engine::Seconds{1.f};
    hud::ShowBossLifeInfo();
    EnterState(STATE::MOVE);
}

void EnemyBoss::IDLE_Update() {
    if (IsUpdatable()) {
        UpdateCommonState();
    }
}

engine::Routine EnemyBoss::MOVE_EnterState() {
    if (isMoveStop) {
        co_await engine::Seconds{1.f};
    }
    if (_isDie) {
        co_return;
    }
    StopEverySkillFx();
    SetAnimation("isWalk", true);
    enemyRigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void EnemyBoss::MOVE_LateUpdate() {
    if (!IsUpdatable()) {
        return;
    }
    if (const engine::Transform* target = _destMoveTr.get()) {
        const Vector3 to = engine::math::Flat(target->position() - transform().position());
        // Nearly on top of the player there is no direction to look in, so the last rotation
        // stays; the limit is on the squared distance, 1e-8 being 0.0001 units.
        if (engine::math::SqrMagnitude(to) > 1e-8f) {
            _destMoveRot = engine::math::LookRotation(to);
        }
    }
    MovePath();
    UpdateCommonState();
}

engine::Routine EnemyBoss::READY_SKILL_EnterState() {
    if (IsBossID(id)) {
        SetAnimation("isAttack", true);
        co_await engine::Seconds{0.5f};
        SetAnimation("isAttack", false);
    }
    _updateSkillTime = 0.f;
    EnterState(STATE::USE_SKILL);
}

engine::Routine EnemyBoss::USE_SKILL_EnterState() {
    co_await StartSkill();
    EnterState(STATE::MOVE);
}

engine::Routine EnemyBoss::StartSkill() {
    int index = 0;
    if (!_fxSkill.empty()) {
        index = engine::Random::Range(0, static_cast<int>(_fxSkill.size()));
        // Boss 4 plays slots 2 and 1 itself, at set moments of its second skill.
        if (id != kBoss4) {
            PlayFx(_fxSkill[static_cast<std::size_t>(index)].get());
        }
    }
    co_await UseSkill(index);
}

engine::Routine EnemyBoss::UseSkill(int index) {
    lastSkill_ = index;
    engine::Trace::Line("boss skill {} id={} {}", index, id, SkillName(id, index));
    EnemyManager* manager = EnemyManager::InstanceOrNull();
    if (id == kBoss1) {
        SetAnimation("isSkill", true);
        PlaySfx("Boss1_Skill_1");
        co_await engine::Seconds{ClipLength(1)};
        SetAnimation("isSkill", false);
        Shoot();
        co_return;
    }
    // Leaves before isSkill is set, so there is nothing to reset; the boss just goes back to MOVE.
    if (index != 0 && index != 1) {
        co_return;
    }
    SetAnimation("isSkill", true);
    if (id == kBoss2 && index == 0) {
        PlaySfx("Boss2_Skill_1");
        if (manager) {
            manager->SetBoss2Booster(true);
            // Awaiting the duration keeps the boss in USE_SKILL, without walking, for as long as
            // the booster is set to last.
            co_await engine::Seconds{manager->bossBoosterDuration};
        }
    } else if (id == kBoss2) {
        PlaySfx("Boss2_Skill_2");
        if (!manager || !manager->Boss2Booster()) {
            CreateNormalEnemy();
        }
    } else if (id == kBoss3 && index == 0) {
        PlaySfx("Boss3_Skill_1");
        Shoot();
        co_await engine::Seconds{1.f};
    } else if (id == kBoss3) {
        PlaySfx("Boss3_Skill_2");
        co_await ThrowTimeBomb();
    } else if (id == kBoss4 && index == 0) {
        PlaySfx("Boss4_Skill_1");
        co_await engine::Seconds{1.f};
    } else if (id == kBoss4) {
        PlaySfx("Boss4_Skill_2");
        if (_fxSkill.size() > 2) {
            PlayFx(_fxSkill[2].get());
        }
        co_await engine::Seconds{1.f};
        if (_fxSkill.size() > 1) {
            PlayFx(_fxSkill[1].get());
        }
        co_await engine::Seconds{1.f};
        SetAnimation("isSkill", false);
        // Started on its own, not awaited: the boss has to be back in MOVE while the burst runs,
        // or it would stand still through its own speed-up.
        StartRoutine(Movefaster(true), "Movefaster");
        MovePath();
    } else if (id == kBoss5 && index == 0) {
        PlaySfx("Boss5_Skill_Shoot");
        Shoot();
        co_await engine::Seconds{1.f};
    } else if (id == kBoss5) {
        PlaySfx("Boss5_Skill_Invincible");
        if (manager) {
            manager->SetBoss5Shield(true);
            co_await engine::Seconds{manager->bossShieldDuration};
        }
    }
    SetAnimation("isSkill", false);
}

engine::Routine EnemyBoss::ThrowTimeBomb() {
    // One second of wind-up, then one of warning. The aim is fixed between the two: a player at
    // (4, 0, 7) is aimed at as (4, 1, 7), and the bomb is started there even if the player has
    // walked off.
    co_await engine::Seconds{1.f};
    SetAnimation("isSkill", false);
    const engine::Transform* player = _destMoveTr.get();
    const Vector3 aim = (player ? player->position() : transform().position()) + Vector3{0.f, 1.f, 0.f};
    hud::ShowExplUI(true, aim);
    // Kept with the aim so that CutRoutines can take the marker down if the next wait is cut.
    markerShown_ = true;
    markerAim_ = aim;
    engine::Trace::Line("boss time bomb marker at ({:.1f}, {:.1f})", aim.x, aim.z);
    co_await engine::Seconds{1.f};
    HideBombMarker();
    if (expProjectileName.empty()) {
        engine::Log::Error("EnemyBoss::StartSkill() - no bomb projectile name");
        co_return;
    }
    if (Projectile* bomb = ProjectileManager::Instance()->GetInactiveProjectile(expProjectileName)) {
        bomb->StartOperation(GD::OBJECT_TYPE::Enemy, aim, engine::Quaternion{1.f, 0.f, 0.f, 0.f},
                             _projectileDeliverty);
    }
}

engine::Routine EnemyBoss::TAKE_DAMAGE_EnterState() {
    if (_isDie || PlayerIsDead()) {
        co_return;  // the game is over by then: the boss stays as it is
    }
    BossDamageSound(SoundBossID());
    PlaySfx(sfxOnState.damage);
    SetAnimation("isDamage", true);
    engine::ParticleSystem* hurt = _fxSkill.size() > kHurtFx ? _fxSkill[kHurtFx].get() : nullptr;
    PlayFx(hurt);
    // Set while the point is owed. Cleared again before BossHpState below, so a hurt that follows
    // does not charge the same point twice.
    hurtPending_ = true;
    co_await engine::Seconds{ClipLength(2)};
    hurtPending_ = false;
    SetAnimation("isDamage", false);
    StopFx(hurt);
    EnterState(BossHpState() ? STATE::CAUGHT : STATE::MOVE);
}

engine::Routine EnemyBoss::CAUGHT_EnterState() {
    if (_tbEnemy) {
        hud::AddEnemyCaughtScore(_tbEnemy->caughtScore);
    }
    BossDeadSound(SoundBossID());
    // Written before the request, which is not forced and is refused while action is stopped or
    // the game has ended; IsDying is true either way.
    _state = STATE::DIE;
    SetState(STATE::DIE, false);
    co_return;
}

engine::Routine EnemyBoss::DIE_EnterState() {
    engine::Trace::Line("boss died id={} identity={}", id, identity);
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetGoalProcess();
    }
    hud::HideBossLifeInfo();
    isMoveStop = true;
    if (engine::GameObject* light = flashlight.get()) {
        light->SetActive(false);
    }
    SetAnimation("isDie", true);
    co_await engine::Seconds{ClipLength(3)};
    // Comes after the animation and before NONE, whose entry destroys the boss only if _isDie is
    // set. Until here IsDying relies on _state. Die also switches the colliders off.
    Die();
    EnterState(STATE::NONE);
    FinishOperation();
}

}  // namespace game
