#pragma once
// Draws flat, anti-aliased shapes into a texture: the game's small pictures (setting icons,
// tutorial pictures) are made this way instead of shipped as files. Pixel coordinates, y down.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Texture2D.h"

namespace game::content {

class Painter {
  public:
    Painter(int width, int height);  // fully transparent

    void Fill(const engine::Color& c);
    void Circle(engine::Vector2 centre, float radius, const engine::Color& c);
    void Ring(engine::Vector2 centre, float radius, float width, const engine::Color& c);
    // A box from `min` to `max` with rounded corners of `radius`.
    void Box(engine::Vector2 min, engine::Vector2 max, float radius, const engine::Color& c);
    // A stroke with round ends.
    void Line(engine::Vector2 a, engine::Vector2 b, float width, const engine::Color& c);
    void Triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, const engine::Color& colour);

    std::shared_ptr<engine::ui::Texture2D> Finish(std::string name) const;

  private:
    // Blends `c` over every pixel by the coverage that `distance` (negative inside) gives.
    template <class Distance>
    void Shape(float x0, float y0, float x1, float y1, const engine::Color& c, Distance distance);
    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
};

}  // namespace game::content
