/*
 * Runs particles in one preallocated pool per system, where the first count_ slots are the living
 * ones and the trail pool, when there is one, shares their indices. Play and Emit ready the pool
 * and the random seed; Update then chooses, by visibility, the full simulation or a step that only
 * keeps the clock, and AppendBillboards turns the living slots into quads. Births append to the
 * living range and deaths are filled from its end, so slot order carries no meaning. An idle
 * system pauses its own updates until Play or Emit wakes it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Registry.h"
#include "engine/render/Visibility.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530718f;

detail::Registry<ParticleSystem>& Systems() {
    static detail::Registry<ParticleSystem> registry;
    return registry;
}

}  // namespace

void ColorOverLife::Set(std::initializer_list<Key> list) {
    keyCount = 0;
    for (const Key& k : list) {
        // Keys past the array's four are dropped; the list must come in rising time, since
        // Evaluate scans it in order and does not sort.
        if (keyCount < static_cast<int>(keys.size())) {
            keys[keyCount++] = k;
        }
    }
    if (keyCount == 0) {
        keys[0] = {0.f, Color::White()};
        keyCount = 1;
    }
}

// Finds the first key at or after t and blends from the one before: with keys at 0 and 0.5, t =
// 0.125 gives f = 0.25. Outside the keys the nearest end colour holds.
Color ColorOverLife::Evaluate(float t) const {
    if (t <= keys[0].time || keyCount == 1) {
        return keys[0].color;
    }
    for (int i = 1; i < keyCount; ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // Keys almost at the same time would divide by nearly zero; the later colour is taken
            // instead.
            float f = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.f;
            return Color::Lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys[keyCount - 1].color;
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Systems().items();
}

float ParticleSystem::Draw01() {
    // xorshift32: each system has its own sequence, so effects never disturb the game's draws.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Draw(const MinMax& range) {
    return range.min + (range.max - range.min) * Draw01();
}

void ParticleSystem::ReserveParticles() {
    int capacity = std::max(1, maxParticles);
    if (static_cast<int>(particles_.size()) != capacity) {
        particles_.assign(capacity, Particle{});
        // Trails already made must match the pool's size even if trailLength is now 0: other
        // methods index them whenever the vector is not empty.
        if (!trails_.empty()) {
            trails_.assign(capacity, Trail{});
        }
        count_ = std::min(count_, capacity);
    }
    if (trailLength > 0) {
        MakeTrails();
    }
}

void ParticleSystem::MakeTrails() {
    // Particles that lived without trails have none yet: an empty trail, as if just emitted.
    if (trails_.size() != particles_.size()) {
        trails_.assign(particles_.size(), Trail{});
    }
}

void ParticleSystem::Allocate() {
    ReserveParticles();
    // Zero marks a system not yet numbered; xorshift would also stay at zero for good.
    if (seed_ == 0) {
        // Numbered in the order systems first play, not by object id: objects added elsewhere
        // (a new interface panel) leave the effects' draws, and what they time, as they were.
        static std::uint32_t started = 0;
        seed_ = ++started * 2654435761u + 1u;
    }
}

void ParticleSystem::Play() {
    Allocate();
    SetUpdatePaused(false);
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    emitCarry_ = 0.f;
    for (const ParticleBurst& b : bursts) {
        // Fired here because the first Simulate step looks only at times after 0.
        if (b.time <= 0.f) {
            Emit(b.count);
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    count_ = 0;
}

void ParticleSystem::Emit(int count) {
    Allocate();
    if (count > 0) {
        // Lifts the pause Update set while idle, or the new particles would hang still.
        SetUpdatePaused(false);
    }
    // A full pool silently drops the rest of the request.
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    Vector3 direction = math::kUp;
    Vector3 offset{0.f};
    // Drawn for Point too, though unused there. Adding, removing or reordering draws changes the
    // look of each later particle of the system.
    float around = Draw01() * kTwoPi;
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Cone: {
            float tilt = Draw01() * shapeAngle * math::kDeg2Rad;
            direction = {std::sin(tilt) * std::cos(around), std::cos(tilt),
                         std::sin(tilt) * std::sin(around)};
            // The square root spreads particles evenly over the disc instead of crowding its
            // centre. Sharing `around` with the direction makes them lean outwards from where they
            // start.
            float r = shapeRadius * std::sqrt(Draw01());
            offset = {r * std::cos(around), 0.f, r * std::sin(around)};
            break;
        }
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            // An even draw of height gives even cover of the sphere's surface; the cube root below
            // does the same for its volume.
            float y = Draw01() * 2.f - 1.f;
            if (shape == EmitterShape::Hemisphere) {
                y = std::fabs(y);
            }
            float ring = std::sqrt(std::max(0.f, 1.f - y * y));
            direction = {ring * std::cos(around), y, ring * std::sin(around)};
            offset = direction * (shapeRadius * std::cbrt(Draw01()));
            break;
        }
    }
    Particle& p = particles_[count_++];
    p.velocity = direction * Draw(startSpeed);
    p.position = offset;
    // World particles use the transform only at birth, so a moving emitter leaves them behind.
    if (simulationSpace == ParticleSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.age = 0.f;
    p.lifetime = std::max(0.01f, Draw(startLifetime));
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation) * math::kDeg2Rad;
    p.spin = Draw(angularVelocity) * math::kDeg2Rad;
    p.color = Color::Lerp(startColor, startColorAlt, Draw01());
    // The slot may still hold a dead particle's trail.
    if (!trails_.empty()) {
        Trail& trail = trails_[count_ - 1];
        trail.count = 0;
        trail.head = 0;
        trail.timer = 0.f;
    }
}

void ParticleSystem::EmitForTime(float from, float to, float dt) {
    for (const ParticleBurst& b : bursts) {
        // Open at `from`, closed at `to`, so consecutive steps never fire a burst twice.
        if (b.time > from && b.time <= to) {
            Emit(b.count);
        }
    }
    // Carries the fraction over: at 10 per second and 0.016 s steps, 0.16 builds up each step, and
    // the seventh (1.12) emits one and keeps 0.12.
    emitCarry_ += rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f || (!playing_ && count_ == 0)) {
        return;
    }
    if (playing_ && emitting_) {
        float from = time_;
        time_ += dt;
        if (time_ >= duration) {
            if (looping && duration > 0.f) {
                EmitForTime(from, duration, dt);
                time_ = std::fmod(time_, duration);
                // With duration 5, a 0.3 s step from 4.9 wraps to 0.2. Starting at -1 lets bursts
                // at time 0 fire again; dt is 0 as the call above already counted the whole step.
                EmitForTime(-1.f, time_, 0.f);
            } else {
                // Only the time left before the end earns particles.
                EmitForTime(from, duration, std::max(0.f, duration - from));
                emitting_ = false;
            }
        } else {
            EmitForTime(from, time_, dt);
        }
    }

    Vector3 gravity = math::kDown * (kGravity * gravityModifier);
    if (simulationSpace == ParticleSpace::Local) {
        // Local velocities are in the object's axes, so world down is turned into them.
        gravity = transform().InverseTransformDirection(gravity);
    }
    // Clamped so that strong drag over a long step stops a particle rather than reversing it.
    float keep = std::max(0.f, 1.f - drag * dt);
    if (trailLength > 0) {
        MakeTrails();
    }
    const bool trails = !trails_.empty();
    for (int i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last living particle fills the hole, its trail with it. `i` stays put so that
            // the moved one is still stepped this frame.
            p = particles_[--count_];
            if (trails) {
                trails_[i] = trails_[count_];
            }
            continue;
        }
        if (trailLength > 0) {
            Trail& trail = trails_[i];
            trail.timer += dt;
            if (trail.timer >= trailInterval) {
                trail.timer = 0.f;
                // A ring: once full, the newest point overwrites the oldest.
                trail.head = (trail.head + 1) % kMaxTrail;
                trail.points[trail.head] = p.position;
                trail.count = std::min(trail.count + 1, std::min(trailLength, kMaxTrail));
            }
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
    if (!emitting_ && count_ == 0) {
        playing_ = false;
    }
}

void ParticleSystem::AppendBillboards(std::vector<Billboard>& out) const {
    if (count_ == 0) {
        return;
    }
    bool local = simulationSpace == ParticleSpace::Local;
    Matrix4 toWorld = local ? transform().localToWorldMatrix() : Matrix4(1.f);
    float blend = additive ? 1.f : 0.f;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        float life = p.age / p.lifetime;
        float size = p.size * (sizeOverLifeStart + (sizeOverLifeEnd - sizeOverLifeStart) * life);
        Color tint = colorOverLife.Evaluate(life);
        Vector4 color(p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a);
        Vector3 world = local ? Vector3(toWorld * Vector4(p.position, 1.f)) : p.position;
        out.push_back({Vector4(world, size), color, Vector2(p.rotation, blend)});
        if (trails_.empty()) {
            continue;
        }
        const Trail& trail = trails_[i];
        for (int k = 0; k < trail.count; ++k) {
            // Walks back from the newest point; adding kMaxTrail keeps the index from going
            // negative: head 2, k 5 gives slot 5.
            const Vector3& at = trail.points[(trail.head - k + kMaxTrail) % kMaxTrail];
            // Three copies fade 0.75, 0.5, 0.25: the oldest never reaches 0.
            float fade = 1.f - static_cast<float>(k + 1) / static_cast<float>(trail.count + 1);
            Vector3 w = local ? Vector3(toWorld * Vector4(at, 1.f)) : at;
            out.push_back({Vector4(w, size * trailWidth * (0.4f + 0.6f * fade)),
                           Vector4(color.x, color.y, color.z, color.w * fade * 0.7f),
                           Vector2(p.rotation, blend)});
        }
    }
}

void ParticleSystem::OnEnable() {
    Systems().Add(this, registryIndex_);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Systems().Remove(registryIndex_, [](ParticleSystem* s) -> std::size_t& { return s->registryIndex_; });
    Stop(true);
}

void ParticleSystem::PrefetchForUpdate() const {
    // A playing effect reads nearly all of itself, and its transform for the cull test.
    PrefetchRange(this, sizeof(ParticleSystem));
    PrefetchRange(&transform(), sizeof(Transform));
}

void ParticleSystem::Update() {
    if (!playing_ && count_ == 0) {
        // A stopped effect (most of a horde's) has nothing to move or count until it plays or
        // emits again: the pass leaves it out until then.
        SetUpdatePaused(true);
        return;
    }
    if (visibility::MaySee(transform().position(), cullRadius)) {
        Simulate(Time::deltaTime());
    } else {
        SimulateUnseen(Time::deltaTime());
    }
}

void ParticleSystem::SimulateUnseen(float dt) {
    // Nobody can see it: the emitter keeps its clock, so it stops when it would have, but no
    // particle is made or moved.
    count_ = 0;
    if (dt <= 0.f || !playing_) {
        return;
    }
    if (emitting_) {
        time_ += dt;
        if (time_ >= duration) {
            if (looping && duration > 0.f) {
                time_ = std::fmod(time_, duration);
            } else {
                emitting_ = false;
            }
        }
    }
    // With no particles left to wait for, a finished one-shot ends at once.
    if (!emitting_) {
        playing_ = false;
    }
}

}  // namespace engine
