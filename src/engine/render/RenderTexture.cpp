/*
 * Destruction hands the three GL names and their generation to GpuGarbage, making no GL call here
 * itself.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/GpuGarbage.h"

namespace engine {

RenderTexture::~RenderTexture() {
    detail::GpuGarbage::DeleteFramebuffer(framebuffer_, generation_);
    detail::GpuGarbage::DeleteTexture(color_, generation_);
    detail::GpuGarbage::DeleteRenderbuffer(depth_, generation_);
}

}  // namespace engine
