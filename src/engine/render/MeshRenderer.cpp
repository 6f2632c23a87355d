/*
 * Keeps the shared list of enabled mesh renderers: OnEnable adds, OnDisable removes, and All
 * exposes the live list, so avoid toggling renderers while iterating it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Registry.h"

namespace engine {
namespace {
detail::Registry<MeshRenderer>& Renderers() {
    static detail::Registry<MeshRenderer> registry;
    return registry;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Renderers().items();
}

void MeshRenderer::OnEnable() {
    Renderers().Add(this, registryIndex_);
}

void MeshRenderer::OnDisable() {
    Renderers().Remove(registryIndex_, [](MeshRenderer* r) -> std::size_t& { return r->registryIndex_; });
}

}  // namespace engine
