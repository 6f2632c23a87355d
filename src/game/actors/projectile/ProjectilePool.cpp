/*
 * Keeps the copies of one template and lends out those that are inactive. There is no return call:
 * deactivating a projectile frees it, and activating it takes it.
 */
#include "game/actors/projectile/ProjectilePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ProjectilePool::Init(std::string name, engine::Template projectileTemplate, int instantiateCount) {
    _name = std::move(name);
    _template = std::move(projectileTemplate);
    _listProjectile.clear();
    // A negative count is treated as 0, and 8 spare places let the pool grow a little without
    // reallocating: 20 reserves 28.
    _listProjectile.reserve(static_cast<std::size_t>(std::max(instantiateCount, 0)) + 8);
    for (int i = 0; i < instantiateCount; ++i) {
        InstantiateProjectile();
    }
}

Projectile* ProjectilePool::InstantiateProjectile() {
    if (!_template) {
        engine::Log::Error("No projectile prefab. name: {0}", _name);
        return nullptr;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(_template, &transform());
    auto* projectile = copy ? copy->GetComponent<Projectile>() : nullptr;
    if (!projectile) {
        engine::Log::Error("Can't find projectile component. name: {0}", _name);
        return nullptr;
    }
    copy->SetActive(false);
    _listProjectile.emplace_back(projectile);
    return projectile;
}

Projectile* ProjectilePool::GetInactiveProjectile() {
    // Nothing is reserved by this search: two calls with no activation between them return the
    // same projectile. Entries whose object is gone are skipped.
    for (const auto& ref : _listProjectile) {
        Projectile* p = ref.get();
        if (p && !p->gameObject().activeSelf()) {
            return p;
        }
    }
    return InstantiateProjectile();
}

}  // namespace game
