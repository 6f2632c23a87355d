/*
 * Blurs a rectangle of a framebuffer through a half-size and two quarter-size targets. BlurRegion
 * copies the rectangle into the half target and hands over to BlurHalf, which blurs across, then
 * down, and stretches the result back over the rectangle. A caller may instead draw into
 * HalfTarget and call BlurHalf itself with the same size. Init must have succeeded first, as the
 * draws share its programs and vertex array.
 */
#include "engine/render/gl/PostProcess.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/gl/GL.h"
#include "engine/render/gl/Shaders.h"

namespace engine::detail {

PostProcess::~PostProcess() {
    Release();
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void PostProcess::Release() {
    half_.Release();
    quarter_[0].Release();
    quarter_[1].Release();
}

bool PostProcess::BlurProgram::Build(int readsPerSide) {
    reads = readsPerSide;
    // The read count is compiled into the shader, so the offset and weight arrays sent later must
    // hold exactly that many entries.
    std::string source = "#version 330 core\n#define READS " + std::to_string(reads) + "\n";
    source += shaders::kBlurFragmentBody;
    if (!program.Build("blur" + std::to_string(reads), shaders::kBlitVertex, source.c_str())) {
        return false;
    }
    rect = program.Uniform("uSourceRect");
    step = program.Uniform("uStep");
    centre = program.Uniform("uCentre");
    offset = program.Uniform("uOffset");
    weight = program.Uniform("uWeight");
    // Uniforms go to the program in use and stay with it, so the texture unit and source rectangle
    // are set just once.
    program.Use();
    glUniform1i(program.Uniform("uTexture"), 0);
    glUniform4f(rect, 0.f, 0.f, 1.f, 1.f);
    return true;
}

bool PostProcess::Init() {
    if (!blit_.Build("blit", shaders::kBlitVertex, shaders::kBlitFragment) || !narrow_.Build(4) ||
        !wide_.Build(GaussianTaps::kMaxReads)) {
        return false;
    }
    blitRect_ = blit_.Uniform("uSourceRect");
    blit_.Use();
    glUniform1i(blit_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    return true;
}

void PostProcess::Pass(const ShaderProgram& program, unsigned texture, unsigned framebuffer, int x, int y,
                       int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The vertex array has no attributes set up, but a core profile refuses to draw without one
    // bound.
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

float PostProcess::BlurSigma(int iterations) {
    // As strong as `iterations` rounds of a 3.25-pixel Gaussian whose reach grows by 0.75
    // a round.
    float sum = 0.f;
    for (int i = 0; i < iterations; ++i) {
        float reach = 1.f + 0.75f * static_cast<float>(i);
        // Variances of successive Gaussians add, hence the sum of squares. Two rounds reach 1 and
        // 1.75, so the sum is 4.0625 and sigma about 6.55 pixels.
        sum += reach * reach;
    }
    return 3.25f * std::sqrt(sum);
}

void PostProcess::BlurPass(float sigma, bool halving, float stepX, float stepY, unsigned source,
                           const FrameTarget& target) {
    // The cheaper program serves whenever its four reads reach three sigmas. With two rounds the
    // pass across has sigma 3.28 and needs 5 reads, so it takes the wide one; the pass down has
    // 1.64, needs 3 and takes the narrow one. Beyond eight reads the kernel is cut short.
    BlurProgram& p = GaussianTaps::ReadsFor(sigma) <= narrow_.reads ? narrow_ : wide_;
    GaussianTaps taps = GaussianTaps::Make(sigma, halving, p.reads);
    p.program.Use();
    glUniform2f(p.step, stepX, stepY);
    glUniform1f(p.centre, taps.centre);
    glUniform1fv(p.offset, p.reads, taps.offset.data());
    glUniform1fv(p.weight, p.reads, taps.weight.data());
    Pass(p.program, source, target.framebuffer, 0, 0, target.width, target.height);
}

bool PostProcess::EnsureTargets(int w, int h) {
    // Callers check Blurs first, so w and h are at least 4 and the half size at least 2. Odd sizes
    // round down: 1283 gives 641, then 320.
    const int hw = w / 2;
    const int hh = h / 2;
    const int qw = std::max(1, hw / 2);
    const int qh = std::max(1, hh / 2);
    // The half picture always has its depth buffer, so both ways of blurring share it.
    return half_.Ensure(hw, hh, true) && quarter_[0].Ensure(qw, qh, false) &&
           quarter_[1].Ensure(qw, qh, false);
}

const FrameTarget* PostProcess::HalfTarget(int w, int h) {
    // Only the size matters here, so one iteration stands in for the real count.
    return Blurs(w, h, 1) && EnsureTargets(w, h) ? &half_ : nullptr;
}

void PostProcess::BlurRegion(unsigned framebuffer, int x, int y, int w, int h, int iterations) {
    if (!Blurs(w, h, iterations) || !EnsureTargets(w, h)) {
        return;
    }
    glDisable(GL_SCISSOR_TEST);  // blits honour the scissor
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half_.framebuffer);
    glBlitFramebuffer(x, y, x + w, y + h, 0, 0, half_.width, half_.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    BlurHalf(framebuffer, x, y, w, h, iterations);
}

void PostProcess::BlurHalf(unsigned framebuffer, int x, int y, int w, int h, int iterations) {
    // Ensure remakes a target only when its size changes, so the picture already in half_ survives
    // this call as long as w and h match those it was made for.
    if (!Blurs(w, h, iterations) || !EnsureTargets(w, h)) {
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Each pass must replace every pixel of its target, so nothing may reject or mix its output.
    // Depth testing and culling are switched on again at the end, whatever they were before;
    // scissor and blending stay off for the caller.
    glDisable(GL_BLEND);
    const float sigma = BlurSigma(iterations);  // in window pixels
    // Across, halving again: the half picture's texels are two pixels wide; then down, at a
    // quarter, four pixels a texel.
    BlurPass(sigma / 2.f, true, 1.f / static_cast<float>(half_.width), 0.f, half_.color, quarter_[0]);
    BlurPass(sigma / 4.f, false, 0.f, 1.f / static_cast<float>(quarter_[0].height), quarter_[0].color,
             quarter_[1]);

    blit_.Use();
    glUniform4f(blitRect_, 0.f, 0.f, 1.f, 1.f);
    // Stretches the quarter picture over the region; linear filtering smooths the enlargement.
    Pass(blit_, quarter_[1].color, framebuffer, x, y, w, h);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::detail
