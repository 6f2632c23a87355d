#pragma once
// The rescue and main modes' humans and exit: the escape manager places the humans a stage
// needs one at a time at a random spot away from the player, keeps the direction pointer to the
// waiting human (and later to the exit) up to date, and in the main mode places the exit once
// the last human has been rescued.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/data/tables/TableMissionEscape.h"
#include "game/data/tables/TableMissionRescuePeople.h"

namespace game {

class Exit;
class FindMe;

class EscapeManager : public engine::Component {
  public:
    using GD = GlobalDefines;

    static constexpr int kFirstIdentity = 2000;

    // The scene's escape manager, found on first use and cached; none outside the play scene.
    static EscapeManager* Instance();
    static EscapeManager* InstanceOrNull() { return Instance(); }

    // Fields, in declared order.
    int maxHumanCount = 0;
    engine::Ref<engine::Transform> _transform;
    std::vector<int> _listHumanIdentities;
    std::vector<engine::Ref<FindMe>> _listHumans;
    // The active humans found by the last search.
    std::vector<engine::Ref<engine::GameObject>> humans;
    engine::Template humanprefab;
    engine::Template exitprefab;
    engine::Template findmeprefab;
    engine::Ref<Exit> exitObject;
    engine::Ref<FindMe> human;
    const TableMissionEscape::Data* tbEscapeData = nullptr;
    const TableMissionRescuePeople::Data* tbRescueData = nullptr;
    int identity = kFirstIdentity;
    engine::Vector3 zeroPos{0.f};
    float _distance = 15.f;
    engine::Ref<engine::Transform> playerTr;
    float humanminDis = 20.f;
    float exitminDis = 20.f;
    engine::Vector3 pos{0.f};
    float positionX = 0.f;
    float positionY = 0.f;
    float positionZ = 0.f;
    int humanNeeds = 0;
    engine::Ref<engine::Transform> targetTr;
    float _dist = 0.f;
    std::string _tag;

    // The play's set-up: the player and the two templates.
    engine::Routine Init();
    // Takes this stage's mission row; false without one (or in another mode).
    bool LoadTableEscape();
    // One attempt at placing the next human (the play manager asks on late frames while no
    // human is loaded).
    void CreateHumans();
    void InstantiateHuman(GD::PLAY_MODE mode);
    // Draws a human's spot; true when it lies at least `minDis` from the player.
    bool SetPosition(GD::PLAY_MODE mode, float minDis);
    void InstantiateExit();
    void CreateExit();
    void CalculateDistance();

    void Awake() override;
    void LateUpdate() override;

  private:
    int StageLevel() const;
    void FindHumans();
    std::string PickBodyName() const;
    float DistanceToPlayer(const engine::Transform& t) const;

    std::vector<engine::GameObject*> found_;
    static inline engine::Ref<EscapeManager> _instance;
};

}  // namespace game
