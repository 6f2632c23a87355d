#pragma once
// The root of a UI hierarchy. A screen-space canvas covers the window: its rectangle is the
// screen divided by the scale factor, and since it sits at the screen's centre with that
// scale, a UI object's world position is its position on the screen in pixels (origin at the
// bottom-left, y up). The scale follows a reference resolution: 720 x 1280 in a portrait
// window and 1024 x 720 in a window wider than tall (the canvas is then in landscape, and
// OrientedLayout components beneath it take their landscape places), so text keeps the size
// it has when the window is turned upright. Expand (the default) scales so the whole reference
// area fits the screen; MatchWidthOrHeight blends the width and height ratios;
// ConstantPixelSize uses a fixed factor. A canvas whose landscape reference is zero keeps the
// portrait one in every window. A world-space canvas keeps its own transform (its units are
// world units), is always portrait and takes no pointer input.
//
// Canvases draw in order of sortingOrder, then of creation; inside a canvas, in hierarchy
// order (a parent before its children, children in sibling order).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { Expand, MatchWidthOrHeight, ConstantPixelSize };
enum class CanvasOrientation { Portrait, Landscape };

class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 720.f;
    static constexpr float kReferenceHeight = 1280.f;
    static constexpr float kLandscapeReferenceWidth = 1024.f;
    static constexpr float kLandscapeReferenceHeight = 720.f;

    // A new object with a RectTransform and a Canvas.
    static Canvas* Create(std::string name = "Canvas");

    bool ReceivesFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RectTransform& rectTransform() const;

    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& r) { referenceResolution_ = r; }
    const Vector2& landscapeReferenceResolution() const { return landscapeReference_; }
    void SetLandscapeReferenceResolution(const Vector2& r) { landscapeReference_ = r; }
    // Landscape while the screen it was last laid over is wider than tall (and the canvas has
    // a landscape reference).
    CanvasOrientation orientation() const { return orientation_; }
    // Counts the orientation changes of every canvas, so layouts that follow the orientation
    // know when to look again.
    static std::uint64_t orientationChanges();
    // 0: match the width, 1: match the height (MatchWidthOrHeight).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    void SetConstantScaleFactor(float factor) { constantScale_ = factor; }

    // Screen pixels per canvas unit (1 for a world-space canvas).
    float scaleFactor() const { return scaleFactor_; }
    static float ScaleFor(CanvasScaleMode mode, const Vector2& reference, float match, float constant,
                          int screenW, int screenH);
    // The scale of a default screen-space canvas (Expand, the default references) on this screen.
    static float DefaultScaleFor(int screenW, int screenH);

    // A canvas under another canvas is part of that canvas's drawing.
    bool isRootCanvas() const;
    // Lays a screen-space root canvas over a screen of this size; cheap when nothing changed.
    void UpdateForScreen(int screenWidth, int screenHeight);

    // The graphics this canvas draws and casts pointers against, in drawing order (see
    // GraphicCollector): walked again only when the subtree changed shape since the last call.
    const UIGraphicList& graphics() const;

    // Enabled canvases, in creation order.
    static const std::vector<Canvas*>& All();
    // Enabled root canvases in drawing order.
    static void SortedRoots(std::vector<Canvas*>& out);

  private:
    void Register();
    void Unregister();
    void SetOrientation(CanvasOrientation o);

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::Expand;
    Vector2 referenceResolution_{kReferenceWidth, kReferenceHeight};
    Vector2 landscapeReference_{kLandscapeReferenceWidth, kLandscapeReferenceHeight};
    CanvasOrientation orientation_ = CanvasOrientation::Portrait;
    float match_ = 0.5f;
    float constantScale_ = 1.f;
    float scaleFactor_ = 1.f;
    int sortingOrder_ = 0;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    std::uint64_t order_ = 0;
    mutable UIGraphicList graphics_;
};

// A new UI object (with a RectTransform) under `parent`, laid out in the parent's rectangle.
GameObject* CreateUIObject(std::string name, Transform* parent);

}  // namespace engine::ui
