#pragma once
// Keeps a field of pick-up items around the player during a play: a first batch scattered over
// the drop area, then a new item near the player (never closer than 30) whenever one dies. It
// also runs the timers of the magnet, the electric shock and the cloak.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/GlobalDefines.h"
#include "game/core/Singleton.h"

namespace game {

class DropItem;

class DropItemManager : public Singleton<DropItemManager> {
  public:
    using GD = GlobalDefines;
    // Refill attempts in a row that create nothing before the call gives up (no kind can be
    // created, or no point lies far enough from the player).
    static constexpr int kMaxRefillAttempts = 200;
    static constexpr float kDefaultInvisibleDuration = 5.f;

    // The scene's item manager, or none (no log). Zombies and the player ask on every contact,
    // so the manager announces itself while it is enabled instead of being searched for.
    static DropItemManager* InstanceOrNull() { return instance.get(); }

    int maxItemCount = GD::MIN_ITEM_COUNT;
    std::vector<engine::Ref<game::DropItem>> _listItem;
    std::vector<engine::GameObject*> _ItemArr;
    std::vector<engine::Vector3> _listPosition;
    engine::Template Itemprefab;
    engine::Ref<game::DropItem> item;
    float positionX = 0.f;
    float positionY = 0.f;
    float positionZ = 0.f;
    engine::Ref<engine::Transform> playerTr;
    engine::Vector3 pos{0.f};
    int _coincost = 0;
    int _currentlevel = 0;
    int itemid = 0;
    float magnetRadius = 0.f;
    float magnetDuration = 0.f;
    float magnetChecktime = 0.f;
    float electronicDuration = 0.f;
    float electronicChecktime = 0.f;
    float invisibleDuration = kDefaultInvisibleDuration;
    float invisibleChecktime = 0.f;
    engine::Vector3 zeroPos{0.f};
    bool isMagneticTime = false;
    bool isElectronicTime = false;
    bool isInvisibleTime = false;
    float electronictimecount = 0.f;

    bool IsMagneticTime() const { return isMagneticTime; }
    bool IsElectronicTime() const { return isElectronicTime; }
    bool IsInvisibleTime() const { return isInvisibleTime; }
    void SetMagneticState(bool state);
    void SetElectronicState(bool state);
    void SetInvisibleState(bool state);
    bool IsLoaded() const { return _isLoaded; }

    // Whether the scene's item manager has the timer on (false without one).
    static bool ElectronicTimeNow() {
        DropItemManager* m = InstanceOrNull();
        return m && m->isElectronicTime;
    }

    void SetCurrLevel(int currentlevel);
    engine::Routine LoadItem();
    engine::Routine SetItemLocation();
    // The player touched `hitItem`; `itemID` is its kind.
    void ChangeToPickupState(engine::GameObject& hitItem, int itemID, GD::ITEMSTATE itemstate);
    bool StopCreateItem();
    // Tops the field up; returns the item it created last (none when it created nothing).
    game::DropItem* ReLoadItem();
    engine::Template GetPrefab(const std::string& name);
    game::DropItem* InstantiateItem(const engine::Template& prefab);
    void FindOtherPosition();
    engine::Vector3 FindNewPosition();
    game::DropItem* GetInactiveItem();
    void DropItem(const engine::Vector3& dropPos);

    void Awake() override;
    void OnEnable() override { instance = this; }
    void OnDisable() override {
        if (instance.get() == this) {
            instance.reset();
        }
    }
    void Update() override;

  private:
    // The kind draw: a kind drawn, its roll passed and its template found; or the roll failed;
    // or no template (or no table) to create it from.
    enum class Draw { Made, Failed, Missing };
    Draw DrawKind();
    engine::Routine LoadItems();
    void UpdateTimers(float dt);
    static void TraceEffect(const char* kind, bool on);
    bool _isLoaded = false;
    bool refillGaveUpLogged_ = false;
    std::string prefabPath_;    // "DropItems/" and the last name asked for
    int prefabPathGroup_ = -1;  // length of the "DropItems/" part, -1 before the first
    std::vector<engine::GameObject*> found_;
};

}  // namespace game
