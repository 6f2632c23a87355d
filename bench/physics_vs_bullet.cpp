// Our physics layer against raw Bullet on the same scene, in one process: N capsule bodies
// (radius 0.5, height 2, rotation frozen) on a ground box, steered by velocity towards a point
// that circles the arena, stepped at the fixed rate. Each iteration steps both worlds once, one
// after the other, so load on the machine falls on both alike. The layer's extra work is the
// transform sync before the step, the write-back after it and the contact tracking; the raw
// world reads its poses straight from Bullet. Prints our time, Bullet's and their ratio.
//
// Which world steps first swaps every iteration. Of two identical Bullet worlds stepped always
// in the same order, the first took 2 % (10 bodies) to 7 % (100 bodies) longer than the second
// on this kind of machine; taking turns, both take the same. "BulletAgainstBullet" races two
// raw worlds in the same way, as a check that the race favours neither side (ratio 1).
//
// The layer also reports contacts (enter, stay and exit, to components that may take them),
// which the game needs and the plain raw world does not do. The "ReportingContacts" case gives
// the raw world that work too, the usual way with Bullet: after the step it lists the object
// pairs whose manifolds hold a touching point, in a std::set, and diffs it with the last step's
// to count enters, stays and exits.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr float kSpeed = 6.f;
constexpr float kSpacing = 1.25f;
constexpr int kWarmUpSteps = 200;
constexpr float kFriction = 0.6f;  // the layer's friction for every collider

// Start position of body i of n: a packed square around the origin.
Vector3 StartOf(int i, int n) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return {static_cast<float>(i % side - side / 2) * kSpacing, 0.f,
            static_cast<float>(i / side - side / 2) * kSpacing};
}

Vector3 TargetAt(int step) {
    const float angle = static_cast<float>(step) * Time::kFixedDeltaTime * 0.3f;
    return {20.f * std::cos(angle), 0.f, 20.f * std::sin(angle)};
}

struct LayerWorld {
    Application app;
    PhysicsWorld& physics = PhysicsWorld::AddTo(app);
    std::vector<Rigidbody*> bodies;
    int step = 0;

    explicit LayerWorld(int n) {
        GameObject* ground = GameObject::Create("ground");
        ground->transform().SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({1000.f, 1.f, 1000.f});
        for (int i = 0; i < n; ++i) {
            GameObject* body = GameObject::Create("body");
            body->transform().SetPosition(StartOf(i, n));
            body->AddComponent<CapsuleCollider>()->SetCenter({0.f, 1.f, 0.f});
            Rigidbody* rb = body->AddComponent<Rigidbody>();
            rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
            bodies.push_back(rb);
        }
    }

    void Step() {
        const Vector3 target = TargetAt(step++);
        for (Rigidbody* rb : bodies) {
            const Vector3 toward = math::Normalized(math::Flat(target - rb->transform().position()));
            const Vector3 v = rb->velocity();
            rb->SetVelocity({toward.x * kSpeed, v.y, toward.z * kSpeed});
        }
        physics.Simulate(Time::kFixedDeltaTime);
    }
};

// The same scene built on Bullet by hand, with the layer's settings.
struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(500.f, 0.5f, 500.f)};
    btCapsuleShape capsule{0.5f, 1.f};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    int step = 0;
    bool reportContacts = false;
    using ObjectPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::set<ObjectPair> touching;
    std::set<ObjectPair> lastTouching;
    long events = 0;

    explicit RawWorld(int n, bool report) : reportContacts(report) {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        world.setForceUpdateAllAabbs(false);
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(btVector3(0.f, -0.5f, 0.f));
        ground.setWorldTransform(pose);
        ground.setCollisionShape(&groundShape);
        ground.setFriction(kFriction);
        ground.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&ground);
        btVector3 inertia;
        capsule.calculateLocalInertia(1.f, inertia);
        for (int i = 0; i < n; ++i) {
            const Vector3 p = StartOf(i, n);
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &capsule, inertia);
            info.m_startWorldTransform.setIdentity();
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y + 1.f, p.z));
            info.m_friction = kFriction;
            auto rb = std::make_unique<btRigidBody>(info);
            rb->setActivationState(DISABLE_DEACTIVATION);
            rb->setAngularFactor(btVector3(0.f, 0.f, 0.f));
            world.addRigidBody(rb.get());
            bodies.push_back(std::move(rb));
        }
    }
    ~RawWorld() {
        for (auto& rb : bodies) {
            world.removeRigidBody(rb.get());
        }
        world.removeCollisionObject(&ground);
    }

    void Step() {
        const Vector3 target = TargetAt(step++);
        for (auto& rb : bodies) {
            const btVector3& o = rb->getWorldTransform().getOrigin();
            const Vector3 toward = math::Normalized(math::Flat(target - Vector3(o.x(), 0.f, o.z())));
            const btVector3 v = rb->getLinearVelocity();
            rb->setLinearVelocity(btVector3(toward.x * kSpeed, v.y(), toward.z * kSpeed));
        }
        world.stepSimulation(Time::kFixedDeltaTime, 0, Time::kFixedDeltaTime);
        if (reportContacts) {
            ReportContacts();
        }
    }

    void ReportContacts() {
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                if (m->getContactPoint(j).getDistance() <= 0.01f) {
                    touching.insert(std::minmax(m->getBody0(), m->getBody1()));
                    break;
                }
            }
        }
        for (const ObjectPair& p : touching) {
            events += lastTouching.count(p) ? 1 : 2;  // a stay, or an enter
        }
        for (const ObjectPair& p : lastTouching) {
            events += touching.count(p) ? 0 : 3;  // an exit
        }
        touching.swap(lastTouching);
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Steps `ours` and `theirs` once an iteration, taking turns at going first, and reports the
// time of each a step and their ratio.
template <class Ours, class Theirs>
void Race(benchmark::State& state, Ours& ours, Theirs& theirs) {
    for (int i = 0; i < kWarmUpSteps; ++i) {
        ours.Step();
        theirs.Step();
    }
    double oursSeconds = 0.0;
    double theirsSeconds = 0.0;
    bool oursFirst = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        oursFirst ? ours.Step() : theirs.Step();
        const auto t1 = std::chrono::steady_clock::now();
        oursFirst ? theirs.Step() : ours.Step();
        const auto t2 = std::chrono::steady_clock::now();
        oursSeconds += Seconds(oursFirst ? t1 - t0 : t2 - t1);
        theirsSeconds += Seconds(oursFirst ? t2 - t1 : t1 - t0);
        oursFirst = !oursFirst;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["layer_us"] = oursSeconds / steps * 1e6;
    state.counters["bullet_us"] = theirsSeconds / steps * 1e6;
    state.counters["ratio"] = theirsSeconds > 0.0 ? oursSeconds / theirsSeconds : 0.0;
}

void LayerAgainstBullet(benchmark::State& state, bool rawReportsContacts) {
    Log::SetConsoleLevel(LogLevel::Error);
    const int n = static_cast<int>(state.range(0));
    LayerWorld layer(n);
    RawWorld raw(n, rawReportsContacts);
    Race(state, layer, raw);
    benchmark::DoNotOptimize(raw.events);
}

void BM_LayerAgainstBullet(benchmark::State& state) {
    LayerAgainstBullet(state, false);
}
void BM_LayerAgainstBulletReportingContacts(benchmark::State& state) {
    LayerAgainstBullet(state, true);
}
// The race's own check: two identical raw worlds; "layer_us" is the first one's.
void BM_BulletAgainstBullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RawWorld first(n, false);
    RawWorld second(n, false);
    Race(state, first, second);
}

BENCHMARK(BM_LayerAgainstBullet)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerAgainstBulletReportingContacts)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletAgainstBullet)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
