#pragma once
// A procedural pose of one part of a model over a clip. With u the clip's sampled time as a
// fraction of its length and wave = sin(2π (cycles · u + phase)):
//   Bob     moves the part along `axis` by amplitude · wave (world units)
//   Swing   turns it about `axis` by amplitude · wave degrees (a pendulum: limbs, wings)
//   Tilt    leans it about `axis` by amplitude · smoothstep(u) degrees (a lean that holds)
//   Squash  scales it by 1 − amplitude · wave along y and 1 + amplitude · wave / 2 across
//   Spin    turns it about `axis` by 360 · cycles · u degrees (amplitude unused)
// The pose is added to the part's rest pose (its pose when the track was first applied).

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class PoseKind { Bob, Swing, Tilt, Squash, Spin };

struct PoseTrack {
    std::string target;  // path of a child part below the animated object ("Body/Head")
    PoseKind kind = PoseKind::Bob;
    Vector3 axis{0.f, 1.f, 0.f};
    float amplitude = 0.f;
    float cycles = 1.f;
    float phase = 0.f;

    // Position offset, rotation and scale of the pose at clip fraction u.
    Vector3 Offset(float u) const;
    Quaternion Turn(float u) const;
    Vector3 Scale(float u) const;
};

// Something that happens at a moment of a clip: a named call with an optional text.
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    std::string stringParameter;
};

}  // namespace engine
