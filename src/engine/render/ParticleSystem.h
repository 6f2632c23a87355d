#pragma once
// CPU particles drawn as soft camera-facing billboards. Particles are emitted at a rate and in
// bursts from a cone or sphere around the object's up axis (+y), live for a drawn lifetime,
// fall with gravity, shrink or grow and change colour over their life, and may leave a trail.
// They simulate in game time (a time scale of 0 freezes them), in the object's local space
// or in the world. A one-shot system stops playing once its duration has passed and its last
// particle has died; Stop() ends emission at once and lets the living particles finish.
// All particle storage is made once when the system first plays: no allocation per frame.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RecycledMemory.h"
#include "engine/render/Billboard.h"
#include "engine/render/Color.h"

namespace engine {

struct MinMax {
    float min = 0.f;
    float max = 0.f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a range
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSpace { Local, World };
enum class EmitterShape { Point, Cone, Sphere, Hemisphere };

struct ParticleBurst {
    float time = 0.f;
    int count = 10;
};

// Up to four colour keys over a particle's life (time 0..1); multiplies the start colour.
struct ColorOverLife {
    struct Key {
        float time;
        Color color;
    };
    std::array<Key, 4> keys{
        {{0.f, Color::White()}, {1.f, Color::White()}, {1.f, Color::White()}, {1.f, Color::White()}}};
    int keyCount = 2;
    void Set(std::initializer_list<Key> list);
    Color Evaluate(float t) const;
};

class ParticleSystem : public Component {
  public:
    static constexpr int kMaxTrail = 8;

    // Main settings.
    float duration = 5.f;
    // Farther than this (world units) out of the main camera's view, no particle is simulated.
    float cullRadius = 12.f;
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime{1.f};
    MinMax startSpeed{5.f};
    MinMax startSize{1.f};
    MinMax startRotation{0.f};    // degrees
    MinMax angularVelocity{0.f};  // degrees per second
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle's colour is drawn between the two
    float gravityModifier = 0.f;           // 1: ordinary gravity (9.81 down)
    float drag = 0.f;                      // velocity lost per second, as a fraction
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    bool additive = false;

    // Emission.
    float rateOverTime = 10.f;
    RecycledVector<ParticleBurst> bursts;

    // Shape.
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25.f;  // degrees off the up axis (cone)
    float shapeRadius = 0.5f;

    // Over life: size multiplier from start to end, colour keys.
    float sizeOverLifeStart = 1.f;
    float sizeOverLifeEnd = 1.f;
    ColorOverLife colorOverLife;

    // Trails: each particle leaves up to kMaxTrail fading copies of where it was.
    int trailLength = 0;
    float trailInterval = 0.03f;
    float trailWidth = 0.8f;  // size of the newest trail copy relative to the particle

    void Play();
    // Stops emitting; with `clear` also removes the living particles.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return count_; }
    float time() const { return time_; }

    // Advances the simulation (Update does this with the frame time).
    void Simulate(float dt);
    // Appends this system's quads, trails included, in world space.
    void AppendBillboards(std::vector<Billboard>& out) const;

    // Every enabled particle system on an active object.
    static const std::vector<ParticleSystem*>& All();

    void OnEnable() override;
    void OnDisable() override;
    bool PrefetchesForUpdate() const override { return true; }
    void PrefetchForUpdate() const override;
    void Update() override;

  private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };
    // Where a particle was, for systems with trails: kept apart from the particles, so a system
    // without trails (most of them) stores and walks only what it moves.
    struct Trail {
        std::array<Vector3, kMaxTrail> points;
        int count;
        int head;
        float timer;
    };

    void Allocate();

  public:
    // Makes the particles' storage now (at the object's creation) rather than at the first
    // Play; the first Play still numbers the system's random draws.
    void ReserveParticles();

  private:
    void MakeTrails();
    void EmitOne();
    void EmitForTime(float from, float to, float dt);
    void SimulateUnseen(float dt);
    float Draw(const MinMax& range);
    float Draw01();

    RecycledVector<Particle> particles_;
    RecycledVector<Trail> trails_;  // one per particle once the system has had trails, else empty
    int count_ = 0;
    float time_ = 0.f;
    float emitCarry_ = 0.f;
    bool playing_ = false;
    bool emitting_ = false;
    std::uint32_t seed_ = 0;
    std::size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
