// Ray casts, sphere sweeps and overlap tests against the physics world.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/RoundShapes.h"

namespace engine {
namespace {

using detail::ColliderEntry;
using detail::ObjectTag;

// "Unbounded" casts stop here; far beyond any arena.
constexpr float kMaxQueryDistance = 1e5f;
// Sphere casts, and the Bullet sphere in overlap tests, use at least this radius; a radius of 0
// becomes 0.001.
constexpr float kMinSphereRadius = 1e-3f;
// Ray hits nearer to the start than this are dropped as starting inside or on the collider.
constexpr float kInsideDistance = 1e-5f;

// A cast after clipping: the end points for Bullet, and the unit direction and length for the
// closed-form tests. Bullet reports hits as a fraction from `from` to `to`, so fraction times
// `length` is the distance.
struct Cast {
    btVector3 from;
    btVector3 to;
    Vector3 direction;
    float length = 0.f;
};

// How far along the ray it stays within `lo`..`hi`; negative when it misses the box.
float ExitDistance(const Vector3& origin, const Vector3& direction, const Vector3& lo, const Vector3& hi) {
    // Intersects the ray with the box one axis at a time, narrowing the stretch enter..exit. From
    // x = 0 towards +x, a box spanning 2 to 5 gives 2 and 5, so the exit is 5. From x = 7 the
    // values are -5 and -2: `enter` stays 0, `exit` drops to -2, and the result is a miss.
    float enter = 0.f;
    float exit = kMaxQueryDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Nearly parallel to this pair of faces, the ray is between them for its whole length or
        // not at all, and dividing would give huge or undefined values.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return -1.f;
            }
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        // A ray heading in the negative direction meets the high face first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    return enter <= exit ? exit : -1.f;
}

// The cast is cut where it leaves the bounds of everything in the world (grown by the
// sweep's radius): Bullet works in floats, and a ray reaching far beyond loses precision.
bool MakeCast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
              btBroadphaseInterface& broadphase, Cast& cast) {
    cast.direction = math::Normalized(direction);
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (cast.direction == Vector3(0.f) || !(maxDistance > 0.f)) {
        return false;
    }
    btVector3 lo;
    btVector3 hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // One unit beyond the radius leaves slack, so things at the very edge of the world's bounds
    // aren't cut off; a radius of 0.5 grows each side by 1.5.
    const Vector3 grow(radius + 1.f);
    const float exit =
        ExitDistance(origin, cast.direction, detail::FromBullet(lo) - grow, detail::FromBullet(hi) + grow);
    if (exit < 0.f) {
        return false;
    }
    // An infinite maxDistance ends at the exit point or at kMaxQueryDistance. With an exit at 40
    // the length is 40, and a hit at fraction 0.25 lies 10 along the ray.
    cast.length = std::min({maxDistance, kMaxQueryDistance, exit});
    cast.from = detail::ToBullet(origin);
    cast.to = detail::ToBullet(origin + cast.direction * cast.length);
    return true;
}

// Filters in two stages: MayHold judges a whole Bullet object by its tag before any geometry is
// tested, and Accepts then judges the single collider that was found.
class Acceptor {
  public:
    // UseGlobal is settled here, once per query, from the world's own setting; Collide overrides
    // that setting.
    Acceptor(const QueryFilter& filter, bool worldHitsTriggers)
        : mask_(filter.layerMask),
          triggers_(filter.triggers == QueryTriggerInteraction::Collide ||
                    (filter.triggers == QueryTriggerInteraction::UseGlobal && worldHitsTriggers)) {}

    // Whether an object may hold an accepted collider (a body tags the union of its layers).
    bool MayHold(const btBroadphaseProxy* proxy) const {
        const ObjectTag* tag = detail::TagOf(proxy);
        return tag && (tag->layerBits & mask_) != 0;
    }
    // Needed even after MayHold: a body with solids on layers 3 and 5 passes there for a mask
    // holding only layer 5, and its layer 3 collider is turned away here.
    bool Accepts(const ColliderEntry* e) const {
        return e && (detail::LayerMatrix::Bit(e->layer) & mask_) != 0 && (triggers_ || !e->trigger);
    }

  private:
    std::uint32_t mask_;
    bool triggers_;
};

RaycastHit MakeHit(const ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.collider = e.collider;
    hit.rigidbody = e.body ? e.body->body : nullptr;
    // For a collider that belongs to a body this is the body's transform, which may be a parent of
    // the collider's object.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &e.collider->transform();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // Bullet may give the normal in the object's own space; it is a direction, so only the
    // rotation applies.
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    // Bullet and the broadphase don't report in order of distance. Hits at equal distance keep no
    // particular order among themselves.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Collects the nearest hit, or every hit when given a list.
class RayCollector final : public btCollisionWorld::RayResultCallback {
  public:
    // The collectors keep references to the cast and the acceptor, so both must outlive them; here
    // they are locals of the same query.
    RayCollector(const Cast& cast, const Acceptor& accept, std::vector<RaycastHit>* all)
        : cast_(cast), accept_(accept), all_(all) {
        // Bullet's default ray cast against round and box shapes is off by up to 2e-4 of the
        // distance and tilts the normal; the GJK cast is exact to float precision.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept_.MayHold(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Compound children report their index as the "triangle".
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderEntry* e = detail::ResolveCollider(r.m_collisionObject, child);
        // A hit at the very start means the ray begins inside (or on) the collider: not a hit.
        if (!accept_.Accepts(e) || r.m_hitFraction * cast_.length < kInsideDistance) {
            // Returning the unchanged fraction tells Bullet to carry on as if this hit had not
            // happened, so a refused collider never hides one behind it.
            return m_closestHitFraction;
        }
        // From (0, 0, 0) to (40, 0, 0), a fraction of 0.25 gives the point (10, 0, 0).
        const btVector3 point = cast_.from.lerp(cast_.to, r.m_hitFraction);
        const btVector3 normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        RaycastHit hit = MakeHit(*e, detail::FromBullet(point), math::Normalized(detail::FromBullet(normal)),
                                 r.m_hitFraction * cast_.length);
        // With a list, the closest fraction is left at its start value, so farther colliders
        // aren't culled. hasHit() stays false in this mode; the list is the result.
        if (all_) {
            all_->push_back(hit);
            return m_closestHitFraction;
        }
        best = hit;
        // hasHit() looks at m_collisionObject, and the lowered fraction makes Bullet skip whatever
        // lies farther away.
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    RaycastHit best;

  private:
    const Cast& cast_;
    const Acceptor& accept_;
    std::vector<RaycastHit>* all_;
};

// Colliders the query sphere touches or contains.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
  public:
    OverlapCollector(const btCollisionObject& query, const Acceptor& accept, std::vector<ColliderEntry*>& out)
        : query_(query), accept_(accept), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept_.MayHold(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points where the shapes are merely close; a positive distance is
        // a gap, not a touch.
        if (cp.getDistance() > 0.f) {
            return 0.f;
        }
        // Bullet may hand over the pair in either order, so the other side, and the child index
        // that goes with it, are picked by looking for the query object.
        const bool queryFirst = w0->getCollisionObject() == &query_;
        ColliderEntry* e = detail::ResolveCollider(
            queryFirst ? w1->getCollisionObject() : w0->getCollisionObject(), queryFirst ? index1 : index0);
        // One collider can yield several contact points but is listed once.
        if (accept_.Accepts(e) && std::find(out_.begin(), out_.end(), e) == out_.end()) {
            out_.push_back(e);
        }
        return 0.f;
    }

  private:
    const btCollisionObject& query_;
    const Acceptor& accept_;
    std::vector<ColliderEntry*>& out_;
};

// Every collider a swept sphere meets, except those it already overlapped at the start.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
  public:
    SweepCollector(const Cast& cast, const Acceptor& accept, const std::vector<ColliderEntry*>& atStart,
                   std::vector<RaycastHit>& hits)
        : cast_(cast), accept_(accept), atStart_(atStart), hits_(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return accept_.MayHold(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderEntry* e = detail::ResolveCollider(r.m_hitCollisionObject, child);
        // Colliders overlapped at the start already have a hit at distance 0 from
        // SphereCastAllInto, and a second one here would report them twice.
        if (!accept_.Accepts(e) || std::find(atStart_.begin(), atStart_.end(), e) != atStart_.end()) {
            return m_closestHitFraction;
        }
        const btVector3 normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        // Despite its name, m_hitPointLocal is in world space for Bullet's convex sweeps, so it is
        // used as it comes.
        hits_.push_back(MakeHit(*e, detail::FromBullet(r.m_hitPointLocal),
                                math::Normalized(detail::FromBullet(normal)),
                                r.m_hitFraction * cast_.length));
        return m_closestHitFraction;
    }

  private:
    const Cast& cast_;
    const Acceptor& accept_;
    const std::vector<ColliderEntry*>& atStart_;
    std::vector<RaycastHit>& hits_;
};

// Whether a swept sphere meets a wanted collider, except those it already overlapped at the start.
class FirstSweepHit final : public btCollisionWorld::ConvexResultCallback {
  public:
    FirstSweepHit(const Acceptor& accept, PhysicsWorld::ColliderWanted wanted,
                  const std::vector<ColliderEntry*>& atStart)
        : accept_(accept), wanted_(wanted), atStart_(atStart) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderEntry* e = detail::ResolveCollider(r.m_hitCollisionObject, child);
        // Start overlaps are left out because SphereCastAny has already put them to `wanted` by
        // the time it sweeps.
        if (accept_.Accepts(e) && wanted_(*e->collider) &&
            std::find(atStart_.begin(), atStart_.end(), e) == atStart_.end()) {
            found = true;
        }
        // The fraction isn't lowered, so in a compound a nearer child that isn't wanted can't hide
        // a wanted one behind it.
        return m_closestHitFraction;
    }

    bool found = false;

  private:
    const Acceptor& accept_;
    PhysicsWorld::ColliderWanted wanted_;
    const std::vector<ColliderEntry*>& atStart_;
};

// Objects whose bounds meet a box and may hold an accepted collider.
class Candidates final : public btBroadphaseAabbCallback {
  public:
    Candidates(const Acceptor& accept, std::vector<const btCollisionObject*>& out)
        : accept_(accept), out_(out) {
        // The list is a shared buffer that keeps its capacity between queries, so a collector must
        // be built before the list is read.
        out_.clear();
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (accept_.MayHold(proxy)) {
            // For collision objects Bullet stores the object itself as the proxy's client pointer.
            // Objects are only gathered here and tested after the walk.
            out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        return true;
    }

  private:
    const Acceptor& accept_;
    std::vector<const btCollisionObject*>& out_;
};

// The collider that makes up the whole of a Bullet object, when one does and its shape is
// round; such objects are tested in closed form, everything else through Bullet.
const ColliderEntry* RoundLoneCollider(const btCollisionObject& object, detail::RoundShape& round) {
    const ObjectTag* tag = detail::TagOf(&object);
    // A collider's own object stands for that collider alone; a body does so only when it has no
    // compound. A body without solids has no compound either, and the null check on `e` covers it.
    const bool lone = tag && (tag->collider || (tag->body && !tag->body->compound));
    const ColliderEntry* e = lone ? detail::ResolveCollider(&object, -1) : nullptr;
    return e && detail::AsRoundShape(*object.getCollisionShape(), object.getWorldTransform(), round)
               ? e
               : nullptr;
}

// Bullet's pair and sweep tests take non-const objects, while the candidate lists hold const ones.
btCollisionObject* Mutable(const btCollisionObject* object) {
    return const_cast<btCollisionObject*>(object);
}

// Whether a sphere overlaps a lone box object, when that is plain: Bullet's own test (an
// iterative one, with its tolerance) is only needed near the surface, within this distance.
constexpr float kPlainlyInOrOut = 0.1f;
enum class Overlap { No, Yes, Unsure };

Overlap SphereOverlapsBox(const btCollisionObject& object, const btVector3& centre, float radius) {
    const btCollisionShape* shape = object.getCollisionShape();
    const ObjectTag* tag = detail::TagOf(&object);
    // Only a collider's own object with a box shape is judged here; bodies, compounds and other
    // shapes are left to Bullet.
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE || !tag || !tag->collider) {
        return Overlap::Unsure;
    }
    // A box shape is its core box grown by the margin all round.
    const auto& box = static_cast<const btBoxShape&>(*shape);
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    const btVector3 local = object.getWorldTransform().invXform(centre);
    // The point of the core box nearest to the sphere's centre, found by clamping in the box's own
    // space; a centre inside the core is its own nearest point.
    btVector3 closest = local;
    closest.setMax(-half);
    closest.setMin(half);
    // With a core half size of 0.96, a margin of 0.04 and a sphere of radius 0.5 centred at (3, 0,
    // 0), the gap is 2.04 - 0.5 - 0.04 = 1.5, a plain No. With the centre inside it is -0.54, a
    // plain Yes. A sphere of radius 0.05 inside gives only -0.09 and stays Unsure.
    const float gap = (local - closest).length() - radius - box.getMargin();
    return gap < -kPlainlyInOrOut ? Overlap::Yes : gap > kPlainlyInOrOut ? Overlap::No : Overlap::Unsure;
}

// The box a sphere of `radius` covers on its way along the cast.
void SweptBox(const Cast& cast, float radius, btVector3& lo, btVector3& hi) {
    // A cast from (0, 0, 0) to (10, 0, 0) with radius 1 covers (-1, -1, -1) to (11, 1, 1).
    const btVector3 reach(radius, radius, radius);
    lo = cast.from;
    hi = cast.from;
    lo.setMin(cast.to);
    hi.setMax(cast.to);
    lo -= reach;
    hi += reach;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit* hit) {
    // Runs before anything reads the world, including the broadphase bounds that MakeCast clips
    // against.
    PrepareQuery();
    Cast cast;
    if (!MakeCast(origin, direction, maxDistance, 0.f, impl_->broadphase, cast)) {
        return false;
    }
    const Acceptor accept(filter, queriesHitTriggers_);
    RayCollector collector(cast, accept, nullptr);
    impl_->world.rayTest(cast.from, cast.to, collector);
    // `hit` is written only on success, so a caller's value survives a miss.
    if (collector.hasHit() && hit) {
        *hit = collector.best;
    }
    return collector.hasHit();
}

void PhysicsWorld::RaycastAllInto(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  const QueryFilter& filter, std::vector<RaycastHit>& hits) {
    // Emptied before the early return, so a cast that can't be made leaves no old hits behind.
    hits.clear();
    PrepareQuery();
    Cast cast;
    if (!MakeCast(origin, direction, maxDistance, 0.f, impl_->broadphase, cast)) {
        return;
    }
    const Acceptor accept(filter, queriesHitTriggers_);
    RayCollector collector(cast, accept, &hits);
    impl_->world.rayTest(cast.from, cast.to, collector);
    SortByDistance(hits);
}

// The sphere and its object are reused by the overlap and sweep queries, so each must place them
// before testing. A sphere looks the same from all sides, hence no rotation.
void PhysicsWorld::Impl::PlaceQuerySphere(const Vector3& centre, float radius) {
    querySphere.setUnscaledRadius(std::max(radius, kMinSphereRadius));
    queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBullet(centre)));
}

void PhysicsWorld::Impl::OverlapEntries(const Vector3& position, float radius, const QueryFilter& filter,
                                        bool worldHitsTriggers, std::vector<ColliderEntry*>& out) {
    out.clear();
    PlaceQuerySphere(position, radius);
    const Acceptor accept(filter, worldHitsTriggers);
    OverlapCollector collector(queryObject, accept, out);
    const btVector3 reach(radius, radius, radius);
    Candidates candidates(accept, queryObjects);
    broadphase.aabbTest(detail::ToBullet(position) - reach, detail::ToBullet(position) + reach, candidates);
    for (const btCollisionObject* object : queryObjects) {
        detail::RoundShape round;
        // Round lone colliders are settled in closed form; the rest go to Bullet, whose results
        // reach `out` through the collector.
        if (const ColliderEntry* e = RoundLoneCollider(*object, round)) {
            if (accept.Accepts(e) && detail::SphereTouches(position, radius, round)) {
                out.push_back(const_cast<ColliderEntry*>(e));
            }
        } else {
            world.contactPairTest(&queryObject, Mutable(object), collector);
        }
    }
    // Ordering by serial makes the result independent of the broadphase's order; unique() then
    // drops copies that have ended up side by side.
    std::sort(out.begin(), out.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::SphereCastAllInto(const Vector3& origin, float radius, const Vector3& direction,
                                     float maxDistance, const QueryFilter& filter,
                                     std::vector<RaycastHit>& hits) {
    hits.clear();
    PrepareQuery();
    Cast cast;
    if (!MakeCast(origin, direction, maxDistance, radius, impl_->broadphase, cast)) {
        return;
    }
    Impl& impl = *impl_;
    // Raised after MakeCast, whose extra unit of slack more than covers the difference.
    radius = std::max(radius, kMinSphereRadius);
    impl.PlaceQuerySphere(origin, radius);
    const Acceptor accept(filter, queriesHitTriggers_);
    // Borrowed from the Impl and also used by SphereCastAny and OverlapSphereInto, so its contents
    // last only until the next such query.
    std::vector<ColliderEntry*>& atStart = impl.queryEntries;
    atStart.clear();
    OverlapCollector overlaps(impl.queryObject, accept, atStart);
    SweepCollector sweep(cast, accept, atStart, hits);
    const btTransform from(btQuaternion::getIdentity(), cast.from);
    const btTransform to(btQuaternion::getIdentity(), cast.to);
    Candidates candidates(accept, impl.queryObjects);
    btVector3 lo;
    btVector3 hi;
    SweptBox(cast, radius, lo, hi);
    impl.broadphase.aabbTest(lo, hi, candidates);
    for (const btCollisionObject* object : impl.queryObjects) {
        detail::RoundShape round;
        if (const ColliderEntry* e = RoundLoneCollider(*object, round)) {
            if (!accept.Accepts(e)) {
                continue;
            }
            if (detail::SphereTouches(origin, radius, round)) {
                // Already touching at the start: there is no meaningful contact point, so the hit
                // reports the origin, distance 0 and a normal facing back along the cast.
                hits.push_back(MakeHit(*e, origin, -cast.direction, 0.f));
            } else if (const float t =
                           detail::SweepSphere(origin, cast.direction, radius, cast.length, round);
                       t >= 0.f) {
                // `t` is how far the sphere's centre has moved at first touch. A sphere of radius
                // 0.5 going from x = 0 towards a ball of radius 1 at x = 10 touches at t = 8.5;
                // the normal is (-1, 0, 0) and the hit point is at x = 9, on the ball's surface.
                const Vector3 centre = origin + cast.direction * t;
                const Vector3 onAxis = detail::ClosestOnSegment(centre, round.a, round.b);
                const Vector3 normal = math::Normalized(centre - onAxis);
                hits.push_back(MakeHit(*e, onAxis + normal * round.radius, normal, t));
            }
            continue;
        }
        // `atStart` grows across all objects, so the old size marks where this object's overlaps
        // begin; a compound can add several.
        const std::size_t before = atStart.size();
        impl.world.contactPairTest(&impl.queryObject, Mutable(object), overlaps);
        for (std::size_t i = before; i < atStart.size(); ++i) {
            hits.push_back(MakeHit(*atStart[i], origin, -cast.direction, 0.f));
        }
        // Swept even when something overlapped at the start, since other children of the same
        // compound may still lie ahead.
        btCollisionWorld::objectQuerySingle(&impl.querySphere, from, to, Mutable(object),
                                            object->getCollisionShape(), object->getWorldTransform(), sweep,
                                            0.f);
    }
    SortByDistance(hits);
}

const std::vector<const btCollisionObject*>& PhysicsWorld::Impl::ObjectsOnLayers(std::uint32_t mask) {
    for (LayerIndex& index : layerIndexes) {
        // A list is reusable only for exactly the same mask and while no Bullet object has been
        // added or removed; AddOwnObject, Detach and RebuildBody raise objectsVersion for that.
        if (index.mask == mask && index.version == objectsVersion) {
            return index.objects;
        }
    }
    // Slots are refilled in turn, so the one filled longest ago gives way. The returned reference
    // holds only until its slot is refilled.
    LayerIndex& index = layerIndexes[nextLayerIndex];
    nextLayerIndex = (nextLayerIndex + 1) % layerIndexes.size();
    index.mask = mask;
    index.version = objectsVersion;
    index.objects.clear();
    const btCollisionObjectArray& all = world.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
        // Body tags carry the layers of all their solids, so a listed body may also hold colliders
        // outside the mask; the acceptor sorts those out later.
        if (const ObjectTag* tag = detail::TagOf(all[i]); tag && (tag->layerBits & mask) != 0) {
            index.objects.push_back(all[i]);
        }
    }
    return index.objects;
}

// Answers yes or no without collecting or sorting hits. `wanted` may be asked about the same
// collider more than once, so it should answer consistently, and it must not start another query,
// which could overwrite the shared buffers in use here.
bool PhysicsWorld::SphereCastAny(const Vector3& origin, float radius, const Vector3& direction,
                                 float maxDistance, const QueryFilter& filter, ColliderWanted wanted) {
    PrepareQuery();
    Cast cast;
    if (!MakeCast(origin, direction, maxDistance, radius, impl_->broadphase, cast)) {
        return false;
    }
    Impl& impl = *impl_;
    radius = std::max(radius, kMinSphereRadius);
    impl.PlaceQuerySphere(origin, radius);
    const Acceptor accept(filter, queriesHitTriggers_);
    btVector3 lo;
    btVector3 hi;
    SweptBox(cast, radius, lo, hi);
    std::vector<ColliderEntry*>& atStart = impl.queryEntries;
    OverlapCollector overlaps(impl.queryObject, accept, atStart);
    const btTransform from(btQuaternion::getIdentity(), cast.from);
    const btTransform to(btQuaternion::getIdentity(), cast.to);
    // The few objects on the asked-for layers, rather than the broadphase's walk past every
    // other object in the box (a crowd of bodies the query does not look for).
    for (const btCollisionObject* object : impl.ObjectsOnLayers(filter.layerMask)) {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // Stands in for the broadphase's box test: an object without a proxy, or whose bounds miss
        // the swept box, is skipped.
        if (!proxy || !TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) {
            continue;
        }
        detail::RoundShape round;
        if (const ColliderEntry* e = RoundLoneCollider(*object, round)) {
            // The cheap filters run before the geometry, and touching at the start counts as a hit
            // just as a later contact does.
            if (accept.Accepts(e) && wanted(*e->collider) &&
                (detail::SphereTouches(origin, radius, round) ||
                 detail::SweepSphere(origin, cast.direction, radius, cast.length, round) >= 0.f)) {
                return true;
            }
            continue;
        }
        // Emptied for each object, unlike in SphereCastAllInto, because only this object's
        // overlaps matter to its sweep.
        atStart.clear();
        switch (SphereOverlapsBox(*object, cast.from, radius)) {
            case Overlap::Yes:
                // SphereOverlapsBox says Yes only for an object that is one collider, so no child
                // index is needed and there is nothing else in it to look for.
                if (const ColliderEntry* e = detail::ResolveCollider(object, -1);
                    accept.Accepts(e) && wanted(*e->collider)) {
                    return true;
                }
                continue;  // not wanted: nor is any hit of the sweep's
            case Overlap::No:
                // `atStart` is empty here, so the sweep below judges the box with nothing
                // excluded.
                break;
            case Overlap::Unsure:
                impl.world.contactPairTest(&impl.queryObject, Mutable(object), overlaps);
                // Entries in `atStart` have already passed the acceptor, which leaves only
                // `wanted` to ask.
                if (std::any_of(atStart.begin(), atStart.end(),
                                [&](const ColliderEntry* e) { return wanted(*e->collider); })) {
                    return true;
                }
                break;
        }
        // Made anew for each object, since it reads `atStart` as just filled and must begin with
        // `found` false.
        FirstSweepHit sweep(accept, wanted, atStart);
        btCollisionWorld::objectQuerySingle(&impl.querySphere, from, to, Mutable(object),
                                            object->getCollisionShape(), object->getWorldTransform(), sweep,
                                            0.f);
        if (sweep.found) {
            return true;
        }
    }
    return false;
}

void PhysicsWorld::OverlapSphereInto(const Vector3& position, float radius, const QueryFilter& filter,
                                     std::vector<Collider*>& colliders) {
    colliders.clear();
    PrepareQuery();
    std::vector<ColliderEntry*>& found = impl_->queryEntries;
    // Works on entries in the shared buffer, then copies out their colliders, so the caller never
    // holds the internal records.
    impl_->OverlapEntries(position, radius, filter, queriesHitTriggers_, found);
    for (const ColliderEntry* e : found) {
        colliders.push_back(e->collider);
    }
}

}  // namespace engine
