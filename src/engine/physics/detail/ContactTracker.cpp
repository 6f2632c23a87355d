#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {
namespace {

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

Vector3 StepVelocity(const ColliderEntry& e) {
    return e.body ? e.body->stepVelocity : Vector3(0.f);
}

}  // namespace

ContactTracker::ContactTracker() {
    rawPoints_.reserve(kInitialRoom * 2);
    points_.reserve(kInitialRoom * 2);
    runs_.reserve(kInitialRoom);
    order_.reserve(kInitialRoom);
    pairs_.reserve(kInitialRoom);
    nextPairs_.reserve(kInitialRoom);
    events_.reserve(kInitialRoom);
}

void ContactTracker::ProcessStep(btDispatcher& dispatcher, const LayerMatrix& layers) {
    rawPoints_.clear();
    runs_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        CollectManifold(*dispatcher.getManifoldByIndexInternal(i), layers);
    }
    GroupPairs();
    Diff();
    CountPairs(pairs_, -1);
    CountPairs(nextPairs_, +1);
    pairs_.swap(nextPairs_);

    inDelivery_ = true;
    for (delivering_ = 0; delivering_ < events_.size(); ++delivering_) {
        Deliver(events_[delivering_].phase, events_[delivering_].pair);
    }
    inDelivery_ = false;
    events_.clear();
}

void ContactTracker::CollectManifold(const btPersistentManifold& m, const LayerMatrix& layers) {
    ColliderEntry* runA = nullptr;
    ColliderEntry* runB = nullptr;
    std::size_t runStart = rawPoints_.size();
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        if (pt.getDistance() > kContactOffset) {
            continue;
        }
        ColliderEntry* ca = ResolveCollider(m.getBody0(), pt.m_index0);
        ColliderEntry* cb = ResolveCollider(m.getBody1(), pt.m_index1);
        if (!ca || !cb || ca == cb || !layers.Collides(ca->layer, cb->layer)) {
            continue;
        }
        if (ca != runA || cb != runB) {
            if (runA) {
                AddRun(runA, runB, runStart);
            }
            runA = ca;
            runB = cb;
            runStart = rawPoints_.size();
        }
        // Bullet's normal on B points from B towards A.
        rawPoints_.push_back({FromBullet((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * btScalar(0.5)),
                              FromBullet(pt.m_normalWorldOnB), pt.getDistance()});
    }
    if (runA) {
        AddRun(runA, runB, runStart);
    }
}

void ContactTracker::AddRun(ColliderEntry* a, ColliderEntry* b, std::size_t firstRaw) {
    Pair run;
    run.flipped = a->serial > b->serial;
    if (run.flipped) {
        std::swap(a, b);
    }
    run.key = PairKey(a->serial, b->serial);
    run.a = a;
    run.b = b;
    run.serialA = a->serial;
    run.serialB = b->serial;
    run.firstPoint = static_cast<std::uint32_t>(firstRaw);
    run.pointCount = static_cast<std::uint32_t>(rawPoints_.size() - firstRaw);
    run.velocityA = StepVelocity(*a);
    run.velocityB = StepVelocity(*b);
    run.trigger = a->trigger || b->trigger;
    runs_.push_back(run);
}

void ContactTracker::GroupPairs() {
    order_.clear();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        order_.push_back({runs_[i].key, static_cast<std::uint32_t>(i)});
    }
    std::sort(order_.begin(), order_.end(), [](const SortKey& x, const SortKey& y) {
        return x.key != y.key ? x.key < y.key : x.index < y.index;
    });
    points_.clear();
    nextPairs_.clear();
    for (const SortKey& k : order_) {
        const Pair& run = runs_[k.index];
        if (nextPairs_.empty() || nextPairs_.back().key != run.key) {
            Pair pair = run;
            pair.firstPoint = static_cast<std::uint32_t>(points_.size());
            pair.pointCount = 0;
            pair.flipped = false;
            nextPairs_.push_back(pair);
        }
        Pair& pair = nextPairs_.back();
        for (std::uint32_t p = 0; p < run.pointCount; ++p) {
            PointData d = rawPoints_[run.firstPoint + p];
            if (run.flipped) {
                d.normal = -d.normal;
            }
            points_.push_back(d);
        }
        pair.pointCount += run.pointCount;
    }
}

void ContactTracker::Diff() {
    events_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pairs_.size() || j < nextPairs_.size()) {
        if (j == nextPairs_.size() || (i < pairs_.size() && pairs_[i].key < nextPairs_[j].key)) {
            events_.push_back({Phase::Exit, pairs_[i++]});
        } else if (i == pairs_.size() || nextPairs_[j].key < pairs_[i].key) {
            events_.push_back({Phase::Enter, nextPairs_[j++]});
        } else if (pairs_[i].trigger != nextPairs_[j].trigger) {
            events_.push_back({Phase::Exit, pairs_[i++]});
            events_.push_back({Phase::Enter, nextPairs_[j++]});
        } else {
            events_.push_back({Phase::Stay, nextPairs_[j++]});
            ++i;
        }
    }
}

void ContactTracker::CountPairs(const std::vector<Pair>& pairs, int delta) {
    for (const Pair& p : pairs) {
        p.a->pairCount += delta;
        p.b->pairCount += delta;
    }
}

bool ContactTracker::EnterPending(std::uint64_t key) const {
    if (!inDelivery_) {
        return false;
    }
    auto it = std::lower_bound(events_.begin(), events_.end(), key,
                               [](const Event& e, std::uint64_t k) { return e.pair.key < k; });
    for (; it != events_.end() && it->pair.key == key; ++it) {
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
    if (leaving_.size() <= depth_) {
        leaving_.resize(depth_ + 1);
    }
    std::vector<Pair>& leaving = leaving_[depth_];
    leaving.clear();
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &entry && p.b != &entry) {
            return false;
        }
        --p.a->pairCount;
        --p.b->pairCount;
        // A pair whose enter has not gone out yet leaves without a word.
        if (!EnterPending(p.key)) {
            leaving.push_back(p);
        }
        return true;
    });
    if (quiet) {
        return;
    }
    // Nested exits use the next level's scratch, so this list stays intact.
    for (std::size_t i = 0; i < leaving_[depth_].size(); ++i) {
        Pair p = leaving_[depth_][i];
        p.pointCount = 0;
        Deliver(Phase::Exit, p);
    }
}

bool ContactTracker::Valid(const Pair& p) {
    return p.a->serial == p.serialA && p.b->serial == p.serialB;
}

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
    if (!object.activeInHierarchy() || object.IsDestroyPending()) {
        return false;
    }
    for (const auto& c : object.components()) {
        if (c->awoken() && c->enabled() && (c->contactEvents() & event)) {
            return true;
        }
    }
    return false;
}

void ContactTracker::DeliverTo(Phase phase, const Pair& pair, bool toA) {
    if (!Valid(pair)) {
        return;
    }
    ColliderEntry& self = toA ? *pair.a : *pair.b;
    ColliderEntry& other = toA ? *pair.b : *pair.a;
    GameObject& colliderObject = self.collider->gameObject();
    GameObject* bodyObject = self.body ? &self.body->body->gameObject() : nullptr;
    if (bodyObject == &colliderObject) {
        bodyObject = nullptr;
    }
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
    c.gameObject = &other.collider->gameObject();
    c.rigidbody = other.body ? other.body->body : nullptr;
    c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.collider->transform();
    c.relativeVelocity = toA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    c.contacts.clear();
    if (phase != Phase::Exit) {
        const float sign = toA ? 1.f : -1.f;
        for (std::uint32_t i = 0; i < pair.pointCount; ++i) {
            const PointData& d = points_[pair.firstPoint + i];
            c.contacts.push_back({d.point, d.normal * sign, d.separation, self.collider, other.collider});
        }
    }
    return c;
}

}  // namespace engine::detail
