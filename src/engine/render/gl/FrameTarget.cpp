/*
 * Builds off-screen framebuffers with a colour texture and, when asked, a depth-stencil
 * renderbuffer. Ensure keeps a target until its size or depth choice changes, and
 * RenderTargets::Bind goes through it to make a render texture's GL objects on first use, then
 * hands their names to that texture. The GL context that owns the names must be current
 * throughout.
 */
#include "engine/render/gl/FrameTarget.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GpuGarbage.h"

namespace engine::detail {

bool FrameTarget::Ensure(int w, int h, bool withDepth) {
    // A zero-sized attachment would leave the framebuffer incomplete, so 0x0 becomes 1x1.
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    // Whether a depth name exists records the earlier choice, so asking for 256x256 without depth
    // after 256x256 with depth rebuilds the target.
    if (framebuffer != 0 && w == width && h == height && (depth != 0) == withDepth) {
        return true;
    }
    Release();
    width = w;
    height = h;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the default framebuffer bound, so a caller has to bind the target itself before
    // drawing into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Renderer: an off-screen target of {}x{} is incomplete", w, h);
    }
    return complete;
}

void FrameTarget::Release() {
    if (framebuffer != 0) {
        glDeleteFramebuffers(1, &framebuffer);
    }
    if (color != 0) {
        glDeleteTextures(1, &color);
    }
    if (depth != 0) {
        glDeleteRenderbuffers(1, &depth);
    }
    // Zeroed names make a second Release do nothing and force the next Ensure to rebuild.
    framebuffer = color = depth = 0;
    width = height = 0;
}

}  // namespace engine::detail

namespace engine {

unsigned RenderTargets::Bind(RenderTexture& texture, int generation) {
    if (texture.generation_ != generation) {
        // Made in an earlier context (or never): those names mean nothing here.
        texture.framebuffer_ = texture.color_ = texture.depth_ = 0;
        texture.generation_ = generation;
    }
    if (texture.framebuffer_ == 0) {
        detail::FrameTarget t;
        if (!t.Ensure(texture.width_, texture.height_, true)) {
            t.Release();
            return 0;
        }
        // FrameTarget has no destructor, so the names outlive t and belong to the texture from
        // here on.
        texture.framebuffer_ = t.framebuffer;
        texture.color_ = t.color;
        texture.depth_ = t.depth;
    }
    return texture.framebuffer_;
}

}  // namespace engine
