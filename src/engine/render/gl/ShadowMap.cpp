/*
 * Owns a square depth texture with the framebuffer that renders into it, and works out the light
 * matrix they are used with. Ensure comes first, since Fit divides by the resolution it stores;
 * the casters are then drawn between BeginDepthPass and EndDepthPass. The texture compares on
 * read, so a shader gets a lit fraction from it and not a depth.
 */
#include "engine/render/gl/ShadowMap.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::detail {

ShadowMap::~ShadowMap() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

bool ShadowMap::Ensure(int resolution) {
    if (texture_ != 0 && resolution == resolution_) {
        return true;
    }
    if (texture_ == 0) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &framebuffer_);
    }
    resolution_ = resolution;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Hardware comparison with bilinear filtering: each tap is already a soft 2 × 2 test.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // With no colour attachment, colour drawing and reading are switched off, or desktop GL could
    // report the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Renderer: the shadow map of {} texels is incomplete; shadows are off", resolution);
    }
    return complete;
}

Matrix4 ShadowMap::Fit(const Vector3& lightDirection, const Vector3& focus, float halfSize) {
    Vector3 dir = math::Normalized(lightDirection);
    // lookAt needs an up vector that is not parallel to the view, so a nearly vertical light takes
    // forward instead.
    Vector3 up = std::fabs(dir.y) > 0.99f ? math::kForward : math::kUp;
    float depth = halfSize * 4.f;
    // With halfSize 20 the depth is 80: the eye stands 40 behind the focus and the far plane lies
    // 40 beyond it.
    Matrix4 view = glm::lookAt(focus - dir * (depth * 0.5f), focus, up);
    Matrix4 projection = glm::ortho(-halfSize, halfSize, -halfSize, halfSize, 0.1f, depth);
    Matrix4 vp = projection * view;
    // Snap the origin to the texel grid.
    Vector4 origin = vp * Vector4(0.f, 0.f, 0.f, 1.f);
    // Clip space spans 2 units, hence half the resolution: at 2048 texels, an origin at 0.3 lies
    // at 307.2 and is shifted by -0.2 / 1024 to land on 307.
    float texels = resolution_ * 0.5f;
    Vector2 shift = (glm::round(Vector2(origin) * texels) - Vector2(origin) * texels) / texels;
    Matrix4 snap = glm::translate(Matrix4(1.f), Vector3(shift, 0.f));
    texelWorld_ = 2.f * halfSize / static_cast<float>(resolution_);
    return snap * vp;
}

void ShadowMap::BeginDepthPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    // glClear obeys both the scissor test and the depth mask, so these are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Only the faces towards the light cast: half the triangles to set up, and one-sided
    // planes still cast. The light's view is not mirrored like a camera's, so its winding is
    // the other way round.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
}

// The viewport stays at the shadow map's size, so whatever draws next has to set its own.
void ShadowMap::EndDepthPass() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::detail
