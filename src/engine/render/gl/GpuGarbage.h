#pragma once
// GL objects whose owners died. Owners may die when no GL context is current (or after the
// context is gone), so they hand their names here; the renderer deletes them at the start
// of its next frame when they belong to its context, and forgets the rest.

namespace engine::detail {

class GpuGarbage {
  public:
    // The generation of the live GL context (-1: none). Each new renderer context gets a new one.
    static int currentGeneration();
    static int BeginGeneration();
    static void EndGeneration();

    static void DeleteTexture(unsigned texture, int generation);
    static void DeleteFramebuffer(unsigned framebuffer, int generation);
    static void DeleteRenderbuffer(unsigned renderbuffer, int generation);

    // Deletes what was queued for the current context (call with the context current).
    static void Collect();
};

}  // namespace engine::detail
