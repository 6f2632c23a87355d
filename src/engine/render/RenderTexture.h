#pragma once
// An off-screen colour target a camera can render into (the minimap). The renderer makes the
// GL objects when a camera first draws into it; before that (and with no renderer, headless)
// it is just a size.

#include <memory>

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The GL colour texture (0 until something rendered into it).
    unsigned colorTexture() const { return color_; }

  private:
    friend class RenderTargets;
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int generation_ = -1;
};

}  // namespace engine
