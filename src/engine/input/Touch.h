#pragma once
// One finger on the screen (or the mouse standing in for the first finger).

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    static constexpr int kMouseFingerId = -1;

    int fingerId = 0;            // small and stable while the finger is down
    Vector2 position{0.f};       // screen pixels, origin at the bottom-left, y up
    Vector2 deltaPosition{0.f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;

    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
