#pragma once
// Puts a camera's off-screen image into its viewport and blurs part of it: the part is
// halved, run through separable Gaussian passes of growing reach, and scaled back up.

#include "engine/render/Rect.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine::detail {

class PostProcess {
  public:
    PostProcess() = default;
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    bool Init();
    // `destination` is in pixels of framebuffer `target`; `blurPart` is normalised within it.
    void Composite(const FrameTarget& source, unsigned target, const Rect& destination, const Rect& blurPart,
                   int iterations);

  private:
    void Pass(const ShaderProgram& program, unsigned texture, unsigned framebuffer, int x, int y, int w,
              int h);

    ShaderProgram blit_;
    ShaderProgram blur_;
    int blitRect_ = -1;
    int blurRect_ = -1;
    int blurStep_ = -1;
    unsigned vao_ = 0;
    FrameTarget half_[2];
};

}  // namespace engine::detail
