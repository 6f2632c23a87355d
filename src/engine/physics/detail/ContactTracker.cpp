#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine::detail {
namespace {

// The first serial fills the high half, so keys sort by it and then by the second: serials 2 and 5
// give 0x0000000200000005.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

Vector3 StepVelocity(const ColliderEntry& e) {
    return e.body ? e.body->stepVelocity : Vector3(0.f);
}

bool Involves(std::uint64_t key, std::uint32_t serial) {
    return static_cast<std::uint32_t>(key >> 32) == serial || static_cast<std::uint32_t>(key) == serial;
}

// A crowd's manifolds are read once a step, from all over memory: ask for the next ones early.
constexpr int kPrefetchAhead = 6;

void Prefetch(const btPersistentManifold& m) {
    // The count of points and the objects sit at the end, after the cache of points; the
    // first point's positions, normal and distance near the start.
    const char* at = reinterpret_cast<const char*>(&m);
    __builtin_prefetch(at + sizeof(btPersistentManifold) - 48);
    __builtin_prefetch(at + 64);
}

}  // namespace

ContactTracker::ContactTracker() {
    points_.reserve(kInitialRoom * 2);
    runs_.reserve(kInitialRoom);
    order_.reserve(kInitialRoom);
    sortScratch_.reserve(kInitialRoom);
    pairs_.reserve(kInitialRoom);
    lastPairs_.reserve(kInitialRoom);
    events_.reserve(kInitialRoom);
}

void ContactTracker::ProcessStep(btDispatcher& dispatcher, const LayerMatrix& layers) {
    points_.clear();
    runs_.clear();
    collectedAt_ = Changes();
    lastCollectedGains_ = collectedGains_;
    collectedGains_ = Gains();
    const int count = dispatcher.getNumManifolds();
    btPersistentManifold* const* manifolds = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) {
            Prefetch(*manifolds[i + kPrefetchAhead]);
        }
        CollectManifold(*manifolds[i], layers);
    }
    pairs_.swap(lastPairs_);
    GroupPairs();
    Diff();

    inDelivery_ = true;
    for (delivering_ = 0; delivering_ < events_.size(); ++delivering_) {
        const Event& e = events_[delivering_];
        const Pair& pair = e.last ? lastPairs_[e.pair] : pairs_[e.pair];
        if (!Unheard(e, pair)) {
            Deliver(e.phase, pair);
        }
    }
    inDelivery_ = false;
    events_.clear();
    DropGonePairs();
}

void ContactTracker::CollectManifold(const btPersistentManifold& m, const LayerMatrix& layers) {
    const int contacts = m.getNumContacts();
    if (contacts == 0) {
        return;
    }
    const ObjectTag* tag0 = TagOf(m.getBody0());
    const ObjectTag* tag1 = TagOf(m.getBody1());
    if (!tag0 || !tag1) {
        return;
    }
    const std::size_t runStart = points_.size();
    if (!HasParts(*tag0) && !HasParts(*tag1)) {
        // Each side is one collider whatever part a point names: one run at most.
        ColliderEntry* ca = tag0->single;
        ColliderEntry* cb = tag1->single;
        if (!ca || !cb || ca == cb || !layers.Collides(ca->layer, cb->layer)) {
            return;
        }
        for (int j = 0; j < contacts; ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            if (pt.getDistance() <= kContactOffset) {
                AddPoint(pt);
            }
        }
        if (points_.size() > runStart) {
            AddRun(ca, cb, runStart);
        }
        return;
    }
    ColliderEntry* runA = nullptr;
    ColliderEntry* runB = nullptr;
    std::size_t start = runStart;
    for (int j = 0; j < contacts; ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        if (pt.getDistance() > kContactOffset) {
            continue;
        }
        ColliderEntry* ca = ResolveCollider(*tag0, pt.m_index0);
        ColliderEntry* cb = ResolveCollider(*tag1, pt.m_index1);
        if (!ca || !cb || ca == cb || !layers.Collides(ca->layer, cb->layer)) {
            continue;
        }
        if (ca != runA || cb != runB) {
            if (runA) {
                AddRun(runA, runB, start);
            }
            runA = ca;
            runB = cb;
            start = points_.size();
        }
        AddPoint(pt);
    }
    if (runA) {
        AddRun(runA, runB, start);
    }
}

void ContactTracker::AddPoint(const btManifoldPoint& pt) {
    // Bullet's normal on B points from B towards A.
    points_.push_back({FromBullet((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * btScalar(0.5)),
                       FromBullet(pt.m_normalWorldOnB), pt.getDistance()});
}

void ContactTracker::AddRun(ColliderEntry* a, ColliderEntry* b, std::size_t firstPoint) {
    const bool flipped = a->serial > b->serial;
    if (flipped) {
        std::swap(a, b);
    }
    // Filled in place: a record built aside and copied in costs more than the rest.
    Run& run = runs_.emplace_back();
    run.key = PairKey(a->serial, b->serial);
    run.a = a;
    run.b = b;
    run.velocityA = StepVelocity(*a);
    run.velocityB = StepVelocity(*b);
    run.firstPoint = static_cast<std::uint32_t>(firstPoint);
    run.pointCount = static_cast<std::uint32_t>(points_.size() - firstPoint);
    run.flipped = flipped;
    run.trigger = a->trigger || b->trigger;
    run.receivers = ReceiversOf(*a) | ReceiversOf(*b);
}

std::uint64_t ContactTracker::Changes() const {
    return GameObject::contactReceiverChanges() + entryChanges_;
}

std::uint64_t ContactTracker::Gains() const {
    return GameObject::contactReceiverGains() + entryChanges_;
}

std::uint8_t ContactTracker::ReceiversOf(ColliderEntry& e) const {
    if (e.receiversAt != collectedAt_) {
        e.receivers = e.gameObject->contactReceivers();
        if (e.body && !e.onBodyObject) {
            e.receivers |= e.body->gameObject->contactReceivers();
        }
        e.receiversAt = collectedAt_;
    }
    return e.receivers;
}

bool ContactTracker::Unheard(const Event& event, const Pair& pair) const {
    return (pair.receivers & EventBit(event.phase, pair.trigger)) == 0 &&
           Gains() == (event.last ? lastCollectedGains_ : collectedGains_);
}

// Sorts the runs by key, stably: runs of one pair keep the order they were read in. A few are
// sorted by insertion; more by radix, a byte at a time, over the bytes in which keys differ.
void ContactTracker::SortRuns() {
    if (order_.size() <= kInsertionSortRuns) {
        for (std::size_t i = 1; i < order_.size(); ++i) {
            const SortKey k = order_[i];
            std::size_t j = i;
            for (; j > 0 && order_[j - 1].key > k.key; --j) {
                order_[j] = order_[j - 1];
            }
            order_[j] = k;
        }
        return;
    }
    std::uint64_t any = 0;
    std::uint64_t all = ~std::uint64_t{0};
    for (const SortKey& k : order_) {
        any |= k.key;
        all &= k.key;
    }
    const std::uint64_t differing = any ^ all;
    sortScratch_.resize(order_.size());
    for (unsigned shift = 0; shift < 64; shift += 8) {
        if (((differing >> shift) & 0xFFu) == 0) {
            continue;
        }
        std::array<std::uint32_t, 256> start{};
        for (const SortKey& k : order_) {
            ++start[(k.key >> shift) & 0xFFu];
        }
        std::uint32_t sum = 0;
        for (std::uint32_t& s : start) {
            const std::uint32_t n = s;
            s = sum;
            sum += n;
        }
        for (const SortKey& k : order_) {
            sortScratch_[start[(k.key >> shift) & 0xFFu]++] = k;
        }
        order_.swap(sortScratch_);
    }
}

// This step's pairs from its runs, in key order; a pair's runs keep the order they were read in.
void ContactTracker::GroupPairs() {
    order_.clear();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        order_.push_back({runs_[i].key, static_cast<std::uint32_t>(i)});
    }
    SortRuns();
    pairs_.clear();
    for (std::size_t k = 0; k < order_.size(); ++k) {
        if (!pairs_.empty() && pairs_.back().key == order_[k].key) {
            ++pairs_.back().runCount;
            continue;
        }
        const Run& run = runs_[order_[k].index];
        Pair& pair = pairs_.emplace_back();
        pair.key = run.key;
        pair.a = run.a;
        pair.b = run.b;
        pair.serialA = run.a->serial;
        pair.serialB = run.b->serial;
        pair.velocityA = run.velocityA;
        pair.velocityB = run.velocityB;
        pair.firstRun = static_cast<std::uint32_t>(k);
        pair.runCount = 1;
        pair.trigger = run.trigger;
        pair.receivers = run.receivers;
    }
}

// Merges the last step's pairs with this step's, in key order: a pair no longer touching
// exits, a new one enters, one that turned between trigger and solid exits and enters again,
// and the rest stay.
void ContactTracker::Diff() {
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    const auto last = [&](Phase phase) {
        const Pair& p = lastPairs_[i];
        --p.a->pairCount;
        --p.b->pairCount;
        events_.push_back({p.key, static_cast<std::uint32_t>(i++), phase, true});
    };
    const auto now = [&](Phase phase) {
        const Pair& p = pairs_[j];
        if (phase == Phase::Enter) {
            ++p.a->pairCount;
            ++p.b->pairCount;
        }
        events_.push_back({p.key, static_cast<std::uint32_t>(j++), phase, false});
    };
    while (i < lastPairs_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < lastPairs_.size() && lastPairs_[i].key < pairs_[j].key)) {
            last(Phase::Exit);
        } else if (i == lastPairs_.size() || pairs_[j].key < lastPairs_[i].key) {
            now(Phase::Enter);
        } else if (lastPairs_[i].trigger != pairs_[j].trigger) {
            last(Phase::Exit);
            now(Phase::Enter);
        } else {
            ++i;
            now(Phase::Stay);
        }
    }
}

void ContactTracker::DropGonePairs() {
    if (gonePairs_ > 0) {
        std::erase_if(pairs_, [](const Pair& p) { return p.gone; });
        gonePairs_ = 0;
    }
}

bool ContactTracker::EnterPending(std::uint64_t key) const {
    if (!inDelivery_) {
        return false;
    }
    auto it = std::lower_bound(events_.begin(), events_.end(), key,
                               [](const Event& e, std::uint64_t k) { return e.key < k; });
    for (; it != events_.end() && it->key == key; ++it) {
        if (it->phase == Phase::Enter && static_cast<std::size_t>(it - events_.begin()) > delivering_) {
            return true;
        }
    }
    return false;
}

void ContactTracker::RemoveCollider(ColliderEntry& entry, bool quiet) {
    if (entry.pairCount == 0) {
        return;
    }
    while (leaving_.size() <= depth_) {
        leaving_.emplace_back().reserve(256);  // the pairs of a collider in a crowd
    }
    std::vector<std::uint32_t>& leaving = leaving_[depth_];
    leaving.clear();
    // Pairs are only marked here: the events of this step and the exits below name them by
    // place. They go once no callback is under way.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.gone || !Involves(p.key, entry.serial)) {
            continue;
        }
        p.gone = true;
        ++gonePairs_;
        --p.a->pairCount;
        --p.b->pairCount;
        // A pair whose enter has not gone out yet leaves without a word.
        if (!EnterPending(p.key)) {
            leaving.push_back(static_cast<std::uint32_t>(i));
        }
    }
    if (!quiet) {
        // Nested exits use the next level's scratch, so this list stays intact.
        for (std::size_t i = 0; i < leaving_[depth_].size(); ++i) {
            Deliver(Phase::Exit, pairs_[leaving_[depth_][i]]);
        }
    }
    if (!inDelivery_ && depth_ == 0) {
        DropGonePairs();
    }
}

bool ContactTracker::Valid(const Pair& p) {
    return p.a->serial == p.serialA && p.b->serial == p.serialB;
}

// Each level has its own Collision, so a nested delivery can't overwrite the record an outer
// handler is still reading. Growing the vector moves only the pointers, and the records keep their
// addresses. Depth is at least 1 here, so slot 0 stays empty.
void ContactTracker::Deliver(Phase phase, const Pair& pair) {
    ++depth_;
    if (collisions_.size() <= depth_) {
        collisions_.resize(depth_ + 1);
        collisions_[depth_] = std::make_unique<Collision>();
    }
    DeliverTo(phase, pair, true);
    DeliverTo(phase, pair, false);
    --depth_;
}

std::uint8_t ContactTracker::EventBit(Phase phase, bool trigger) {
    switch (phase) {
        case Phase::Enter:
            return trigger ? Component::kTriggerEnter : Component::kCollisionEnter;
        case Phase::Stay:
            return trigger ? Component::kTriggerStay : Component::kCollisionStay;
        case Phase::Exit:
            return trigger ? Component::kTriggerExit : Component::kCollisionExit;
    }
    return 0;
}

bool ContactTracker::Receives(const GameObject& object, std::uint8_t event) {
    return (object.contactReceivers() & event) && object.activeInHierarchy() && !object.IsDestroyPending();
}

void ContactTracker::DeliverTo(Phase phase, const Pair& pair, bool toA) {
    if (!Valid(pair)) {
        return;
    }
    ColliderEntry& self = toA ? *pair.a : *pair.b;
    ColliderEntry& other = toA ? *pair.b : *pair.a;
    GameObject& colliderObject = *self.gameObject;
    GameObject* bodyObject = self.body && !self.onBodyObject ? self.body->gameObject : nullptr;
    // Most touching pairs (a crowd's stays) have nobody listening: no record, no calls.
    const std::uint8_t event = EventBit(phase, pair.trigger);
    if (!Receives(colliderObject, event) && !(bodyObject && Receives(*bodyObject, event))) {
        return;
    }
    const Collision* collision = pair.trigger ? nullptr : &BuildCollision(pair, toA, phase);
    CallComponents(colliderObject, event, *other.collider, collision, pair, phase);
    if (Valid(pair) && bodyObject) {
        CallComponents(*bodyObject, event, *other.collider, collision, pair, phase);
    }
}

void ContactTracker::CallComponents(GameObject& object, std::uint8_t event, Collider& other,
                                    const Collision* collision, const Pair& pair, Phase phase) {
    // Receivers are the enabled components of an active object that is not being destroyed.
    // Components added by a handler are appended and wait for the next step; none can be
    // removed before the end of the frame.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && Valid(pair); ++i) {
        if (!object.activeInHierarchy() || object.IsDestroyPending()) {
            return;
        }
        Component& c = *object.components()[i];
        if (c.awoken() && c.enabled() && (c.contactEvents() & event)) {
            Call(c, phase, other, collision);
        }
    }
}

// A null collision means a trigger pair, so the pointer alone picks the kind of callback.
void ContactTracker::Call(Component& c, Phase phase, Collider& other, const Collision* collision) {
    switch (phase) {
        case Phase::Enter:
            collision ? c.OnCollisionEnter(*collision) : c.OnTriggerEnter(other);
            break;
        case Phase::Stay:
            collision ? c.OnCollisionStay(*collision) : c.OnTriggerStay(other);
            break;
        case Phase::Exit:
            collision ? c.OnCollisionExit(*collision) : c.OnTriggerExit(other);
            break;
    }
}

const Collision& ContactTracker::BuildCollision(const Pair& pair, bool toA, Phase phase) {
    ColliderEntry& self = toA ? *pair.a : *pair.b;
    ColliderEntry& other = toA ? *pair.b : *pair.a;
    Collision& c = *collisions_[depth_];
    c.collider = other.collider;
    c.gameObject = other.gameObject;
    c.rigidbody = other.body ? other.body->body : nullptr;
    c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.collider->transform();
    c.relativeVelocity = toA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    c.contacts.clear();
    if (phase != Phase::Exit) {
        // Normals towards the receiving side.
        const float sign = toA ? 1.f : -1.f;
        for (std::uint32_t k = pair.firstRun; k < pair.firstRun + pair.runCount; ++k) {
            const Run& run = runs_[order_[k].index];
            const float s = run.flipped ? -sign : sign;
            for (std::uint32_t i = 0; i < run.pointCount; ++i) {
                const PointData& d = points_[run.firstPoint + i];
                c.contacts.push_back({d.point, d.normal * s, d.separation, self.collider, other.collider});
            }
        }
    }
    return c;
}

}  // namespace engine::detail
