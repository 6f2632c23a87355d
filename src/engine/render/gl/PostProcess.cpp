#include "engine/render/gl/PostProcess.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GL.h"
#include "engine/render/gl/Shaders.h"

namespace engine::detail {

PostProcess::~PostProcess() {
    half_[0].Release();
    half_[1].Release();
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

bool PostProcess::Init() {
    if (!blit_.Build("blit", shaders::kBlitVertex, shaders::kBlitFragment) ||
        !blur_.Build("blur", shaders::kBlitVertex, shaders::kBlurFragment)) {
        return false;
    }
    blitRect_ = blit_.Uniform("uSourceRect");
    blurRect_ = blur_.Uniform("uSourceRect");
    blurStep_ = blur_.Uniform("uStep");
    blit_.Use();
    glUniform1i(blit_.Uniform("uTexture"), 0);
    blur_.Use();
    glUniform1i(blur_.Uniform("uTexture"), 0);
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
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void PostProcess::Composite(const FrameTarget& source, unsigned target, const Rect& destination,
                            const Rect& blurPart, int iterations) {
    int dx = static_cast<int>(std::lround(destination.x));
    int dy = static_cast<int>(std::lround(destination.y));
    int dw = static_cast<int>(std::lround(destination.width));
    int dh = static_cast<int>(std::lround(destination.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, source.width, source.height, dx, dy, dx + dw, dy + dh, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    if (iterations <= 0) {
        return;
    }
    // The blurred part in source pixels.
    int bx = std::clamp(static_cast<int>(std::lround(blurPart.x * source.width)), 0, source.width);
    int by = std::clamp(static_cast<int>(std::lround(blurPart.y * source.height)), 0, source.height);
    int bw = std::clamp(static_cast<int>(std::lround(blurPart.width * source.width)), 0, source.width - bx);
    int bh =
        std::clamp(static_cast<int>(std::lround(blurPart.height * source.height)), 0, source.height - by);
    if (bw < 2 || bh < 2) {
        return;
    }
    int hw = std::max(1, bw / 2);
    int hh = std::max(1, bh / 2);
    if (!half_[0].Ensure(hw, hh, false) || !half_[1].Ensure(hw, hh, false)) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half_[0].framebuffer);
    glBlitFramebuffer(bx, by, bx + bw, by + bh, 0, 0, hw, hh, GL_COLOR_BUFFER_BIT, GL_LINEAR);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    blur_.Use();
    glUniform4f(blurRect_, 0.f, 0.f, 1.f, 1.f);
    for (int i = 0; i < iterations; ++i) {
        float reach = 1.f + 0.75f * static_cast<float>(i);
        glUniform2f(blurStep_, reach / hw, 0.f);
        Pass(blur_, half_[0].color, half_[1].framebuffer, 0, 0, hw, hh);
        glUniform2f(blurStep_, 0.f, reach / hh);
        Pass(blur_, half_[1].color, half_[0].framebuffer, 0, 0, hw, hh);
    }
    blit_.Use();
    glUniform4f(blitRect_, 0.f, 0.f, 1.f, 1.f);
    int ox = dx + static_cast<int>(std::lround(static_cast<float>(bx) * dw / source.width));
    int oy = dy + static_cast<int>(std::lround(static_cast<float>(by) * dh / source.height));
    int ow = static_cast<int>(std::lround(static_cast<float>(bw) * dw / source.width));
    int oh = static_cast<int>(std::lround(static_cast<float>(bh) * dh / source.height));
    Pass(blit_, half_[0].color, target, ox, oy, ow, oh);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::detail
