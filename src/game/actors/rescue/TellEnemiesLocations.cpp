/*
 * Creates, reuses and hides the direction arrows, one slot per kind of target, chosen by the
 * target's tag. CreatePointer first lets GetIfAlreadyHas restart an existing arrow and builds one
 * through MakePointer only when the slot is empty. MakePointer also files the arrow in _dic by
 * identity, which is how InactivePointer finds it. The two static view tests tell callers whether
 * an arrow is wanted at all.
 */
#include "game/actors/rescue/TellEnemiesLocations.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/actors/enemy/Enemy.h"
#include "game/actors/enemy/EnemyManager.h"
#include "game/core/GlobalDefines.h"
#include "game/play/PlayFacts.h"

namespace game {

using GD = GlobalDefines;

TellEnemiesLocations* TellEnemiesLocations::InstanceOrNull() {
    return FindCachedInstance(cached_);
}

void TellEnemiesLocations::SetLayerActive(bool active) {
    if (TellEnemiesLocations* layer = InstanceOrNull()) {
        layer->gameObject().SetActive(active);
    }
}

void TellEnemiesLocations::HideptIfAny() {
    if (TellEnemiesLocations* layer = InstanceOrNull()) {
        layer->Hidept();
    }
}

// With a least distance of 20, a target at 25 or exactly 20 needs an arrow, and one at 12 needs it
// only while off screen.
bool TellEnemiesLocations::NeedsPointer(const engine::Vector3& target, float distance, float minDis) {
    return distance >= minDis || !InsideView(target);
}

bool TellEnemiesLocations::InsideView(const engine::Vector3& world) {
    // A target whose centre just touches the edge is barely seen: hide only once it is in.
    constexpr float kMargin = 0.05f;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return true;  // no view to be outside of: the distance alone decides
    }
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    // Viewport coordinates run from 0 to 1, so x 0.03 counts as outside and 0.5 as inside. The z
    // test is needed because a point behind the camera can still project into that range.
    return v.z > 0.f && v.x >= kMargin && v.x <= 1.f - kMargin && v.y >= kMargin && v.y <= 1.f - kMargin;
}

void TellEnemiesLocations::Awake() {
    _rectTr = dynamic_cast<engine::ui::RectTransform*>(&transform());
    cached_ = this;
}

void TellEnemiesLocations::CreatePointer(const std::string& tag, engine::Transform* targetTr, int identity) {
    if (GetIfAlreadyHas(tag, identity)) {
        return;
    }
    _rectTr = dynamic_cast<engine::ui::RectTransform*>(&transform());
    // Must be set before MakePointer, which passes it to the new arrow's Init.
    enemytargetTr = targetTr;
    if (tag == bossEnemy) {
        if (PlayFacts::IsBossMode() && !enemybosspt) {
            enemybosspt = MakePointer(GD::ZOMBIEBOSS_POINTER, TYPE::ENEMYBOSS, identity);
        }
    } else if (tag == exit) {
        if (!_dic.contains(identity)) {
            exitpt = MakePointer(GD::EXIT_POINTER, TYPE::EXIT, identity);
        }
    } else if (tag == human) {
        const bool goalsLeft = PlayFacts::LeftGoalCount() > 0;
        const bool humanLoaded = PlayFacts::IsHumanLoaded();
        // The slot is empty here, or the method would have returned above. So the last person
        // still gets an arrow with 0 goals left, as long as one is loaded.
        if (goalsLeft || (humanLoaded && !humanpt)) {
            humanpt = MakePointer(GD::HUMAN_POINTER, TYPE::HUMAN, identity);
        }
    }
}

// More than a lookup: it restarts or hides the arrow it finds. An empty slot or an unknown tag
// gives null, and for an unknown tag CreatePointer then builds nothing.
EnemyPointer* TellEnemiesLocations::GetIfAlreadyHas(const std::string& tag, int identity) {
    if (tag == bossEnemy) {
        EnemyPointer* boss = enemybosspt.get();
        if (!boss) {
            return nullptr;
        }
        // Outside boss mode the arrow is returned untouched, which still stops CreatePointer from
        // making another.
        if (!PlayFacts::IsBossMode()) {
            return boss;
        }
        EnemyManager* enemies = EnemyManager::InstanceOrNull();
        if (!enemies || !enemies->_enemyBoss) {
            boss->HidePointer();
        } else {
            boss->StartOperation();
        }
        return boss;
    }
    if (tag == exit) {
        EnemyPointer* pointer = exitpt.get();
        if (!pointer) {
            return nullptr;
        }
        // The exit takes over from the boss, so the boss arrow is hidden each time the exit arrow
        // is restarted.
        if (enemybosspt) {
            enemybosspt->HidePointer();
        }
        pointer->StartOperation();
        return pointer;
    }
    if (tag == human) {
        EnemyPointer* pointer = humanpt.get();
        if (!pointer) {
            return nullptr;
        }
        // One arrow serves one person after another, so it takes the new identity; its key in _dic
        // stays the one it was made with.
        pointer->_identity = identity;
        pointer->StartOperation();
        return pointer;
    }
    return nullptr;
}

void TellEnemiesLocations::InactivePointer(int identity) {
    if (PlayFacts::IsBossMode()) {
        DestroyPointer();
    }
    // The map may still hold an entry whose arrow has been destroyed, so the Ref is tested as well
    // as the key.
    auto it = _dic.find(identity);
    if (it != _dic.end() && it->second) {
        it->second->HidePointer();
    }
}

void TellEnemiesLocations::DestroyPointer() {
    EnemyPointer* boss = enemybosspt.get();
    if (!boss) {
        return;
    }
    // Hiding happens in any case, destruction only when the boss is dead; a living boss keeps its
    // arrow for a later restart. Clearing both references afterwards leaves the slot free for a
    // new boss.
    boss->HidePointer();
    EnemyManager* enemies = EnemyManager::InstanceOrNull();
    engine::GameObject* bossObject = enemies ? enemies->_enemyBoss.get() : nullptr;
    Enemy* enemy = bossObject ? bossObject->GetComponent<Enemy>() : nullptr;
    if (enemy && enemy->IsDie()) {
        boss->DestroyPointer();
        enemybosspt.reset();
        enemies->_enemyBoss.reset();
    }
}

void TellEnemiesLocations::Hidept() {
    // Only one arrow is hidden: while an exit arrow exists, the person's arrow is left as it is.
    if (EnemyPointer* pointer = exitpt.get()) {
        pointer->HidePointer();
    } else if (EnemyPointer* pointer = humanpt.get()) {
        pointer->HidePointer();
    }
}

EnemyPointer* TellEnemiesLocations::MakePointer(std::string_view templateName, TYPE type, int identity) {
    const std::string path = "UI/" + std::string(templateName);
    engine::GameObject* go = engine::Resources::Instantiate(path, &transform());
    if (!go) {
        engine::Log::Error("Can't find asset: {0}", path);
        return nullptr;
    }
    auto* pointer = go->GetComponent<EnemyPointer>();
    if (!pointer) {
        engine::Log::Error("Can't find EnemyPointer component: {0}", path);
        engine::Destroy(go);
        return nullptr;
    }
    pointer->Init(enemytargetTr.get(), identity, type);
    pointer->StartOperation();
    // Reached only by a fully started arrow; the failures above return null and leave no entry in
    // the map.
    _dic[identity] = pointer;
    return pointer;
}

}  // namespace game
