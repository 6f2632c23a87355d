/*
 * Keeps the enabled lights in a shared registry, from which main picks the one at the front, and
 * derives a light's direction from its transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/Registry.h"

namespace engine {
namespace {
detail::Registry<Light>& Lights() {
    static detail::Registry<Light> registry;
    return registry;
}
}  // namespace

Vector3 Light::direction() const {
    return transform().forward();
}

Light* Light::main() {
    const auto& all = Lights().items();
    // With no light enabled the result is null, which callers must handle.
    return all.empty() ? nullptr : all.front();
}

void Light::OnEnable() {
    Lights().Add(this, registryIndex_);
}

void Light::OnDisable() {
    Lights().Remove(registryIndex_, [](Light* l) -> std::size_t& { return l->registryIndex_; });
}

}  // namespace engine
