/*
 * Owns the life of the Bullet world and keeps a pooled entry for each registered collider and
 * rigidbody. Registering or changing a collider only marks its entry dirty; Bullet objects are
 * built later in Flush, which a step or a query reaches through SyncTransforms or PrepareQuery.
 * Component and entry point at each other through entry_, and a null entry_ means the component is
 * not registered. Simulate fixes the order of a step: transforms in, forces and velocities, one
 * Bullet step, poses out, then contact callbacks.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletAllocator.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {
// Before main, so Bullet has allocated nothing yet.
[[maybe_unused]] const bool g_bulletAllocator = detail::UseRecycledMemoryForBullet();
PhysicsWorld* g_current = nullptr;
constexpr float kGravity = -9.81f;
}  // namespace

namespace {
// Only the starting capacity: the lists still grow past 256 entries.
constexpr std::size_t kListRoom = 256;
}  // namespace

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0.f, kGravity, 0.f));
    // Bullet keeps the bare pointer, so the filter has to be a member that lives beside the world.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static objects sleep and are moved by hand; only active ones need new bounds each step.
    world.setForceUpdateAllAabbs(false);
    queryObject.setCollisionShape(&querySphere);
    // Room for a crowd coming and going, so a play's new highs seldom reach the heap.
    bodies.reserve(kListRoom);
    retiredShapes.reserve(kListRoom);
}

PhysicsWorld::Impl::~Impl() {
    // Entries own Bullet objects that the world still lists; take them out first.
    bodyPool.ForEachLive([&](BodyEntry& b) {
        if (b.rigidBody) {
            world.removeRigidBody(b.rigidBody.get());
        }
    });
    colliderPool.ForEachLive([&](ColliderEntry& c) {
        if (c.object) {
            world.removeCollisionObject(c.object.get());
        }
    });
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    g_current = this;
    AdoptExistingComponents();
}

PhysicsWorld::~PhysicsWorld() {
    // Components can outlive the world. With entry_ cleared, a later Unregister or ShapeChanged
    // finds null and does nothing instead of reaching into a freed pool.
    impl_->colliderPool.ForEachLive([](detail::ColliderEntry& c) { c.collider->entry_ = nullptr; });
    impl_->bodyPool.ForEachLive([](detail::BodyEntry& b) { b.body->entry_ = nullptr; });
    // A newer world may have taken over as current; destroying an older one must leave that
    // pointer alone.
    if (g_current == this) {
        g_current = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

// Can be called repeatedly: a second call returns the module the first one added.
PhysicsWorld& PhysicsWorld::AddTo(Application& app) {
    if (PhysicsWorld* existing = app.GetModule<PhysicsWorld>()) {
        return *existing;
    }
    return app.AddModule<PhysicsWorld>();
}

void PhysicsWorld::AdoptExistingComponents() {
    Scene* scene = Scene::CurrentOrNull();
    if (!scene) {
        return;
    }
    // Bodies go first, so each AddBody walks its children before these colliders have entries and
    // marks nothing twice. A component that is already registered is skipped by the entry_ check
    // in Add.
    for (Rigidbody* body : scene->FindObjectsOfType<Rigidbody>()) {
        if (body->awoken() && body->isActiveAndEnabled()) {
            Register(*body);
        }
    }
    for (Collider* collider : scene->FindObjectsOfType<Collider>()) {
        if (collider->awoken() && collider->isActiveAndEnabled()) {
            Register(*collider);
        }
    }
}

Vector3 PhysicsWorld::gravity() const {
    return detail::FromBullet(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    impl_->world.setGravity(detail::ToBullet(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // An unchanged setting returns here, as going on would rebuild every collider and body.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) {
        return;
    }
    impl_->layers.Set(layer1, layer2, !ignore);
    // Bullet filters pairs when they appear; rebuild so existing overlaps are filtered again.
    impl_->MarkAllDirty();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !impl_->layers.Collides(layer1, layer2);
}

void PhysicsWorld::Simulate(float deltaTime) {
    Impl& impl = *impl_;
    // The flag stays set while ProcessStep sends callbacks, so a callback that calls Simulate is
    // refused rather than stepping a world whose contacts are still being walked.
    if (impl.simulating) {
        Log::Error("PhysicsWorld::Simulate() - called from a contact callback; ignored");
        return;
    }
    // PrepareStep divides by deltaTime to get kinematic velocities, so zero must not get through.
    if (deltaTime <= 0.f) {
        return;
    }
    impl.simulating = true;
    impl.quiet = false;
    impl.SyncTransforms();
    impl.PrepareStep(deltaTime);
    // With zero substeps Bullet takes exactly one step of deltaTime and keeps no leftover time; a
    // deltaTime of 0.02 advances the world by 0.02.
    impl.world.stepSimulation(deltaTime, 0, deltaTime);
    // Runs before the contacts so that callbacks read transforms as they are after the step.
    impl.WriteBack();
    impl.contacts.ProcessStep(impl.dispatcher, impl.layers);
    impl.simulating = false;
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

void PhysicsWorld::PrepareQuery() {
    if (autoSyncTransforms_) {
        impl_->SyncTransforms();
    } else {
        // Still needed without synchronising: it builds newly registered colliders, but leaves
        // moved ones at their old pose.
        impl_->Flush();
    }
}

int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodyPool.liveCount());
}
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliderPool.liveCount());
}
int PhysicsWorld::contactPairCount() const {
    return impl_->contacts.pairCount();
}

void PhysicsWorld::OnSceneUnloading() {
    // Silences exits for every collider removed from now on, whatever its own deliverExits says,
    // until the end of the frame or the next step.
    impl_->quiet = true;
}
void PhysicsWorld::OnEndFrame() {
    impl_->quiet = false;
}
void PhysicsWorld::OnShutdown() {
    impl_->quiet = true;
}

void PhysicsWorld::Register(Collider& collider) {
    impl_->AddCollider(collider);
}

void PhysicsWorld::Unregister(Collider& collider, bool deliverExits) {
    if (collider.entry_) {
        impl_->RemoveCollider(*collider.entry_, !deliverExits);
    }
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.entry_) {
        impl_->MarkDirty(*collider.entry_);
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    impl_->AddBody(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.entry_) {
        impl_->RemoveBody(*body.entry_);
    }
}

void PhysicsWorld::PropertiesChanged(Rigidbody& body) {
    if (body.entry_) {
        impl_->UpdateBodySettings(*body.entry_);
    }
}

// --- registration ---------------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
    if (collider.entry_) {
        return;
    }
    // Colliders and bodies draw from the same counter, so no two entries get the same serial until
    // it wraps.
    ColliderEntry* e = colliderPool.Acquire(nextSerial++);
    e->collider = &collider;
    e->gameObject = &collider.gameObject();
    collider.entry_ = e;
    MarkDirty(*e);
}

void PhysicsWorld::Impl::RemoveCollider(ColliderEntry& e, bool quietExits) {
    // Cleared before the exits go out, so a callback that unregisters this collider again finds no
    // entry and cannot release it twice.
    e.collider->entry_ = nullptr;
    // Exits go out while the collider is still whole (its object may be about to go).
    contacts.RemoveCollider(e, quietExits || quiet);
    Detach(e);
    if (e.shape) {
        // The shape outlives its entry here, because the entry is released at once while the
        // body's rebuild waits for a flush.
        retiredShapes.push_back(std::move(e.shape));
    }
    colliderPool.Release(&e);
}

void PhysicsWorld::Impl::AddBody(Rigidbody& body) {
    if (body.entry_) {
        return;
    }
    BodyEntry* b = bodyPool.Acquire(nextSerial++);
    b->body = &body;
    b->gameObject = &body.gameObject();
    body.entry_ = b;
    b->index = bodies.size();
    bodies.push_back(b);
    MarkDirty(*b);
    // Colliders below it may belong to it now.
    MarkCollidersBelowDirty(body.gameObject());
}

// The active objects from `go` down, each before its children, as GetComponentsInChildren
// lists them; without its list, so that activating a pooled actor allocates nothing.
void PhysicsWorld::Impl::MarkCollidersBelowDirty(const GameObject& go) {
    if (!go.activeInHierarchy()) {
        return;
    }
    for (const auto& component : go.components()) {
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->entry_) {
            MarkDirty(*c->entry_);
        }
    }
    // The walk does not stop at a child with its own Rigidbody; those colliders are marked too,
    // and their owner is looked up afresh.
    for (const Transform* child : go.transform().children()) {
        MarkCollidersBelowDirty(child->gameObject());
    }
}

void PhysicsWorld::Impl::RemoveBody(BodyEntry& b) {
    b.body->entry_ = nullptr;
    if (b.rigidBody) {
        world.removeRigidBody(b.rigidBody.get());
        ++objectsVersion;
    }
    // Its colliders find another body or become static at the next flush.
    contacts.EntryChanged();
    // Each pointer to this body, including the copy in the Bullet tag, must go before the entry
    // returns to the pool for reuse.
    for (ColliderEntry* e : b.attached) {
        e->body = nullptr;
        e->tag.body = nullptr;
        e->childIndex = -1;
        MarkDirty(*e);
    }
    // Removes in constant time by moving the last body into the gap. With four bodies and b at
    // index 1, the one at 3 moves to 1, takes index 1, and the size drops to 3. If b is last it is
    // copied onto itself. The order of bodies is not kept.
    bodies[b.index] = bodies.back();
    bodies[b.index]->index = b.index;
    bodies.pop_back();
    bodyPool.Release(&b);
}

void PhysicsWorld::Impl::MarkDirty(ColliderEntry& e) {
    dirtyColliders.Mark(e);
}
void PhysicsWorld::Impl::MarkDirty(BodyEntry& b) {
    dirtyBodies.Mark(b);
}

void PhysicsWorld::Impl::MarkAllDirty() {
    colliderPool.ForEachLive([&](ColliderEntry& c) { MarkDirty(c); });
    bodyPool.ForEachLive([&](BodyEntry& b) { MarkDirty(b); });
}

}  // namespace engine
