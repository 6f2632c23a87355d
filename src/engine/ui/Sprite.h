#pragma once
// A region of a texture shown by UI images: the pixel rectangle (from the texture's top-left
// corner), the pivot (0..1, from the bottom-left of the region) and the nine-slice borders in
// pixels (left, bottom, right, top).

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

class Sprite {
  public:
    // The whole texture when `rect` is empty; the pivot defaults to the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = Vector4(0.f));

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    // left, bottom, right, top in pixels.
    const Vector4& border() const { return border_; }
    bool hasBorder() const {
        return border_.x > 0.f || border_.y > 0.f || border_.z > 0.f || border_.w > 0.f;
    }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Texture coordinates of the region: u from the left, v from the top row.
    float u0() const;
    float u1() const;
    float vTop() const;
    float vBottom() const;

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_{0.f};
    std::string name_;
};

}  // namespace engine::ui
