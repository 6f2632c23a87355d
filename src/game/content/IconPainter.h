#pragma once
// Paints small colour pictures by code (the lobby's character, mode and reward icons): filled
// shapes with soft edges laid one over another, in pixels with the origin at the top left and
// y growing downwards.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace game::content {

class IconPainter {
  public:
    using V2 = engine::Vector2;

    IconPainter(int width, int height);

    void Circle(V2 centre, float radius, const engine::Color& c);
    void Ellipse(V2 centre, V2 radii, const engine::Color& c);
    void Ring(V2 centre, float radius, float width, const engine::Color& c);
    void Rect(V2 min, V2 max, const engine::Color& c, float cornerRadius = 0.f);
    // A convex or concave outline, its points in order.
    void Polygon(const std::vector<V2>& points, const engine::Color& c);
    // A line with round ends.
    void Line(V2 a, V2 b, float width, const engine::Color& c);

    int width() const { return width_; }
    int height() const { return height_; }
    std::shared_ptr<engine::ui::Texture2D> Finish() const;
    // The whole picture as a sprite with its pivot in the middle.
    std::shared_ptr<engine::ui::Sprite> FinishSprite() const;

  private:
    // Lays `c` over the pixels of [min, max] by the coverage the signed distance gives.
    template <class Sdf>
    void Fill(V2 min, V2 max, const engine::Color& c, Sdf&& sdf);

    int width_;
    int height_;
    std::vector<engine::Vector4> pixels_;  // premultiplied colour
};

}  // namespace game::content
