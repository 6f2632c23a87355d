#pragma once
// Turns each step's touching collider pairs into enter, stay and exit callbacks. Pairs are
// kept sorted by the registration serials of their colliders, so callbacks come in a stable
// order: pair by pair, older colliders first, and within a pair the older side first.
// Handlers may disable, deactivate, destroy or move objects: before every call both colliders
// are checked to be still registered (a collider leaves in its OnDisable, which always comes
// before its object can be destroyed), and a collider that leaves gets its exits at once.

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

    int pairCount() const { return static_cast<int>(pairs_.size()); }

  private:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    struct PointData {
        Vector3 point{0.f};
        Vector3 normal{0.f};  // towards side a
        float separation = 0.f;
    };
    struct Pair {
        std::uint64_t key = 0;
        ColliderEntry* a = nullptr;
        ColliderEntry* b = nullptr;
        std::uint32_t serialA = 0;
        std::uint32_t serialB = 0;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        Vector3 velocityA{0.f};
        Vector3 velocityB{0.f};
        bool trigger = false;
        bool flipped = false;  // the raw points of this run face side b
    };
    struct Event {
        Phase phase;
        Pair pair;
    };
    struct SortKey {
        std::uint64_t key;
        std::uint32_t index;
    };

    void CollectManifold(const btPersistentManifold& manifold, const LayerMatrix& layers);
    void AddRun(ColliderEntry* a, ColliderEntry* b, std::size_t firstRaw);
    void GroupPairs();
    void Diff();
    void CountPairs(const std::vector<Pair>& pairs, int delta);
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

    std::vector<PointData> rawPoints_;
    std::vector<Pair> runs_;  // one per manifold, or per collider pair within one
    std::vector<SortKey> order_;
    std::vector<PointData> points_;  // this step's points, grouped by pair
    std::vector<Pair> pairs_;        // touching now, sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<Event> events_;
    std::size_t delivering_ = 0;  // index of the event being delivered
    bool inDelivery_ = false;
    // Scratch per nesting level (a handler may make a collider leave, which delivers exits).
    std::vector<std::unique_ptr<Collision>> collisions_;
    std::vector<std::vector<Pair>> leaving_;
    std::size_t depth_ = 0;
};

}  // namespace engine::detail
