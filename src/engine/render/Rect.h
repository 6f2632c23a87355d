#pragma once
// An axis-aligned rectangle: a corner and a size.

namespace engine {

struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

}  // namespace engine
