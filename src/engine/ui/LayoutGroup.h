#pragma once
// Stacks the active child rectangles in a row or a column (in sibling order) with padding and
// spacing, each keeping its own size; optionally grows its own rectangle along the axis to hold
// them (for scroll-list contents). The UI module lays out every group before input and before
// drawing, inner groups first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class LayoutGroup : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    // Across the axis: Start is left for a column and top for a row.
    enum class Alignment { Start, Center, End };
    struct Padding {
        float left = 0.f;
        float right = 0.f;
        float top = 0.f;
        float bottom = 0.f;
    };

    bool ReceivesFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Axis axis() const { return axis_; }
    void SetAxis(Axis a) { axis_ = a; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& p) { padding_ = p; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    bool fitContent() const { return fitContent_; }
    void SetFitContent(bool on) { fitContent_ = on; }

    void Apply();
    static void ApplyAll();

  private:
    Axis axis_ = Axis::Vertical;
    float spacing_ = 0.f;
    Padding padding_;
    Alignment alignment_ = Alignment::Start;
    bool fitContent_ = false;
};

}  // namespace engine::ui
