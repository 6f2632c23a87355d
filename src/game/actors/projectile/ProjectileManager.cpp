/*
 * Builds the projectile pools and hands out free shots by name. LoadProjectile must have finished
 * for a name before GetInactiveProjectile can serve it, since a pool is registered only after its
 * first projectile has loaded its effects and sounds.
 */
#include "game/actors/projectile/ProjectileManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/actors/projectile/ProjectilePool.h"
#include "game/core/UtilFunctions.h"

namespace game {

void ProjectileManager::Awake() {
    _transform = &transform();
    _dic.clear();
}

ProjectilePool* ProjectileManager::Pool(std::string_view name) const {
    auto it = _dic.find(name);
    return it == _dic.end() ? nullptr : it->second.get();
}

engine::Routine ProjectileManager::LoadProjectile(int /*bundleVersion*/, std::string assetName,
                                                  int instantiateCount) {
    if (Pool(assetName)) {
        co_return;
    }
    engine::Template projectile = engine::Resources::Load(
        UtilFunctions::GetResourcesPath(GlobalDefines::ASSETBUNDLE_PROJECTILES) + assetName);
    if (!projectile) {
        engine::Log::Error("load asset fail : {0}", assetName);
        co_return;
    }
    engine::GameObject* go = engine::GameObject::Create(assetName + "_Pool");
    go->transform().SetParent(&transform(), false);
    auto* pool = go->AddComponent<ProjectilePool>();
    engine::Ref<ProjectilePool> poolRef(pool);
    pool->Init(assetName, std::move(projectile), instantiateCount);
    // The first projectile is warmed up once: shown below the arena while its effects load.
    engine::Ref<Projectile> first(pool->GetInactiveProjectile());
    if (Projectile* p = first.get()) {
        p->transform().SetPosition({0.f, -500.f, 0.f});
        p->gameObject().SetActive(true);
        co_await p->LoadStuffs();
    }
    if (Projectile* p = first.get()) {
        p->gameObject().SetActive(false);
        p->transform().SetPosition({0.f, 0.f, 0.f});
    }
    // Checked again because a second load of the same name can pass the first test during the
    // wait; the load that finishes first keeps the name.
    if (poolRef && !Pool(assetName)) {
        _dic[assetName] = poolRef;
    }
}

Projectile* ProjectileManager::GetInactiveProjectile(std::string_view name) {
    ProjectilePool* pool = Pool(name);
    // Callers must handle null: an unknown name is logged, and no pool is made on demand.
    if (!pool) {
        engine::Log::Error("Not loaded projectiles. projectiles name: {0}", name);
        return nullptr;
    }
    return pool->GetInactiveProjectile();
}

}  // namespace game
