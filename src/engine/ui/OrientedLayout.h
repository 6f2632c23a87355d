#pragma once
// A RectTransform's place in each orientation of its canvas: the portrait layout (the one the
// object was built with) and a landscape one. The UI module puts the right one in place when
// the object is enabled and whenever its root canvas turns (a resized window), before the
// layout groups and before input and drawing, so hit tests and the keys' focus see the new
// places in the same frame. Only for objects whose layout nothing else moves.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 sizeDelta{100.f, 100.f};

    static RectLayout Of(const RectTransform& rt);
    void ApplyTo(RectTransform& rt) const;
    bool operator==(const RectLayout&) const = default;
};

class OrientedLayout : public Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Unless given, the portrait layout is the one the transform had when this component first
    // looked at it (placed or given a landscape layout). Without a landscape layout the portrait
    // one serves both.
    void SetLandscape(const RectLayout& layout);
    void SetPortrait(const RectLayout& layout);
    const RectLayout& portrait() const { return portrait_; }
    const RectLayout& landscape() const { return landscape_; }

    // Puts the layout of `o` on the transform.
    void Apply(CanvasOrientation o);
    // The root canvas above this object, or none.
    const Canvas* RootCanvas() const;
    // Every enabled OrientedLayout whose canvas turned since it was last placed (or that was
    // enabled since) takes its place.
    static void ApplyAll();

  private:
    void KeepPortrait();
    // Places the current orientation's layout again after a change of layouts.
    void Replace();

    RectLayout portrait_;
    RectLayout landscape_;
    bool hasPortrait_ = false;
    bool hasLandscape_ = false;
    bool placed_ = false;
    CanvasOrientation placedFor_ = CanvasOrientation::Portrait;
    std::uint64_t checked_ = 0;
};

}  // namespace engine::ui
