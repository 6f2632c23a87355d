#pragma once
// An off-screen colour (RGBA8, linear filtering) target with an optional depth buffer,
// remade when its size changes.

namespace engine::detail {

struct FrameTarget {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
    int width = 0;
    int height = 0;

    // Returns false (and logs) when the framebuffer is incomplete.
    bool Ensure(int w, int h, bool withDepth);
    void Release();
};

}  // namespace engine::detail

namespace engine {

class RenderTexture;

// Makes the GL objects of render textures in the current context.
class RenderTargets {
  public:
    // The framebuffer to draw into (0 when it can't be made).
    static unsigned Bind(RenderTexture& texture, int generation);
};

}  // namespace engine
