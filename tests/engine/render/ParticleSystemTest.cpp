/*
 * Runs particle systems through chosen spans of time and checks what is left: the particle count,
 * the playing, emitting and alive states, and the billboards they append. Each test creates an
 * Application before any object, then configures a quiet system so that only its own settings
 * emit. Time comes either from direct Simulate calls or, in the last two tests, from Application
 * frames, which also bring in the time scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

ParticleSystem* MakeSystem(bool playOnAwake = false) {
    GameObject* go = GameObject::Create("Effect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->startLifetime = 1.f;
    ps->rateOverTime = 0.f;
    return ps;
}

// Advances in fixed steps, rounding up when seconds is not a whole number of steps: 0.11 s in
// steps of 0.05 runs three. The small margin keeps a rounding shortfall in t from adding a step.
void Simulate(ParticleSystem* ps, float seconds, float step = 1.f / 60.f) {
    for (float t = 0.f; t < seconds - 1e-6f; t += step) {
        ps->Simulate(step);
    }
}

}  // namespace

TEST(ParticleSystem, BurstsAndRateEmitTheExpectedCounts) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->bursts = {{0.f, 12}, {0.5f, 5}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);  // the burst at 0 comes with Play
    // Lifetimes are 1 s, so none of the first 12 has died when the second burst adds 5.
    Simulate(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 17);

    ParticleSystem* steady = MakeSystem();
    steady->rateOverTime = 60.f;
    steady->startLifetime = 2.f;
    steady->Play();
    // Running past the 2 s lifetime lets deaths balance births before the count is read.
    Simulate(steady, 3.f);
    // 60 per second living 2 s each: about 120 alive.
    EXPECT_NEAR(steady->particleCount(), 120, 3);
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->maxParticles = 10;
    ps->bursts = {{0.f, 50}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST(ParticleSystem, OneShotStopsPlayingWhenItsLastParticleDies) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->bursts = {{0.f, 8}};
    ps->Play();
    // At 0.6 s emission is over (0.5 s) but the 1 s lifetimes are not, so the two states must
    // differ.
    Simulate(ps, 0.6f);
    EXPECT_TRUE(ps->isPlaying()) << "particles still alive";
    EXPECT_FALSE(ps->isEmitting());
    Simulate(ps, 0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, StopEndsEmissionAndLetsParticlesFinishClearRemovesThem) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->rateOverTime = 100.f;
    ps->Play();
    Simulate(ps, 0.5f);
    int alive = ps->particleCount();
    ASSERT_GT(alive, 0);
    // Unlike a one-shot that runs out, a stopped system is no longer playing at once, even with
    // particles left.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Simulate(ps, 0.1f);
    EXPECT_LE(ps->particleCount(), alive);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, LoopingRefiresBurstsEachCycle) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->duration = 1.f;
    // Outlasts the 2.5 s run, so the final count is everything emitted: three bursts of 3.
    ps->startLifetime = 10.f;
    ps->bursts = {{0.f, 3}};
    ps->Play();
    Simulate(ps, 2.5f);
    EXPECT_EQ(ps->particleCount(), 9);  // at 0, 1 and 2 s
}

TEST(ParticleSystem, LocalParticlesFollowTheObjectWorldParticlesStayBehind) {
    Application app;
    for (ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
        ParticleSystem* ps = MakeSystem();
        ps->simulationSpace = space;
        ps->startSpeed = 0.f;
        ps->shape = EmitterShape::Point;
        // Emitted at the origin before the move; emitting afterwards would give x = 10 in both
        // spaces.
        ps->Emit(1);
        ps->transform().SetPosition({10.f, 0.f, 0.f});
        std::vector<Billboard> quads;
        ps->AppendBillboards(quads);
        ASSERT_EQ(quads.size(), 1u);
        float expectedX = space == ParticleSpace::Local ? 10.f : 0.f;
        EXPECT_NEAR(quads[0].positionSize.x, expectedX, 1e-4f);
    }
}

TEST(ParticleSystem, GravityPullsAndSizeAndColourFollowTheirLife) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->simulationSpace = ParticleSpace::World;
    ps->shape = EmitterShape::Point;
    ps->startSpeed = 0.f;
    ps->gravityModifier = 1.f;
    ps->startSize = 2.f;
    ps->sizeOverLifeEnd = 0.f;
    ps->colorOverLife.Set({{0.f, Color::White()}, {1.f, Color(1.f, 1.f, 1.f, 0.f)}});
    ps->Emit(1);
    // Ten steps reach half of the 1 s life: size 2 falling to 0 gives 1, alpha 1 falling to 0
    // gives 0.5.
    Simulate(ps, 0.5f, 0.05f);
    std::vector<Billboard> quads;
    ps->AppendBillboards(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_LT(quads[0].positionSize.y, -0.5f);
    EXPECT_NEAR(quads[0].positionSize.w, 1.f, 0.05f);  // half its life: half its size
    EXPECT_NEAR(quads[0].color.w, 0.5f, 0.05f);
}

TEST(ParticleSystem, TrailsAddFadingCopies) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->trailLength = 4;
    ps->trailInterval = 0.01f;
    ps->Emit(2);
    // Ten steps, each longer than the trail interval, are enough to fill all four trail places.
    Simulate(ps, 0.2f, 0.02f);
    std::vector<Billboard> quads;
    ps->AppendBillboards(quads);
    EXPECT_EQ(quads.size(), 2u * (1 + 4));
    // Relies on a particle's copies directly following its own quad in the list.
    EXPECT_LT(quads[1].color.w, quads[0].color.w);
}

TEST(ParticleSystem, FramesAdvanceInGameTimeAndPlayOnAwakeStartsIt) {
    Application app;
    ParticleSystem* ps = MakeSystem(true);
    ps->rateOverTime = 60.f;
    EXPECT_TRUE(ps->isPlaying());
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 30; ++i) {
        app.Step();
    }
    EXPECT_EQ(ps->particleCount(), 0) << "a time scale of 0 freezes the effect";
    // The scale is set through a static call, so it must go back to 1 before frames can age
    // anything.
    Time::SetTimeScale(1.f);
    for (int i = 0; i < 30; ++i) {
        app.Step();
    }
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    // Deactivating both stops and empties the system, whereas Stop leaves living particles to
    // finish.
    ps->gameObject().SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

// A finished effect is left out of the frames until it plays or emits again; then frames move it
// as before.
TEST(ParticleSystem, AFinishedEffectComesBackToLifeWhenPlayedOrGivenParticles) {
    Application app;
    ParticleSystem* ps = MakeSystem();
    ps->looping = false;
    ps->duration = 0.1f;
    ps->startLifetime = 0.2f;
    ps->bursts = {{0.f, 3}};
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            app.Step();
        }
    };
    // The second round shows that Play works again after the idle frames of the first.
    for (int round = 0; round < 2; ++round) {
        ps->Play();
        EXPECT_EQ(ps->particleCount(), 3);
        frames(30);
        EXPECT_FALSE(ps->IsAlive()) << "round " << round;
        frames(5);  // idle frames in between
    }
    ps->Emit(2);
    // Six frames, about 0.1 s, stay within the 0.2 s lifetime; twelve more pass it. Emit alone
    // must bring the system back, without Play.
    frames(6);
    EXPECT_EQ(ps->particleCount(), 2) << "they age in frames";
    frames(12);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}
