#pragma once
// A sprite (or plain colour without one) over the rectangle. Simple stretches the sprite;
// Sliced keeps the sprite's nine-slice borders and stretches the middle; Filled shows
// `fillAmount` (0..1) of it: horizontally from the left or right, vertically from the bottom
// or top, or radially around the centre starting at the bottom, right, top or left and turning
// clockwise or not.

#include <memory>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    // Fill origins: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    // Sliced: whether the middle is drawn.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sliced: border pixels per canvas unit (2 halves the borders).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnit_ = v > 0.f ? v : 1.f; }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void Populate(UIMesh& mesh) const override;

    // The part of `rect` a preserved aspect draws into.
    static Rect FitAspect(const Rect& rect, float aspect);

  private:
    void PopulateSliced(UIMesh& mesh, const Rect& r, const Color& c) const;
    void PopulateFilled(UIMesh& mesh, const Rect& r, const Color& c) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnit_ = 1.f;
};

}  // namespace engine::ui
