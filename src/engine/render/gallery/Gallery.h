#pragma once
// The renderer's gallery: every primitive lit and shadowed, emissive and transparent
// materials, three particle effects, an animated figure driven by an animator, a minimap
// inset rendered to a texture, and the right half of the view blurred. It is how the
// renderer is checked, by eye and by a test; the load variant adds primitives and particles
// for timed runs. It lives in the engine (it uses nothing of the game) so engine tests and
// benchmarks can render it without the game.

namespace engine {
class Scene;
}

namespace engine::gallery {

struct GalleryOptions {
    int extraPrimitives = 0;  // scattered over the field
    int extraParticles = 0;   // kept alive, in steady emitters
};

void Build(Scene& scene, const GalleryOptions& options);

// "gallery", "gallery-load" (500 primitives, 2,000 particles) and "gallery-ui" (UiPage.h).
void RegisterScenes();

inline constexpr int kLoadPrimitives = 500;
inline constexpr int kLoadParticles = 2000;

}  // namespace engine::gallery
