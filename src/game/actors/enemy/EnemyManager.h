#pragma once
// The scene's single spawner of enemies. A play hands it the current level's mission row; from
// then on, while the play runs, it keeps the zombies in the arena up to the row's cap (reusing
// inactive ones before creating new ones, at random points around the player), creates the
// level's boss, creates and re-creates the main mode's dash-zombie group, shows or hides the
// boss's pointer, and holds the two timed flags that boss skills raise. A row with a
// startEnemyCount opens the play with that many zombies in a crowd ahead of the player at GO.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/StateMachines.h"
#include "game/data/tables/TableMissionEscape.h"
#include "game/data/tables/TableMissionFeverCount.h"
#include "game/data/tables/TableMissionKillBoss.h"
#include "game/data/tables/TableMissionRescuePeople.h"
#include "game/data/tables/TableMissionTimeAttack.h"
#include "game/play/PlayEvents.h"

namespace game {

class Enemy;
class EnemyNormal;

class EnemyManager : public StateMachines {
    HORDE_STATES(EnemyManager, NONE, CREATE)

  public:
    using GD = GlobalDefines;

    EnemyManager();

    // The scene's enemy manager, found on first use ("Singleton is null" when there is none).
    static EnemyManager* Instance();
    // The same without the log line.
    static EnemyManager* InstanceOrNull();

    // Loaders: each takes its columns of the row at once and enters CREATE.
    void LoadEscapeData(const TableMissionEscape::Data& row);
    void LoadTimeAttackData(const TableMissionTimeAttack::Data& row);
    void LoadFeverModeData(const TableMissionFeverCount::Data& row);
    void LoadRescuePeopleData(const TableMissionRescuePeople::Data& row);
    void LoadKillBossData(const TableMissionKillBoss::Data& row);
    // The loader of the mode, with the mode's mission row of `level`; false when the mode has
    // no loader (NORMAL) or no such row.
    bool LoadStageData(GD::PLAY_MODE mode, int level);

    void AllStop();
    bool HavetoLoadDash() const { return havetoLoadDash; }
    void ReadyToLoadDash(bool state) { havetoLoadDash = state; }
    bool Boss5Shield() const { return _boss5Shield; }
    void SetBoss5Shield(bool value);
    bool Boss2Booster() const { return _boss2Booster; }
    void SetBoss2Booster(bool value);
    engine::Routine StartBoss5Shield(bool state);
    engine::Routine StartBoss2Booster(bool state);
    const std::vector<int>& GetEnemyIDs() const { return _enemyIDs; }
    int GetIdentityNum() const { return identitynum; }
    void IncreaseIdentityNum() { ++identitynum; }

    // Half the side of the square around the player that spawn points are drawn from.
    static constexpr float kSpawnRange = 100.f;
    // The opening horde stands between these distances ahead of the player, within this angle
    // either side of its heading: on the screen at GO, near enough to come at once.
    static constexpr float kHordeNear = 14.f;
    static constexpr float kHordeFar = 28.f;
    static constexpr float kHordeHalfAngle = 40.f;  // degrees
    engine::Vector3 FindPosition();
    engine::Vector3 SetDashDirection();
    engine::GameObject* GetInactiveEnemy();
    engine::GameObject* InstantiateEnemy();
    engine::GameObject* InstantiateBossEnemy();
    engine::GameObject* InstantiateDash();
    void CalculateEnemyBossDistance();
    void CalculateEnemyDistance() {}

    void OnChangePlayState(PlayState playState);

    // Fields, in declared order.
    int identitynum = 1000;
    int maxEnemyCount = GD::MAX_ENEMY_COUNT;
    int dashCount = 0;
    engine::Ref<EnemyNormal> enemy;
    engine::Ref<Enemy> enemyBoss;
    engine::Ref<engine::GameObject> dashGameObject;
    std::vector<engine::Ref<engine::GameObject>> _listEnemy;
    std::vector<engine::Ref<EnemyNormal>> _listDashEnemy;
    std::vector<engine::GameObject*> allEnemies;
    engine::Ref<engine::GameObject> _enemyBoss;
    float timeSpan = 0.f;
    float _createTerm = 1.f;
    bool dashTimeSpawn = false;
    std::vector<int> _enemyIDs;
    std::vector<int> _bossIDS;
    int bossID = 0;
    int _dashenemyID = 0;
    bool havetoLoadDash = false;
    int minDashCount = 0;
    int maxDashCount = 0;
    float minDashDuration = 0.f;
    float maxDashDuration = 0.f;
    bool createMoreEnemy = false;
    bool continueBossplay = false;
    engine::Ref<engine::Transform> playerTr;
    float positionX = 0.f;
    float positionY = 0.f;
    float positionZ = 0.f;
    engine::Vector3 pos{0.f};
    engine::Vector3 _dashpos{0.f};
    engine::Vector3 dashTr{0.f};
    engine::Vector3 dashdir{0.f};
    float minDis = 20.f;
    float rangedis = 20.f;
    float bossShieldDuration = 5.f;
    bool _boss5Shield = false;
    float bossBoosterDuration = 3.f;
    bool _boss2Booster = false;
    int startEnemyCount = 0;  // the row's opening horde

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine NONE_EnterState();
    engine::Routine CREATE_EnterState();
    void CREATE_Update();
    void SpawnTick();
    void KeepDashGroupComing();

    // The dash-group delay: every attempt starts a 3 s wait that then allows the next attempt.
    // Attempts come once a frame while no group exists, so the waits are kept as the window
    // of their start times rather than as one routine each.
    void StartCreateDashDelay();
    void TickCreateDashDelay();

    engine::Vector3 PlayerPosition() const;
    engine::Transform* ManagerTransform() { return &transform(); }
    engine::GameObject* CreateFromTemplate(int enemyId, engine::Transform* parent);
    engine::GameObject* CreateZombieAt(int id, const engine::Vector3& point);
    engine::Vector3 HordePosition(float heading);
    void SpawnHorde();
    bool hordeDue_ = false;  // the opening horde comes with the first spawn frame of the play

    static constexpr float kDashDelay = 3.f;
    double dashDelayFirst_ = -1.0;
    double dashDelayLast_ = -1.0;
    double lastFrameTime_ = 0.0;
    engine::EventHandle playStateSub_ = 0;
    static inline engine::Ref<EnemyManager> _instance;
};

}  // namespace game
