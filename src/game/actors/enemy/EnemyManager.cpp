/*
 * Keeps a stage stocked with zombies, a boss and a dash group. A loader copies one mission row
 * into the manager's fields and enters CREATE; from then on each frame of CREATE recounts the
 * tagged enemies, spawns the opening horde once if it is due, and lets a timed tick bring the boss
 * or one more zombie. Spawn points come from FindPosition around the player and are kept or
 * dropped by distance, so a failed try simply waits for a later one. Zombies, bosses and dash
 * members made here draw their identity from the one counter `identitynum`. The end of a play
 * switches to NONE, which leaves the spawning state.
 */
#include "game/actors/enemy/EnemyManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/enemy/EnemyNormal.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/Exit.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UtilFunctions.h"
#include "game/data/tables/TableEnemy.h"
#include "game/data/tables/TableIndex.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

using engine::Vector3;

EnemyManager::EnemyManager() {
    allEnemies.reserve(64);
}

EnemyManager* EnemyManager::Instance() {
    // Logs when no manager is found; callers that can live without one use InstanceOrNull, which
    // stays silent.
    if (EnemyManager* m = FindCachedInstance(_instance)) {
        return m;
    }
    engine::Log::Error("Singleton is null");
    return nullptr;
}

EnemyManager* EnemyManager::InstanceOrNull() {
    return FindCachedInstance(_instance);
}

void EnemyManager::Awake() {
    // No state until a loader first enters CREATE; only the caches of the base.
    CacheComponents();
    // TickCreateDashDelay compares against the time of the previous frame, so the first frame
    // needs a starting value.
    lastFrameTime_ = engine::Time::time();
}

void EnemyManager::OnEnable() {
    // The handler captures `this`, so the handle must be kept and given back in OnDisable;
    // otherwise the event would go on calling into a disabled or destroyed manager.
    playStateSub_ =
        PlayManager::OnChangePlayState.Subscribe([this](PlayManager::STATE s) { OnChangePlayState(s); });
}

void EnemyManager::OnDisable() {
    PlayManager::OnChangePlayState.Unsubscribe(playStateSub_);
}

void EnemyManager::OnChangePlayState(PlayManager::STATE playState) {
    using S = PlayManager::STATE;
    // Leaving CREATE is what ends the spawning, because the horde, the ticks and the dash group
    // are all driven from CREATE_Update.
    if (playState == S::GAME_OVER || playState == S::CONTINUE_MENU || playState == S::FINISH_MENU) {
        CurrentState(STATE::NONE);
    }
}

void EnemyManager::Update() {
    // Runs before the state's own update so that a wait ending now is seen by InstantiateDash in
    // the same frame. It also runs outside CREATE, so dash waits go on counting there.
    TickCreateDashDelay();
    StateMachines::Update();
}

// ---- loaders ---------------------------------------------------------------------------------

void EnemyManager::LoadEscapeData(const TableMissionEscape::Data& row) {
    _enemyIDs = row.enemyIDs;
    bossID = row.bossID;
    minDis = row.enemyRange;
    _dashenemyID = row.dashenemyID;
    maxEnemyCount = row.maxEnemyCount;
    startEnemyCount = row.startEnemyCount;
    // The dash limits are taken over only when the row names both a dash enemy and a minimum
    // count; `havetoLoadDash` then asks for the first group.
    if (row.dashenemyID != 0 && row.minDashCount != 0) {
        minDashCount = row.minDashCount;
        maxDashCount = row.maxDashCount;
        minDashDuration = row.minDashDuration;
        maxDashDuration = row.maxDashDuration;
        havetoLoadDash = true;
    }
    if (row.bossID != 0) {
        if (PlayManager* pm = PlayManager::Instance()) {
            pm->SetBossMode(true);
        }
    }
    // Entered last, as in the other loaders: CREATE_EnterState looks at `_enemyIDs`, so the row
    // has to be copied by then.
    CurrentState(STATE::CREATE);
}

namespace {
// The mission tables have separate row types that share these four column names; the template lets
// one body serve them without a common base.
template <class Row>
void TakeCountColumns(EnemyManager& m, const Row& row) {
    m._enemyIDs = row.enemyIDs;
    m.minDis = row.enemyRange;
    m.maxEnemyCount = row.maxEnemyCount;
    m.startEnemyCount = row.startEnemyCount;
}

void SetBossMode(bool on) {
    if (PlayManager* pm = PlayManager::Instance()) {
        pm->SetBossMode(on);
    }
}

template <class Table>
const typename Table::Row* RowOfLevel(int level) {
    Table* table = Table::Instance();
    // The pointer leads into the table's own `dicData`, so the caller reads it on the spot and
    // does not own it. Null means that the table is not there or has no such level.
    return table ? index::Find(table->dicData, level) : nullptr;
}
}  // namespace

void EnemyManager::LoadTimeAttackData(const TableMissionTimeAttack::Data& row) {
    TakeCountColumns(*this, row);
    SetBossMode(false);
    CurrentState(STATE::CREATE);
}

void EnemyManager::LoadFeverModeData(const TableMissionFeverCount::Data& row) {
    TakeCountColumns(*this, row);
    SetBossMode(false);
    CurrentState(STATE::CREATE);
}

void EnemyManager::LoadRescuePeopleData(const TableMissionRescuePeople::Data& row) {
    TakeCountColumns(*this, row);
    SetBossMode(false);
    CurrentState(STATE::CREATE);
}

void EnemyManager::LoadKillBossData(const TableMissionKillBoss::Data& row) {
    TakeCountColumns(*this, row);
    _bossIDS = row.bossIDs;
    SetBossMode(true);
    CurrentState(STATE::CREATE);
}

// Picks the table by play mode and hands the level's row to the matching loader. False means an
// unhandled mode or a missing row; in that case no loader has run, and both the fields and the
// state are as before.
bool EnemyManager::LoadStageData(GD::PLAY_MODE mode, int level) {
    switch (mode) {
        case GD::PLAY_MODE::SURVIVAL:
            if (auto* row = RowOfLevel<TableMissionTimeAttack>(level)) {
                LoadTimeAttackData(*row);
                return true;
            }
            return false;
        case GD::PLAY_MODE::DASH:
            if (auto* row = RowOfLevel<TableMissionFeverCount>(level)) {
                LoadFeverModeData(*row);
                return true;
            }
            return false;
        case GD::PLAY_MODE::RESCUE:
            if (auto* row = RowOfLevel<TableMissionRescuePeople>(level)) {
                LoadRescuePeopleData(*row);
                return true;
            }
            return false;
        case GD::PLAY_MODE::BOSS:
            if (auto* row = RowOfLevel<TableMissionKillBoss>(level)) {
                LoadKillBossData(*row);
                return true;
            }
            return false;
        case GD::PLAY_MODE::MAIN:
            if (auto* row = RowOfLevel<TableMissionEscape>(level)) {
                LoadEscapeData(*row);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void EnemyManager::AllStop() {
    CurrentState(STATE::NONE);
}

// ---- the boss skills' flags ------------------------------------------------------------------

void EnemyManager::SetBoss5Shield(bool value) {
    StartRoutine(StartBoss5Shield(value), "StartBoss5Shield");
}

void EnemyManager::SetBoss2Booster(bool value) {
    StartRoutine(StartBoss2Booster(value), "StartBoss2Booster");
}

engine::Routine EnemyManager::StartBoss5Shield(bool state) {
    // With true the flag goes up and drops by itself after `bossShieldDuration` seconds; with
    // false it is cleared and there is no wait.
    _boss5Shield = state;
    if (state) {
        co_await engine::Seconds{bossShieldDuration};
        _boss5Shield = false;
    }
}

engine::Routine EnemyManager::StartBoss2Booster(bool state) {
    // Same pattern as the shield, timed by `bossBoosterDuration`.
    _boss2Booster = state;
    if (state) {
        co_await engine::Seconds{bossBoosterDuration};
        _boss2Booster = false;
    }
}

// ---- states ----------------------------------------------------------------------------------

engine::Routine EnemyManager::NONE_EnterState() {
    // Drops the level's own cap in favour of the general one, so a loader has to set the cap again
    // before the next CREATE.
    maxEnemyCount = GD::MAX_ENEMY_COUNT;
    co_return;
}

engine::Routine EnemyManager::CREATE_EnterState() {
    engine::GameObject* player = engine::FindWithTag("Player");
    playerTr = player ? &player->transform() : nullptr;
    // A cap of 0 turns off both the horde and the zombie part of SpawnTick, while the boss part
    // still runs. A level may therefore list no zombies and still have its boss.
    if (_enemyIDs.empty()) {
        maxEnemyCount = 0;
    }
    // Discards a dash wait that ended before this state was entered, so it cannot release a group
    // at once.
    dashTimeSpawn = false;
    // A continued play goes on where it stopped: its stage has opened already.
    hordeDue_ = !GlobalData::continueData.IsContinuePlay();
    co_return;
}

void EnemyManager::CREATE_Update() {
    PlayManager* pm = PlayManager::Instance();
    // Nothing below runs outside live play, so `timeSpan` stands still as well and resumes from
    // where it was.
    if (!pm || !pm->IsPlayState() || pm->IsEndGame() || !GlobalData::isNowReadyToPlay) {
        return;
    }
    // The crowd is recounted from the scene by tag each frame, not from `_listEnemy`, so zombies
    // tagged ENEMY count toward the cap even if something else made them.
    engine::Scene::Current().FindGameObjectsWithTag("ENEMY", allEnemies);
    // Looked up afresh each frame: once no object carries the tag, this is null and SpawnTick may
    // bring another boss.
    _enemyBoss = engine::FindWithTag("ENEMYBOSS");
    if (pm->_playMode == GD::PLAY_MODE::MAIN) {
        KeepDashGroupComing();
    }
    if (hordeDue_) {
        // Cleared before the conditions are tested, so the horde gets a single chance per entry
        // into CREATE, even when it spawns nothing.
        hordeDue_ = false;
        if (startEnemyCount > 0 && maxEnemyCount > 0 && !_enemyIDs.empty()) {
            SpawnHorde();
        }
    }
    timeSpan += engine::Time::deltaTime();
    if (timeSpan > _createTerm) {
        // Starts again from 0 instead of keeping the remainder, so a frame gives at most one tick.
        // With a term of 1 s and frames of 0.4 s the tick comes at 1.2 s, and the next one 1.2 s
        // later.
        timeSpan = 0.f;
        SpawnTick();
    }
    // Uses the lookup made at the top of the frame; a boss spawned by this frame's tick gets its
    // pointer from the next frame on.
    if (_enemyBoss) {
        CalculateEnemyBossDistance();
    }
}

void EnemyManager::KeepDashGroupComing() {
    // The group is represented by its lead alone: while that object exists no new group is asked
    // for, whatever became of the other members.
    if (dashGameObject) {
        return;
    }
    if (_dashenemyID != 0 && minDashCount != 0) {
        havetoLoadDash = true;
    }
    if (havetoLoadDash) {
        havetoLoadDash = false;
        // InstantiateDash returns null while its delay runs or its point is refused, so the
        // request is put back and tried again next frame.
        if (!InstantiateDash()) {
            havetoLoadDash = true;
        }
    }
}

void EnemyManager::SpawnTick() {
    PlayManager* pm = PlayManager::Instance();
    // Comes before the cap checks, so a full crowd or a cap of 0 does not hold the boss back. The
    // id may come from a list or from the single `bossID`.
    if (!_enemyBoss && pm && pm->IsBossMode() && (!_bossIDS.empty() || bossID != 0)) {
        InstantiateBossEnemy();
    }
    if (maxEnemyCount <= 0) {
        return;
    }
    if (static_cast<int>(allEnemies.size()) >= maxEnemyCount) {
        createMoreEnemy = false;
        return;
    }
    createMoreEnemy = true;
    // A null from GetInactiveEnemy has two meanings. With no sleeping zombie `createMoreEnemy` is
    // still true and a new one is made; when one was found but its point was too close, the flag
    // has been cleared and this tick makes nothing.
    if (!GetInactiveEnemy() && createMoreEnemy) {
        InstantiateEnemy();
    }
}

// ---- positions -------------------------------------------------------------------------------

Vector3 EnemyManager::PlayerPosition() const {
    const engine::Transform* t = playerTr.get();
    // Without a player the world origin stands in, so the distance tests still have a point to
    // measure from.
    return t ? t->position() : Vector3{0.f};
}

// Draws a random point and does not check its distance; that is left to the callers. It can also
// change `minDis`, so they must call it before comparing. With a range of 40 and the player at x =
// 100, x falls between 60 and 140.
Vector3 EnemyManager::FindPosition() {
    if (!playerTr) {
        if (engine::GameObject* player = engine::FindWithTag("Player")) {
            playerTr = &player->transform();
        }
    }
    const Vector3 p = PlayerPosition();
    // The square around the player, not the item area: the play start rewrites the shared
    // drop-area limits into world coordinates around the start, which would shrink and shift it.
    positionX = engine::Random::Range(p.x - kSpawnRange, p.x + kSpawnRange);
    positionY = GD::SPAWN_HEIGHT;
    positionZ = engine::Random::Range(p.z - kSpawnRange, p.z + kSpawnRange);
    pos = Vector3{positionX, positionY, positionZ};
    // A level that gives no minimum distance gets 30 units.
    if (minDis == 0.f) {
        minDis = 30.f;
    }
    return pos;
}

Vector3 EnemyManager::SetDashDirection() {
    const Vector3 player = PlayerPosition();
    const Vector3 lead = dashGameObject ? dashGameObject->transform().position() : Vector3{0.f};
    // The lead's height is replaced by the player's, so the resulting heading is level and has no
    // pitch.
    dashTr = Vector3{lead.x, player.y, lead.z};
    const Vector3 to = player - dashTr;
    // A lead practically on top of the player gives no direction to look in; `dashdir` then keeps
    // its last value. The limit is a squared length, so it stands for 0.0001 units.
    if (engine::math::SqrMagnitude(to) > 1e-8f) {
        dashdir = engine::math::EulerAngles(engine::math::LookRotation(to));
    }
    return dashTr;
}

// ---- zombies ---------------------------------------------------------------------------------

engine::GameObject* EnemyManager::GetInactiveEnemy() {
    // Wakes the first sleeping zombie in the list and tries one point for it. A reused zombie is
    // restarted without another Init or LoadStuffs, so it is not given a new number from
    // `identitynum`.
    for (const auto& ref : _listEnemy) {
        engine::GameObject* go = ref.get();
        if (!go || go->activeSelf()) {
            continue;
        }
        go->SetActive(true);
        const Vector3 point = FindPosition();
        if (engine::math::Distance(point, PlayerPosition()) >= minDis) {
            go->transform().SetPosition(point);
            if (auto* zombie = go->GetComponent<EnemyNormal>()) {
                zombie->StartOperation(false);
                engine::Trace::Line("zombie reused id={} identity={}", zombie->id, zombie->identity);
            }
            return go;
        }
        // Too close to the player: the zombie goes back to sleep, and the cleared flag tells
        // SpawnTick not to make a new one in its place.
        go->SetActive(false);
        createMoreEnemy = false;
        return nullptr;
    }
    return nullptr;
}

engine::GameObject* EnemyManager::CreateFromTemplate(int enemyId, engine::Transform* parent) {
    TableEnemy* table = TableEnemy::Instance();
    // An id without a row is not stopped here: the name stays blank and the result of Instantiate
    // decides. Callers have to handle null.
    const TableEnemy::Data* row = table ? table->GetDataByID(enemyId) : nullptr;
    const std::string name = row ? row->enemyName : std::string();
    const std::string path = UtilFunctions::GetResourcesPath(GD::ASSETBUNDLE_ENEMY) + name;
    engine::GameObject* go = engine::Resources::Instantiate(path, parent);
    if (!go) {
        engine::Log::Error("load asset fail : {0}", name);
    }
    return go;
}

engine::GameObject* EnemyManager::InstantiateEnemy() {
    if (_enemyIDs.empty()) {
        return nullptr;
    }
    // An id listed twice is drawn twice as often: {1, 1, 2} gives 1 in two draws out of three.
    const int id =
        _enemyIDs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_enemyIDs.size())))];
    // A 0 in the list is a blank entry; drawing it uses up the tick without a zombie.
    if (id == 0) {
        return nullptr;
    }
    const Vector3 point = FindPosition();
    if (engine::math::Distance(point, PlayerPosition()) < minDis) {
        createMoreEnemy = true;
        return nullptr;
    }
    return CreateZombieAt(id, point);
}

engine::GameObject* EnemyManager::CreateZombieAt(int id, const Vector3& point) {
    // Shared by the ticks and the horde. It does not check the distance or the cap, so the caller
    // must have settled both.
    engine::GameObject* go = CreateFromTemplate(id, ManagerTransform());
    if (!go) {
        return nullptr;
    }
    go->transform().SetPosition(point);
    auto* zombie = go->GetComponent<EnemyNormal>();
    if (!zombie) {
        engine::Log::Error("Can't find EnemyNormal component: {0}", go->name());
        // The object stays in the scene and is returned, but it does not enter `_listEnemy`, so
        // GetInactiveEnemy will not reuse it.
        return go;
    }
    enemy = zombie;
    StartRoutine(zombie->LoadStuffs(), "LoadStuffs");
    zombie->Init(zombie->id, identitynum);
    identitynum += 1;
    zombie->StartOperation(false);
    _listEnemy.emplace_back(go);
    engine::Trace::Line("zombie spawned id={} identity={} count={}", zombie->id, zombie->identity,
                        allEnemies.size() + 1);
    return go;
}

// ---- the opening horde ----------------------------------------------------------------------

// A point ahead of the player: `heading` is the player's yaw in radians.
Vector3 EnemyManager::HordePosition(float heading) {
    const Vector3 p = PlayerPosition();
    // The spread is drawn in degrees and converted before it is added, because `heading` is in
    // radians.
    const float angle =
        heading + engine::Random::Range(-kHordeHalfAngle, kHordeHalfAngle) * engine::math::kDeg2Rad;
    const float r = engine::Random::Range(kHordeNear, kHordeFar);
    // Yaw 0 looks along +z, so sine goes with x and cosine with z. For a player at x = 5, z = 10,
    // an angle of 0 and r = 20 give x = 5, z = 30.
    return Vector3{p.x + std::sin(angle) * r, GD::SPAWN_HEIGHT, p.z + std::cos(angle) * r};
}

// The opening horde: startEnemyCount zombies of the level's kinds at once, ahead of the player.
// They count toward the cap like any other, so the spawn ticks wait until the crowd thins.
void EnemyManager::SpawnHorde() {
    float heading = 0.f;
    if (const engine::Transform* t = playerTr.get()) {
        const Vector3 f = t->forward();
        // The arguments are x then z to match HordePosition; facing +x gives a quarter turn.
        // Without a player the heading stays 0, along +z.
        heading = std::atan2(f.x, f.z);
    }
    int made = 0;
    // `startEnemyCount` is the number of draws: a 0 id or a failed load loses its place and is not
    // drawn again.
    for (int i = 0; i < startEnemyCount; ++i) {
        const int id =
            _enemyIDs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_enemyIDs.size())))];
        if (id != 0 && CreateZombieAt(id, HordePosition(heading))) {
            ++made;
        }
    }
    engine::Trace::Line("zombie horde of {}", made);
}

// ---- the boss --------------------------------------------------------------------------------

engine::GameObject* EnemyManager::InstantiateBossEnemy() {
    PlayManager* pm = PlayManager::Instance();
    EscapeManager* escape = EscapeManager::InstanceOrNull();
    // No boss arrives once the mode is cleared or the exit has been placed.
    if (!pm || pm->IsModeClear() || (escape && escape->exitObject)) {
        return nullptr;
    }
    // The id has three sources: the interrupted boss for the first spawn of a continued play, a
    // random entry of the list in boss mode, and otherwise the `bossID` already set by the level.
    if (GlobalData::continueData.IsContinuePlay() && !continueBossplay) {
        bossID = pm->BossID();
    } else if (pm->_playMode == GD::PLAY_MODE::BOSS && !_bossIDS.empty()) {
        bossID =
            _bossIDS[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_bossIDS.size())))];
    }
    const Vector3 point = FindPosition();
    if (engine::math::Distance(point, PlayerPosition()) < minDis) {
        return nullptr;
    }
    // Set only after the point is accepted; a draw refused for its distance leaves the play's boss
    // id alone, and the next tick chooses again.
    pm->_bossID = bossID;
    engine::GameObject* go = CreateFromTemplate(bossID, ManagerTransform());
    if (!go) {
        return nullptr;
    }
    auto* boss = go->GetComponent<Enemy>();
    if (!boss) {
        engine::Log::Error("Can't find Enemy component: {0}", go->name());
        return go;
    }
    enemyBoss = boss;
    StartRoutine(boss->LoadStuffs(), "LoadStuffs");
    // TemplateID is virtual, so the boss supplies its own `id` through the Enemy base and this
    // code need not know the boss class.
    boss->Init(boss->TemplateID(), identitynum);
    identitynum += 1;
    if (GlobalData::continueData.IsContinuePlay() && !continueBossplay) {
        // Raised only once the boss exists, so an attempt that failed earlier still counts as the
        // continued one. Later bosses of this play take the normal choice and get no saved hit
        // points.
        continueBossplay = true;
        // A boss that had been beaten before the player died comes back fresh, not with none.
        if (pm->BossLeftHp() > 0) {
            hud::SetBossLifeContinuePlay(pm->BossLeftHp());
            boss->SetContinueHp(pm->BossLeftHp());
        }
    }
    go->transform().SetPosition(point);
    hud::ShowBossLifeInfo();
    engine::Trace::Line("boss spawned id={} identity={}", bossID, boss->identity);
    return go;
}

void EnemyManager::CalculateEnemyBossDistance() {
    PlayManager* pm = PlayManager::Instance();
    engine::GameObject* bossObject = _enemyBoss.get();
    Enemy* boss = bossObject ? bossObject->GetComponent<Enemy>() : nullptr;
    if (!pm || !pm->IsPlayState() || pm->IsEndGame() || !boss) {
        return;
    }
    const float d = engine::math::Distance(PlayerPosition(), bossObject->transform().position());
    EscapeManager* escape = EscapeManager::InstanceOrNull();
    const bool exitPlaced = escape && escape->exitObject;
    const bool needed = TellEnemiesLocations::NeedsPointer(bossObject->transform().position(), d, rangedis);
    // The pointer gives way once the exit is placed. The else branch switches it off both on the
    // boss and in the pointer display, which knows it by the boss's identity.
    if (needed && !exitPlaced) {
        boss->TimeToShowPointer(true);
        hud::ShowPointer(bossObject->tag(), &bossObject->transform(), boss->identity);
    } else {
        boss->TimeToShowPointer(false);
        if (TellEnemiesLocations* pointers = TellEnemiesLocations::InstanceOrNull()) {
            pointers->InactivePointer(boss->identity);
        }
    }
}

// ---- the dash group --------------------------------------------------------------------------

void EnemyManager::StartCreateDashDelay() {
    const double now = engine::Time::time();
    // Each call stands for one more wait of `kDashDelay`. Since InstantiateDash calls this every
    // frame it is tried, just the earliest and latest start are kept instead of a list; a negative
    // first start means that no wait is running.
    if (dashDelayFirst_ < 0.0) {
        dashDelayFirst_ = now;
    }
    dashDelayLast_ = now;
}

void EnemyManager::TickCreateDashDelay() {
    // A wait that ended during the last frame's routine pass shows in this frame.
    const double previous = lastFrameTime_;
    lastFrameTime_ = engine::Time::time();
    // The small tolerance keeps rounding from delaying the end by a frame. With a delay of 5 s and
    // a first request at 10 s, the wait ends once the previous frame's time has reached 15 s.
    if (dashDelayFirst_ < 0.0 || previous < dashDelayFirst_ + kDashDelay - 1e-9) {
        return;
    }
    dashTimeSpawn = true;
    // Waits requested while the first one ran are still open after it ends. They keep raising the
    // flag on later frames until the latest is over, so a following group may find it already up.
    if (previous >= dashDelayLast_ + kDashDelay - 1e-9) {
        dashDelayFirst_ = dashDelayLast_ = -1.0;  // every wait has ended
    } else {
        // The extra microsecond means that the clock must move on first: a frame with unchanged
        // time ends no further wait.
        dashDelayFirst_ = previous - kDashDelay + 1e-6;  // the next wait ends a frame later
    }
}

engine::GameObject* EnemyManager::InstantiateDash() {
    StartCreateDashDelay();
    if (!dashTimeSpawn) {
        return nullptr;
    }
    // Used up before the remaining checks, so a refused point or a failed load needs another ended
    // wait.
    dashTimeSpawn = false;
    const Vector3 point = FindPosition();
    // The opposite of the zombies' test: here a point is refused for being too far away, beyond
    // `rangedis`.
    if (engine::math::Distance(point, PlayerPosition()) > rangedis) {
        return nullptr;
    }
    engine::GameObject* lead = CreateFromTemplate(_dashenemyID, ManagerTransform());
    if (!lead) {
        return nullptr;
    }
    _listDashEnemy.clear();
    if (auto* z = lead->GetComponentInChildren<EnemyNormal>()) {
        _listDashEnemy.emplace_back(z);
    }
    dashCount = engine::Random::Range(minDashCount, maxDashCount);
    // `dashCount` includes the lead, and each new member becomes a child of the one before. A
    // count of 4 runs i = 0 to 2 and fills four entries. The size check stops the chain when a
    // member without EnemyNormal left the list short, as there is then no parent at index i.
    for (int i = 0; i < dashCount - 1 && i < static_cast<int>(_listDashEnemy.size()); ++i) {
        engine::Transform* parent = &_listDashEnemy[static_cast<std::size_t>(i)]->transform();
        engine::GameObject* member = CreateFromTemplate(_dashenemyID, parent);
        if (!member) {
            break;
        }
        member->transform().Translate(Vector3{-1.f, 0.f, 0.f}, engine::Space::World);
        if (auto* z = member->GetComponentInChildren<EnemyNormal>()) {
            _listDashEnemy.emplace_back(z);
        }
    }
    // Set before the members start, so from here on SetDashDirection measures from the new lead
    // and KeepDashGroupComing sees the group as present.
    dashGameObject = lead;
    for (const auto& ref : _listDashEnemy) {
        EnemyNormal* z = ref.get();
        if (!z) {
            continue;
        }
        z->Init(z->id, identitynum);
        z->SetDashDuration(minDashDuration, maxDashDuration);
        identitynum += 1;
        StartRoutine(z->LoadStuffs(), "LoadStuffs");
        z->transform().SetPosition(point);
        z->StartOperation(false);
    }
    engine::Trace::Line("dash group of {} at ({:.1f}, {:.1f})", _listDashEnemy.size(), point.x, point.z);
    return lead;
}

}  // namespace game
