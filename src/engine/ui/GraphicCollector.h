#pragma once
// Walks a canvas in drawing order (a parent before its children, children in sibling order)
// and lists its visible graphics with what their ancestors impose on them: the clip rectangle
// of masks, the alpha of canvas groups and whether they may catch pointer events.

#include <vector>

#include "engine/render/Rect.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
struct UIDrawList;

struct UIGraphicEntry {
    Graphic* graphic = nullptr;
    bool clipped = false;
    Rect clip;
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

class GraphicCollector {
  public:
    static void Collect(const Canvas& canvas, std::vector<UIGraphicEntry>& out);
    // Appends the canvas's triangles to `list`.
    static void Draw(const std::vector<UIGraphicEntry>& entries, UIDrawList& list);
};

}  // namespace engine::ui
