// Cost of one physics step (transform sync, simulation, write-back, contact callbacks) with
// N capsule bodies on a ground plane, all chasing one point that circles the arena: a horde.
// They start packed, so the timed steps see the horde's steady crush rather than its
// gathering.
// Two ways of steering: by velocity, and by moving the transforms (as the game's zombies do,
// leaving the simulation to push them apart). Reports the contact pairs and the heap
// allocations per step, which should be none once the horde has formed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "AllocationCount.h"

namespace {

using namespace engine;

constexpr float kSpeed = 6.f;
constexpr int kWarmUpSteps = 200;
constexpr float kSpacing = 1.25f;  // capsules of radius 0.5 start a quarter apart

enum class Steering { Velocity, Transform };

struct Horde {
    Application app;
    PhysicsWorld& physics = PhysicsWorld::AddTo(app);
    std::vector<Rigidbody*> bodies;
    int step = 0;

    explicit Horde(int count) {
        GameObject* ground = GameObject::Create("ground");
        ground->transform().SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({1000.f, 1.f, 1000.f});
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            GameObject* zombie = GameObject::Create("zombie");
            zombie->SetTag("ENEMY");
            const float x = static_cast<float>(i % side - side / 2) * kSpacing;
            const float z = static_cast<float>(i / side - side / 2) * kSpacing;
            zombie->transform().SetPosition({x, 0.f, z});
            auto* capsule = zombie->AddComponent<CapsuleCollider>();
            capsule->SetCenter({0.f, 1.f, 0.f});
            Rigidbody* rb = zombie->AddComponent<Rigidbody>();
            rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
            bodies.push_back(rb);
        }
    }

    Vector3 Target() const {
        const float angle = static_cast<float>(step) * Time::kFixedDeltaTime * 0.3f;
        return {20.f * std::cos(angle), 0.f, 20.f * std::sin(angle)};
    }

    void Step(Steering steering) {
        const Vector3 target = Target();
        for (Rigidbody* rb : bodies) {
            Transform& t = rb->transform();
            const Vector3 toward = math::Normalized(math::Flat(target - t.position()));
            if (steering == Steering::Velocity) {
                const Vector3 v = rb->velocity();
                rb->SetVelocity({toward.x * kSpeed, v.y, toward.z * kSpeed});
            } else {
                t.Translate(toward * (kSpeed * Time::kFixedDeltaTime), Space::World);
            }
        }
        physics.Simulate(Time::kFixedDeltaTime);
        ++step;
    }
};

void BM_PhysicsStep(benchmark::State& state, Steering steering) {
    Log::SetConsoleLevel(LogLevel::Error);
    Horde horde(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) {
        horde.Step(steering);
    }
    const long long before = g_allocations.load();
    for (auto _ : state) {
        horde.Step(steering);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(g_allocations.load() - before) / steps;
    state.counters["pairs"] = horde.physics.contactPairCount();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One frame of the zombies' speed-bonus look-ahead: every body of the horde moves a little,
// then sweeps a sphere of radius 5 ten units ahead; with transforms synchronised before each
// sweep (each sees the moves before it) or not (they see the last step).
void BM_HordeSphereSweeps(benchmark::State& state, bool autoSync) {
    Log::SetConsoleLevel(LogLevel::Error);
    Horde horde(static_cast<int>(state.range(0)));
    horde.physics.SetAutoSyncTransforms(autoSync);
    std::vector<RaycastHit> hits;
    for (int i = 0; i < kWarmUpSteps; ++i) {
        horde.Step(Steering::Velocity);
    }
    std::size_t found = 0;
    for (auto _ : state) {
        for (Rigidbody* rb : horde.bodies) {
            Transform& t = rb->transform();
            t.Translate({0.f, 0.f, 0.001f}, Space::World);
            found += static_cast<std::size_t>(
                Physics::SphereCastNonAlloc(t.position(), 5.f, t.forward(), hits, 10.f));
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(BM_HordeSphereSweeps, synced, true)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HordeSphereSweeps, unsynced, false)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_PhysicsStep, velocity, Steering::Velocity)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStep, transform, Steering::Transform)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
