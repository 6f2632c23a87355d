#pragma once
// Base of everything a canvas draws (images, texts). A graphic draws over its RectTransform's
// rectangle with its colour; the colour's components are clamped to 0..1 when drawn, so a
// colour written in 0..255 units draws as full white. Selectables add a tint that multiplies
// the colour (pressed, disabled). A graphic that is a raycast target catches pointer events
// over its rectangle and hides whatever lies beneath.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/UIDrawList.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Graphic() { AddKind(kGraphicKind); }

    bool ReceivesFrameCallbacks() const override { return false; }

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    // The colour times the tint, each component clamped to 0..1.
    Color drawColor() const;

    // Null when the object is not a UI object.
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Writes the graphic's triangles in its local space.
    virtual void Populate(UIMesh& mesh) const = 0;
    // Finer hit test inside the rectangle (the rectangle test has passed).
    virtual bool IsRaycastLocationValid(const Vector2& /*world*/) const { return true; }

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
