#pragma once
// Feedback echoes with a darkening low-pass in the loop.

#include <vector>

#include "Recipe.h"

namespace soundsynth {

// Adds echoes of `samples` to themselves, growing the buffer by the echoes' tail.
void AddEcho(std::vector<float>& samples, const Echo& echo, double delaySeconds);

// Ping-pong echoes of a looping send, as heard once the loop has played for a while: the
// echoes of the loop's end sound at its start. Adds them to the stereo loop `left`/`right`.
void AddLoopingEcho(const std::vector<float>& send, const Echo& echo, double delaySeconds,
                    std::vector<float>& left, std::vector<float>& right);

}  // namespace soundsynth
