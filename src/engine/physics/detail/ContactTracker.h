#pragma once
// Turns each step's touching collider pairs into enter, stay and exit callbacks. Pairs are
// kept sorted by the registration serials of their colliders, so callbacks come in a stable
// order: pair by pair, older colliders first, and within a pair the older side first.
// Handlers may disable, deactivate, destroy or move objects: before every call both colliders
// are checked to be still registered (a collider leaves in its OnDisable, which always comes
// before its object can be destroyed), and a collider that leaves gets its exits at once.
//
// A step reads each manifold once, sorts the runs of points it found by pair and merges them
// with the last step's sorted pairs. Events name pairs in those two lists, and a pair's points
// stay where the step read them; nothing is copied per pair on the way to the callbacks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/PhysicsEntries.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

class ContactTracker {
  public:
    // Points farther apart than this don't count as touching.
    static constexpr float kContactOffset = 0.01f;
    // Room made at the start for a play's contacts, so their lists need not grow mid-play.
    static constexpr std::size_t kInitialRoom = 512;

    ContactTracker();

    // Gathers the touching pairs of this step's manifolds, diffs them against the last step
    // and delivers the callbacks.
    void ProcessStep(btDispatcher& dispatcher, const LayerMatrix& layers);
    // A collider is leaving: drops its pairs and, unless `quiet`, sends their exits.
    void RemoveCollider(ColliderEntry& entry, bool quiet);
    // A collider entry changed its body or left: what was counted of its receivers is stale.
    void EntryChanged() { ++entryChanges_; }

    int pairCount() const { return static_cast<int>(pairs_.size() - gonePairs_); }

  private:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };
    static constexpr std::size_t kInsertionSortRuns = 48;

    struct PointData {
        Vector3 point{0.f};
        Vector3 normal{0.f};  // as Bullet gives it: towards the manifold's first object
        float separation = 0.f;
    };
    // The points of one manifold for one collider pair, and what the pair was like then.
    struct Run {
        std::uint64_t key = 0;
        ColliderEntry* a = nullptr;
        ColliderEntry* b = nullptr;
        Vector3 velocityA{0.f};
        Vector3 velocityB{0.f};
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        bool flipped = false;  // the points' normals face side b
        bool trigger = false;
        std::uint8_t receivers = 0;  // the sides' receivers, as counted at the step
    };
    struct SortKey {
        std::uint64_t key;
        std::uint32_t index;
    };
    // A touching pair; side a is the collider registered first. Its runs are
    // order_[firstRun, firstRun + runCount) of the step that found it.
    struct Pair {
        std::uint64_t key = 0;
        ColliderEntry* a = nullptr;
        ColliderEntry* b = nullptr;
        std::uint32_t serialA = 0;
        std::uint32_t serialB = 0;
        Vector3 velocityA{0.f};  // the sides' velocities at the start of the step
        Vector3 velocityB{0.f};
        std::uint32_t firstRun = 0;
        std::uint32_t runCount = 0;
        bool trigger = false;
        bool gone = false;           // dropped while callbacks were going out; removed after them
        std::uint8_t receivers = 0;  // the sides' receivers, as counted at the step that found it
    };
    struct Event {
        std::uint64_t key;
        std::uint32_t pair;
        Phase phase;
        bool last;  // names a pair of the last step (an exit) rather than of this one
    };

    void CollectManifold(const btPersistentManifold& manifold, const LayerMatrix& layers);
    void AddPoint(const btManifoldPoint& point);
    void AddRun(ColliderEntry* a, ColliderEntry* b, std::size_t firstPoint);
    void SortRuns();
    void GroupPairs();
    void Diff();
    void DropGonePairs();
    void Deliver(Phase phase, const Pair& pair);
    void DeliverTo(Phase phase, const Pair& pair, bool toA);
    void CallComponents(GameObject& object, std::uint8_t event, Collider& other, const Collision* collision,
                        const Pair& pair, Phase phase);
    // The component's bit of this callback, and whether any receiver of the object has it.
    static std::uint8_t EventBit(Phase phase, bool trigger);
    static bool Receives(const GameObject& object, std::uint8_t event);
    static void Call(Component& component, Phase phase, Collider& other, const Collision* collision);
    const Collision& BuildCollision(const Pair& pair, bool toA, Phase phase);
    bool EnterPending(std::uint64_t key) const;
    static bool Valid(const Pair& pair);
    // Grow with every change that can change what a collider's sides receive, and with
    // every one that can add to it.
    std::uint64_t Changes() const;
    std::uint64_t Gains() const;
    std::uint8_t ReceiversOf(ColliderEntry& entry) const;
    // Whether the pair's event has nobody listening on either side, by what was counted at
    // the step that found the pair, and no side can have gained a receiver since.
    bool Unheard(const Event& event, const Pair& pair) const;

    std::vector<PointData> points_;  // this step's points, in manifold order
    std::vector<Run> runs_;          // one per manifold, or per collider pair within one
    std::vector<SortKey> order_;     // the runs by pair
    std::vector<SortKey> sortScratch_;
    std::vector<Pair> pairs_;      // touching now, sorted by key
    std::vector<Pair> lastPairs_;  // touching at the last step, while its exits go out
    std::vector<Event> events_;
    std::size_t gonePairs_ = 0;
    std::uint64_t entryChanges_ = 1;
    std::uint64_t collectedAt_ = 0;         // Changes() when this step's pairs were counted
    std::uint64_t collectedGains_ = 0;      // Gains() then
    std::uint64_t lastCollectedGains_ = 0;  // and at the last step
    std::size_t delivering_ = 0;            // index of the event being delivered
    bool inDelivery_ = false;
    // Scratch per nesting level (a handler may make a collider leave, which delivers exits).
    std::vector<std::unique_ptr<Collision>> collisions_;
    std::vector<std::vector<std::uint32_t>> leaving_;  // indices in pairs_
    std::size_t depth_ = 0;
};

}  // namespace engine::detail
