/*
 * Fills the field with pick-up items, replaces them during play and times the magnet, shock and
 * cloak. SetCurrLevel comes first because the level steers the kind draw; LoadItem then creates
 * inactive items over several frames, and SetItemLocation drops them at the prepared points.
 * ReLoadItem later recounts the tagged items and creates more until the cap is reached. Both paths
 * use DrawKind, which leaves its result in Itemprefab, itemid and _coincost for InstantiateItem,
 * and both steer their loops with _isLoaded.
 */
#include "game/actors/item/DropItemManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/actors/item/DropItem.h"
#include "game/actors/item/ItemKinds.h"
#include "game/core/GlobalData.h"
#include "game/core/UtilFunctions.h"
#include "game/data/tables/TableItem.h"
#include "game/data/tables/TableItemLevel.h"
#include "game/data/tables/TableMissionEscape.h"
#include "game/ui/play/PlayHud.h"

namespace game {

namespace {
void ItemCountDown(float time) {
    hud::ElectronicItemCountDown(time);
}
}  // namespace

void DropItemManager::Awake() {
    zeroPos = engine::Vector3{0.f};
    _isLoaded = false;
}

void DropItemManager::TraceEffect(const char* kind, bool on) {
    engine::Trace::Line("item effect {} {}", kind, on ? "start" : "end");
}

// Switching on also rewinds the elapsed time, so a call while the magnet runs restarts it; only a
// real change is traced.
void DropItemManager::SetMagneticState(bool state) {
    if (state) {
        magnetChecktime = 0.f;
    }
    if (state != isMagneticTime) {
        TraceEffect("MAGNETIC", state);
    }
    isMagneticTime = state;
}

void DropItemManager::SetElectronicState(bool state) {
    if (state) {
        electronicChecktime = 0.f;
    } else {
        // UpdateTimers stops sending values once the flag is down, so the countdown is set to 0
        // here.
        ItemCountDown(0.f);
    }
    if (state != isElectronicTime) {
        TraceEffect("ELECTRIONICSHOCK", state);
    }
    isElectronicTime = state;
}

void DropItemManager::SetInvisibleState(bool state) {
    if (state) {
        invisibleChecktime = 0.f;
    }
    if (state != isInvisibleTime) {
        TraceEffect("CLOAK", state);
    }
    isInvisibleTime = state;
}

void DropItemManager::SetCurrLevel(int currentlevel) {
    _currentlevel = currentlevel;
    // While this flag is set LoadItem returns at once, so a new level has to clear it.
    _isLoaded = false;
    refillGaveUpLogged_ = false;
    if (engine::GameObject* player = engine::FindWithTag("Player")) {
        playerTr = &player->transform();
    }
    if (TableItem* table = TableItem::Instance()) {
        if (const TableItem::Data* magnet = table->GetDataByID(static_cast<int>(GD::ITEM::MAGNETIC))) {
            magnetRadius = magnet->value;
            magnetDuration = magnet->time;
        }
        if (const TableItem::Data* shock = table->GetDataByID(static_cast<int>(GD::ITEM::ELECTRIONICSHOCK))) {
            electronicDuration = shock->time;
        }
    }
}

// ---- the kind draw and creation -------------------------------------------------------------

DropItemManager::Draw DropItemManager::DrawKind() {
    // First a kind is drawn evenly from the allowed ids, then a roll is held against its chance at
    // the current level. The ids must run without gaps up to the row count.
    TableItem* items = TableItem::Instance();
    if (!items) {
        return Draw::Missing;
    }
    const bool main = GlobalData::playMode == GD::PLAY_MODE::MAIN;
    const int first = main ? static_cast<int>(GD::ITEM::GOLD) : static_cast<int>(GD::ITEM::ADDHP);
    const int last = static_cast<int>(items->RowCount());
    if (last < first) {
        return Draw::Missing;
    }
    // The upper bound is exclusive, hence last + 1: with first 1 and last 7, ids 1 to 7 can come
    // up.
    const int itemId = engine::Random::Range(first, last + 1);
    const TableItem::Data* row = items->GetDataByID(itemId);
    const int roll = engine::Random::Range(1, 100);
    const TableItemLevel* levels = TableItemLevel::Instance();
    // A kind without a row for the level is treated as a failed roll.
    const TableItemLevel::Data* chance = levels ? levels->GetData(itemId, _currentlevel) : nullptr;
    // The roll lies between 1 and 99, so a chance of 30 passes on 1 to 30 and a chance of 0 never
    // passes.
    if (!chance || roll > chance->probabilities) {
        return Draw::Failed;
    }
    static const std::string kNoName;
    Itemprefab = GetPrefab(row ? row->itemName : kNoName);
    if (!Itemprefab) {
        return Draw::Missing;
    }
    // Only a gold draw updates _coincost; items of other kinds created later are initialised with
    // the value it left.
    if (itemId == static_cast<int>(GD::ITEM::GOLD)) {
        const TableMissionEscape* escape = TableMissionEscape::Instance();
        const TableMissionEscape::Data* level =
            escape ? escape->GetData(static_cast<int>(GD::PLAY_MODE::MAIN), _currentlevel) : nullptr;
        _coincost = level ? level->coinvalue : 0;
    }
    itemid = itemId;
    return Draw::Made;
}

engine::Template DropItemManager::GetPrefab(const std::string& name) {
    // The path is put together in a kept buffer: a refill allocates nothing for it.
    if (prefabPathGroup_ < 0) {
        prefabPath_ = UtilFunctions::GetResourcesPath(GD::ASSETBUNDLE_DROPITEMS);
        prefabPathGroup_ = static_cast<int>(prefabPath_.size());
    }
    // Cutting back to the folder part removes the previous name; without it the names would pile
    // up in the path.
    prefabPath_.resize(static_cast<std::size_t>(prefabPathGroup_));
    prefabPath_ += name;
    engine::Template t = engine::Resources::Load(prefabPath_);
    if (!t) {
        engine::Log::Error("Can't find asset: {0}", name);
    }
    return t;
}

// Returns null at the cap, or when the prefab has no DropItem component, in which case the new
// object is destroyed again. The cap is measured on _ItemArr, so the count is only as fresh as the
// last StopCreateItem call.
game::DropItem* DropItemManager::InstantiateItem(const engine::Template& prefab) {
    if (static_cast<int>(_ItemArr.size()) >= maxItemCount) {
        return nullptr;
    }
    engine::GameObject* go = engine::Resources::Instantiate(prefab, &transform());
    game::DropItem* created = go ? go->GetComponent<game::DropItem>() : nullptr;
    if (!created) {
        if (go) {
            engine::Destroy(go);
        }
        return nullptr;
    }
    // The object is active while Init runs and the effects start loading, then goes inactive,
    // which is the mark GetInactiveItem looks for.
    go->SetActive(true);
    item = created;
    created->Init(_coincost, itemid);
    StartRoutine(created->LoadEffects());
    go->SetActive(false);
    _listItem.emplace_back(created);
    return created;
}

// ---- the first batch ------------------------------------------------------------------------

engine::Routine DropItemManager::LoadItem() {
    if (_isLoaded) {
        co_return;
    }
    if (GlobalData::playMode != GD::PLAY_MODE::MAIN) {
        maxItemCount = GD::MIN_ITEM_COUNT;
    }
    // Each pass creates at most one item and then waits a frame, which spreads the cost. A failed
    // draw adds nothing and is tried again in the next pass, while a failed instantiation ends the
    // batch through _isLoaded.
    while (static_cast<int>(_listItem.size()) < maxItemCount && !_isLoaded) {
        co_await LoadItems();
        co_await engine::NextFrame{};
    }
    _isLoaded = true;
}

engine::Routine DropItemManager::LoadItems() {
    if (_isLoaded || DrawKind() != Draw::Made) {
        co_return;
    }
    if (!InstantiateItem(Itemprefab)) {
        _isLoaded = true;
    } else {
        FindOtherPosition();
    }
}

// Rebuilds the whole list, so the points made after the last created item are the ones
// SetItemLocation uses. They are fixed field coordinates, not offsets from the player, and an
// exact duplicate is drawn again.
void DropItemManager::FindOtherPosition() {
    _listPosition.clear();
    while (static_cast<int>(_listPosition.size()) < maxItemCount) {
        const engine::Vector3 p{engine::Random::Range(GD::DROP_ITEM_MIN_POS_X, GD::DROP_ITEM_MAX_POS_X),
                                GD::SPAWN_HEIGHT,
                                engine::Random::Range(GD::DROP_ITEM_MIN_POS_Z, GD::DROP_ITEM_MAX_POS_Z)};
        if (std::find(_listPosition.begin(), _listPosition.end(), p) == _listPosition.end()) {
            _listPosition.push_back(p);
        }
    }
}

// Run this after LoadItem has finished. Each point takes the first inactive item, so
// StartOperation must activate it before the next point is handled, or the same item would be
// moved again. Points without an inactive item left are skipped.
engine::Routine DropItemManager::SetItemLocation() {
    for (const engine::Vector3& p : _listPosition) {
        DropItem(p);
    }
    co_return;
}

void DropItemManager::DropItem(const engine::Vector3& dropPos) {
    if (game::DropItem* inactive = GetInactiveItem()) {
        inactive->StartOperation(dropPos);
    }
}

game::DropItem* DropItemManager::GetInactiveItem() {
    for (const auto& entry : _listItem) {
        if (entry && !entry->gameObject().activeSelf()) {
            return entry.get();
        }
    }
    return nullptr;
}

// ---- refilling ------------------------------------------------------------------------------

bool DropItemManager::StopCreateItem() {
    // More than a query: it refreshes _ItemArr, which ReLoadItem and InstantiateItem read
    // afterwards.
    engine::Scene::Current().FindGameObjectsWithTag("ITEM", _ItemArr);
    return static_cast<int>(_ItemArr.size()) >= maxItemCount;
}

// Shifts the drop area to the player, or to the origin without one. A point too near the player is
// replaced by zeroPos, which callers must read as "no point". The distance includes the height
// difference.
engine::Vector3 DropItemManager::FindNewPosition() {
    const engine::Vector3 p = playerTr ? playerTr->position() : engine::Vector3{0.f};
    positionX = engine::Random::Range(p.x + GD::DROP_ITEM_MIN_POS_X, p.x + GD::DROP_ITEM_MAX_POS_X);
    positionY = GD::SPAWN_HEIGHT;
    positionZ = engine::Random::Range(p.z + GD::DROP_ITEM_MIN_POS_Z, p.z + GD::DROP_ITEM_MAX_POS_Z);
    pos = engine::Vector3{positionX, positionY, positionZ};
    if (engine::math::Distance(pos, p) < GD::PLAYER_AREA_RADIUS) {
        pos = zeroPos;
    }
    return pos;
}

// One call can replace several items, because each pass recounts the field and clears _isLoaded
// while there is room. With a cap of 10 and 8 tagged items, two creations are followed by a pass
// that counts 10 and returns the second item.
game::DropItem* DropItemManager::ReLoadItem() {
    game::DropItem* created = nullptr;
    // Bounded: a level where no kind can be created, or a drop area that never reaches 30 units
    // from the player, would otherwise keep this call going for ever.
    for (int failed = 0; failed < kMaxRefillAttempts; ++failed) {
        if (!StopCreateItem()) {
            _listItem.clear();
            for (engine::GameObject* go : _ItemArr) {
                if (auto* live = go->GetComponent<game::DropItem>()) {
                    _listItem.emplace_back(live);
                }
            }
            _isLoaded = false;
        } else if (_isLoaded) {
            return created;
        }
        const Draw draw = DrawKind();
        // Missing ends the call at once, whereas a failed roll or a too-near point only uses up
        // one attempt.
        if (draw == Draw::Missing) {
            return created;
        }
        if (draw == Draw::Failed) {
            _isLoaded = true;
            continue;
        }
        if (FindNewPosition() == zeroPos) {
            _isLoaded = true;
            continue;
        }
        game::DropItem* made = InstantiateItem(Itemprefab);
        _isLoaded = true;
        if (!made) {
            continue;
        }
        made->StartOperation(pos);
        created = made;
        failed = -1;  // the bound counts attempts in a row that created nothing
    }
    if (!refillGaveUpLogged_) {
        refillGaveUpLogged_ = true;
        engine::Log::Warning("DropItemManager::ReLoadItem() - no item created in {0} attempts in a row",
                             kMaxRefillAttempts);
    }
    _isLoaded = true;
    return created;
}

// ---- pick-ups and timers --------------------------------------------------------------------

void DropItemManager::ChangeToPickupState(engine::GameObject& hitItem, int itemID, GD::ITEMSTATE itemstate) {
    if (itemstate != GD::ITEMSTATE::PICKUP) {
        return;
    }
    game::DropItem* kind = nullptr;
    // The id must match the object's component: a gold id on an object without ItemGold yields
    // null and the touch has no effect.
    switch (static_cast<GD::ITEM>(itemID)) {
        case GD::ITEM::GOLD:
            kind = hitItem.GetComponent<ItemGold>();
            break;
        case GD::ITEM::ADDHP:
            kind = hitItem.GetComponent<ItemAddHp>();
            break;
        case GD::ITEM::MAGNETIC:
            kind = hitItem.GetComponent<ItemMagnetic>();
            break;
        case GD::ITEM::FEVERCHARGER:
            kind = hitItem.GetComponent<ItemFeverCharger>();
            break;
        case GD::ITEM::ELECTRIONICSHOCK:
            kind = hitItem.GetComponent<ItemElectronicShock>();
            break;
        case GD::ITEM::BOMB:
            kind = hitItem.GetComponent<ItemBomb>();
            break;
        default:
            break;
    }
    if (kind) {
        kind->Pickup();
    }
}

void DropItemManager::Update() {
    UpdateTimers(engine::Time::deltaTime());
}

// Magnet and cloak compare before adding the frame's time: with a duration of 5 and steps of 1
// second they still run at 5 and end when the check sees 6. The shock adds first and ends on
// reaching its duration.
void DropItemManager::UpdateTimers(float dt) {
    if (isMagneticTime) {
        if (magnetDuration < magnetChecktime) {
            SetMagneticState(false);
        }
        magnetChecktime += dt;
    }
    if (isElectronicTime) {
        // With a duration of 5 and steps of 1 second the HUD receives 6, 5, 4, 3, 2 and then the 0
        // from SetElectronicState.
        electronictimecount = electronicDuration - electronicChecktime + 1.f;
        ItemCountDown(electronictimecount);
        electronicChecktime += dt;
        if (electronicChecktime >= electronicDuration) {
            SetElectronicState(false);
        }
    }
    if (isInvisibleTime) {
        if (invisibleDuration < invisibleChecktime) {
            SetInvisibleState(false);
        }
        invisibleChecktime += dt;
    }
}

}  // namespace game
