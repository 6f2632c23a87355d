#pragma once
// Blurs part of a framebuffer in place: the part is halved, blurred across while halving it
// again, blurred down, and scaled back up. A software rasteriser pays for every pass,
// however small, so there are four; working at a quarter of the size keeps the reads cheap,
// and a strong blur loses nothing by it. A view that is blurred all over can be drawn straight
// into the half-size picture (HalfTarget, then BlurHalf): the full-size drawing and the first
// halving are never needed.

#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GaussianTaps.h"
#include "engine/render/gl/Shader.h"

namespace engine::detail {

class PostProcess {
  public:
    PostProcess() = default;
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    bool Init();
    // Blurs the pixels [x, x + w) × [y, y + h) of `framebuffer` (0 is the window).
    void BlurRegion(unsigned framebuffer, int x, int y, int w, int h, int iterations);
    // Whether BlurRegion would change anything: a region too small or no iterations are left.
    static bool Blurs(int w, int h, int iterations) { return iterations > 0 && w >= 4 && h >= 4; }
    // The half-size picture of a w × h region, with a depth buffer to draw into; null when it
    // can't be made.
    const FrameTarget* HalfTarget(int w, int h);
    // BlurRegion for a region whose halved picture was drawn into HalfTarget(w, h).
    void BlurHalf(unsigned framebuffer, int x, int y, int w, int h, int iterations);
    void Release();
    // The Gaussian's sigma in window pixels for a camera's blur iterations.
    static float BlurSigma(int iterations);

  private:
    // A blur program with a fixed number of reads a side.
    struct BlurProgram {
        ShaderProgram program;
        int reads = 0;
        int rect = -1, step = -1, centre = -1, offset = -1, weight = -1;
        bool Build(int readsPerSide);
    };

    void Pass(const ShaderProgram& program, unsigned texture, unsigned framebuffer, int x, int y, int w,
              int h);
    // One direction of the blur from `source` (texel size stepX/stepY) into `target`.
    void BlurPass(float sigma, bool halving, float stepX, float stepY, unsigned source,
                  const FrameTarget& target);
    bool EnsureTargets(int w, int h);

    ShaderProgram blit_;
    int blitRect_ = -1;
    BlurProgram narrow_;
    BlurProgram wide_;
    unsigned vao_ = 0;
    FrameTarget half_;
    FrameTarget quarter_[2];
};

}  // namespace engine::detail
