#pragma once
// Walks a canvas in drawing order (a parent before its children, children in sibling order)
// and lists its visible graphics with what their ancestors impose on them: the clip rectangle
// of masks, the alpha of canvas groups and whether they may catch pointer events.
//
// The list is kept by its canvas and walked again only when the canvas's subtree changes shape
// (see Transform::hierarchyStamp): objects activated, moved between parents or reordered,
// components added, removed, enabled or disabled, a group's alpha or raycast flag changed.
// Masks' rectangles follow the layout, so they are read again on every refresh.

#include <cstdint>
#include <vector>

#include "engine/render/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;
struct UIDrawList;

struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;  // null when the graphic's object is not a UI object
    int clip = -1;                        // index into the list's clips; -1: not clipped
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

// A mask's rectangle intersected with the masks above it.
struct UIClip {
    const RectTransform* mask = nullptr;
    int parent = -1;
    Rect rect;
};

class UIGraphicList {
  public:
    const std::vector<UIGraphicEntry>& entries() const { return entries_; }
    // The clip rectangle of an entry (null when it is not clipped).
    const Rect* clipOf(const UIGraphicEntry& e) const {
        return e.clip < 0 ? nullptr : &clips_[static_cast<std::size_t>(e.clip)].rect;
    }

  private:
    friend class GraphicCollector;
    std::vector<UIGraphicEntry> entries_;
    std::vector<UIClip> clips_;
    std::uint64_t stamp_ = UINT64_MAX;
};

class GraphicCollector {
  public:
    // Walks the canvas again when its subtree changed shape since the last walk; else only
    // reads the masks' rectangles again.
    static void Refresh(const Canvas& canvas, UIGraphicList& list);
    // Appends the canvas's triangles to `list`.
    static void Draw(const UIGraphicList& graphics, UIDrawList& list);
};

}  // namespace engine::ui
