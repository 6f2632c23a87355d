#pragma once
// A whole texture (or a part of it) over the rectangle. `uvRect` is in 0..1 texture units
// measured from the texture's bottom-left corner.

#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r) { uvRect_ = r; }

    void Populate(UIMesh& mesh) const override;

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine::ui
