#pragma once
// Draws a UI draw list into a CPU image the way the renderer does (textures times vertex
// colours, alpha blending, clip rectangles), so tests can look at the pixels without a GPU.

#include <memory>

#include "engine/ui/Texture2D.h"
#include "engine/ui/UIDrawList.h"

namespace engine::ui::testing {

std::shared_ptr<Texture2D> Rasterize(const UIDrawList& list, int width, int height,
                                     const Color& background = Color(0.f, 0.f, 0.f, 1.f));

// Pixels whose colour differs from the background inside a screen rectangle (y up).
int CountInk(const Texture2D& image, const Rect& screenRect,
             const Color& background = Color(0.f, 0.f, 0.f, 1.f));

}  // namespace engine::ui::testing
