/*
 * Loads a stage's goals from the mission tables, spawns people and the exit around the player, and
 * drives the arrows that point to them. Init fetches the player and the templates, and
 * LoadTableEscape fills the distances that placement reads later, so both belong before
 * CreateHumans and InstantiateExit. Placement hands out identities from one shared counter, and
 * the pointer layer uses those numbers to tell targets apart. LateUpdate then searches the scene
 * again, creates a missing arrow through TellEnemiesLocations and leaves showing or hiding an
 * existing one to CalculateDistance. PlayManager's isHumanloaded flag links the spawn attempts
 * with the rest of the play.
 */
#include "game/actors/rescue/EscapeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/actors/effects/AnimationEventCommunicator.h"
#include "game/actors/rescue/Exit.h"
#include "game/actors/rescue/FindMe.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/core/GlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/UtilFunctions.h"
#include "game/data/saved/UserDataManager.h"
#include "game/data/tables/TableIndex.h"
#include "game/data/tables/TablePlayer.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/PlayHud.h"

namespace game {

namespace {

constexpr std::string_view kContainer = "FindMe";
constexpr std::string_view kFirstBody = "FindMe01";
constexpr std::string_view kExit = "Exitprefab";

std::string HumanPath(std::string_view name) {
    return UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_HUMAN) + std::string(name);
}

// A failed load is only logged, and the empty template goes back to the caller, so users of the
// result test it before they instantiate.
engine::Template LoadTemplate(const std::string& path, std::string_view name) {
    engine::Template t = engine::Resources::Load(path);
    if (!t) {
        engine::Log::Error("Can't find asset: {0}", name);
    }
    return t;
}

}  // namespace

EscapeManager* EscapeManager::Instance() {
    return FindCachedInstance(_instance);
}

void EscapeManager::Awake() {
    zeroPos = engine::Vector3{0.f};
    _transform = &transform();
    identity = kFirstIdentity;
    _listHumans.clear();
    _instance = this;
}

// There is no wait inside, so the set-up completes in a single run of the routine. A missing
// player leaves playerTr unset, which keeps LateUpdate idle and makes SetPosition measure from the
// origin.
engine::Routine EscapeManager::Init() {
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        playerTr = &player->transform();
    }
    humanprefab = LoadTemplate(HumanPath(kContainer), kContainer);
    CreateExit();
    co_return;
}

// Looks the player up again because InstantiateExit also calls this as a second chance when the
// exit template is still empty.
void EscapeManager::CreateExit() {
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        playerTr = &player->transform();
    }
    exitprefab =
        LoadTemplate(UtilFunctions::GetResourcesPath(GD::ASSETBUNDLE_EXIT) + std::string(kExit), kExit);
}

// Tries the sources in order: a positive currentlevel, then testlevel in a test play, then the
// saved level of the mode. With currentlevel 7 the result is 7 even in a test play; with 0 in a
// test play it is testlevel.
int EscapeManager::StageLevel() const {
    // The play manager has just worked out the level of this play (a chosen one, or the one a
    // continue resumes); the saved level stands in without a play manager.
    PlayManager* pm = PlayManager::Instance();
    if (pm && pm->currentlevel > 0) {
        return pm->currentlevel;
    }
    if (pm && pm->istestplay) {
        return pm->testlevel;
    }
    const auto& user = UserDataManager::GetData();
    return GlobalData::playMode == GD::PLAY_MODE::MAIN ? user.escape_level : user.rescuepeople_level;
}

// The row is looked up before anything is written, so a false result leaves the earlier goal and
// distances in place. A rescue row sets no exit distance, so exitminDis keeps its value there. The
// stored row pointer refers into the table and is not owned here.
bool EscapeManager::LoadTableEscape() {
    const int level = StageLevel();
    if (GlobalData::playMode == GD::PLAY_MODE::MAIN) {
        TableMissionEscape* table = TableMissionEscape::Instance();
        const TableMissionEscape::Data* row = table ? index::Find(table->dicData, level) : nullptr;
        if (!row) {
            return false;
        }
        tbEscapeData = row;
        humanminDis = row->humanRange;
        exitminDis = row->exitRange;
        maxHumanCount = row->goal;
        return true;
    }
    if (GlobalData::playMode == GD::PLAY_MODE::RESCUE) {
        TableMissionRescuePeople* table = TableMissionRescuePeople::Instance();
        const TableMissionRescuePeople::Data* row = table ? index::Find(table->dicData, level) : nullptr;
        if (!row) {
            return false;
        }
        tbRescueData = row;
        humanminDis = row->humanRange;
        maxHumanCount = row->goal;
        return true;
    }
    return false;
}

// Rebuilds the list from scratch on each call, and turns the raw search results into Refs, which
// the users test before they go on.
void EscapeManager::FindHumans() {
    engine::Scene::Current().FindGameObjectsWithTag("FINDME", found_);
    humans.clear();
    for (engine::GameObject* go : found_) {
        humans.emplace_back(go);
    }
}

void EscapeManager::CreateHumans() {
    const GD::PLAY_MODE mode = GlobalData::playMode;
    if (mode != GD::PLAY_MODE::RESCUE && mode != GD::PLAY_MODE::MAIN) {
        return;
    }
    // In the main mode a boss stage places nobody, and once the exit stands no further person may
    // appear.
    if (mode == GD::PLAY_MODE::MAIN && ((tbEscapeData && tbEscapeData->bossID != 0) || exitObject)) {
        return;
    }
    // A fresh search, not the list of placed people, decides whether someone is still waiting. One
    // tagged object found is enough to put off the next spawn.
    FindHumans();
    PlayManager* pm = PlayManager::Instance();
    if (!humans.empty() || !pm || pm->isHumanloaded || pm->IsBossMode()) {
        return;
    }
    InstantiateHuman(mode);
}

std::string EscapeManager::PickBodyName() const {
    TablePlayer* table = TablePlayer::Instance();
    const int rows = table ? static_cast<int>(table->listData.size()) : 0;
    const int id = engine::Random::Range(1, rows + 1);
    // Only ids 1 to 10 are looked up. In a table of 12 rows a drawn 11 gives no row and ends in
    // the fallback body, as does a missing or empty table.
    const TablePlayer::Data* row = table && id >= 1 && id <= 10 ? table->GetDataByID(id) : nullptr;
    if (!row) {
        // The body of the first character stands in (the container itself is no body).
        engine::Log::Error("FindMe Prefab is Cant find");
        return std::string(kFirstBody);
    }
    if (!engine::Resources::Exists(HumanPath(row->FindMePrefab))) {
        engine::Log::Error("Can't find asset: {0}", row->FindMePrefab);
        return std::string(kFirstBody);
    }
    return row->FindMePrefab;
}

void EscapeManager::InstantiateHuman(GD::PLAY_MODE mode) {
    PlayManager* pm = PlayManager::Instance();
    // _listHumans gains one entry for each successful placement, so reaching humanNeeds stops
    // spawning even while goals are left.
    if (!pm || pm->GetLeftGoalCount() <= 0 || static_cast<int>(_listHumans.size()) >= humanNeeds ||
        pm->isHumanloaded) {
        return;
    }
    // Set before the steps that can fail: while it is true, CreateHumans and this method return
    // early, so a missing template or component is not tried again by later calls. A rejected spot
    // is the one failure below that clears it.
    pm->isHumanloaded = true;
    if (!humanprefab) {
        return;  // no further human is tried in this play
    }
    engine::GameObject* container = engine::Resources::Instantiate(humanprefab, &transform());
    FindMe* fm = container ? container->GetComponent<FindMe>() : nullptr;
    if (!fm) {
        engine::Log::Error("Can't find FindMe component: {0}", kContainer);
        if (container) {
            engine::Destroy(container);
        }
        return;
    }
    const std::string bodyName = PickBodyName();
    findmeprefab = engine::Resources::Load(HumanPath(bodyName));
    engine::GameObject* body = engine::Resources::Instantiate(findmeprefab, &container->transform());
    if (body) {
        // Animation events raised on the body are passed to the container, where the FindMe
        // component sits. The body stays hidden until a spot has been accepted, so a rejected
        // attempt never shows it.
        body->AddComponent<AnimationEventCommunicator>()->receiver = container;
        body->SetActive(false);
        fm->obj = body;
    }
    human = fm;
    // One draw is made per attempt. If it lands too near, the container goes, its child body with
    // it, and the cleared flag lets a later CreateHumans call draw again. The identity has not
    // advanced yet, so no number is lost.
    if (!SetPosition(mode, humanminDis)) {
        engine::Destroy(container);
        pm->isHumanloaded = false;
        return;
    }
    container->transform().SetPosition(pos);
    if (body) {
        body->SetActive(true);
    }
    // The colliders come on only after the move to the final spot. The identity is set before the
    // state change, and obj must already be set because entering IDLE looks for the animator in
    // it.
    fm->showCols();
    fm->SetIdentity(identity);
    fm->SetStateIDLE();
    _listHumanIdentities.push_back(identity);
    engine::Trace::Line("human placed id={} at ({:.1f}, {:.1f})", identity, pos.x, pos.z);
    // Each number is used once: three people get 2000, 2001 and 2002, and an exit placed next gets
    // 2003. CreatePointer relies on this, since it makes no exit arrow for an identity already in
    // its map.
    identity += 1;
    _listHumans.emplace_back(fm);
}

bool EscapeManager::SetPosition(GD::PLAY_MODE /*mode*/, float minDis) {
    const engine::Vector3 p = playerTr ? playerTr->position() : engine::Vector3{0.f};
    // Adding humanminDis to both bounds moves the range without widening it: with the player at x
    // 10 and a distance of 20, x is drawn from 30 plus the minimum to 30 plus the maximum.
    positionX = engine::Random::Range(p.x + GD::DROP_ITEM_MIN_POS_X + humanminDis,
                                      p.x + GD::DROP_ITEM_MAX_POS_X + humanminDis);
    positionY = GD::SPAWN_HEIGHT;
    positionZ = engine::Random::Range(p.z + GD::DROP_ITEM_MIN_POS_Z + humanminDis,
                                      p.z + GD::DROP_ITEM_MAX_POS_Z + humanminDis);
    pos = engine::Vector3{positionX, positionY, positionZ};
    // The distance is taken in three dimensions, so the gap between the spawn height and the
    // player's height counts towards minDis.
    _distance = engine::math::Distance(pos, p);
    return _distance >= minDis;
}

// Repeated calls do nothing while an exit exists. A failed attempt leaves exitObject empty, so a
// later call may try again.
void EscapeManager::InstantiateExit() {
    if (exitObject) {
        return;
    }
    if (!exitprefab) {
        CreateExit();
        if (!exitprefab) {
            return;
        }
    }
    engine::GameObject* go = engine::Resources::Instantiate(exitprefab, &transform());
    Exit* exit = go ? go->GetComponent<Exit>() : nullptr;
    if (!exit) {
        engine::Log::Error("Can't find Exit component: {0}", kExit);
        if (go) {
            engine::Destroy(go);
        }
        return;
    }
    exitObject = exit;
    // Exit::SetPosition only works out the spot and enters IDLE; the object itself is moved by the
    // next line.
    const engine::Vector3 spot = exit->SetPosition(exitminDis);
    go->transform().SetPosition(spot);
    exit->SetIdentity(identity);
    engine::Trace::Line("exit placed at ({:.1f}, {:.1f}) id={}", spot.x, spot.z, identity);
    identity += 1;
}

// Without a player the result is 0, which is below a positive least distance, so the camera view
// alone decides whether an arrow is needed.
float EscapeManager::DistanceToPlayer(const engine::Transform& t) const {
    return playerTr ? engine::math::Distance(t.position(), playerTr->position()) : 0.f;
}

void EscapeManager::LateUpdate() {
    PlayManager* pm = PlayManager::Instance();
    if (!pm || !pm->IsPlayState() || pm->IsEndGame() || !playerTr) {
        return;
    }
    TellEnemiesLocations* pointers = TellEnemiesLocations::InstanceOrNull();
    if (!pointers) {
        return;
    }
    // The exit comes first. In the frame its arrow is requested no distance check follows here;
    // from then on CalculateDistance shows or hides it. _tag is stored because CalculateDistance
    // passes it on later without setting it.
    if (Exit* exit = exitObject.get()) {
        if (pointers->exitpt) {
            CalculateDistance();
        } else {
            targetTr = &exit->transform();
            _dist = DistanceToPlayer(exit->transform());
            _tag = exit->tag();
            pointers->CreatePointer(_tag, targetTr.get(), exit->identity);
        }
    }
    FindHumans();
    if (humans.empty()) {
        return;
    }
    if (pointers->humanpt) {
        CalculateDistance();
        return;
    }
    engine::GameObject* first = humans.front().get();
    FindMe* fm = first ? first->GetComponent<FindMe>() : nullptr;
    if (!fm) {
        return;
    }
    // Takes the first person found, which also covers one that InstantiateHuman did not place, so
    // that CalculateDistance has a target next frame.
    human = fm;
    targetTr = &first->transform();
    _dist = DistanceToPlayer(first->transform());
    _tag = first->tag();
    pointers->CreatePointer(_tag, targetTr.get(), fm->identity);
}

void EscapeManager::CalculateDistance() {
    PlayManager* pm = PlayManager::Instance();
    TellEnemiesLocations* pointers = TellEnemiesLocations::InstanceOrNull();
    if (!pm || !pm->IsPlayState() || pm->IsEndGame() || !pointers) {
        return;
    }
    // An exit ends the method here, so the arrow for a person is no longer updated once there is
    // one.
    if (Exit* exit = exitObject.get()) {
        targetTr = &exit->transform();
        _dist = DistanceToPlayer(exit->transform());
        if (TellEnemiesLocations::NeedsPointer(targetTr->position(), _dist, exitminDis)) {
            hud::ShowPointer(_tag, targetTr.get(), exit->identity);
        } else {
            pointers->Hidept();
        }
        return;
    }
    if (!pointers->humanpt) {
        return;
    }
    FindMe* fm = human.get();
    // A freed person stays in the scene for a moment while running off; the dead flag keeps the
    // arrow from being shown again during that time.
    if (!fm || fm->dead) {
        return;
    }
    targetTr = &fm->transform();
    _dist = DistanceToPlayer(fm->transform());
    if (TellEnemiesLocations::NeedsPointer(targetTr->position(), _dist, humanminDis)) {
        hud::ShowPointer(_tag, targetTr.get(), fm->identity);
    } else {
        pointers->Hidept();
    }
}

}  // namespace game
