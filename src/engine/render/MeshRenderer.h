#pragma once
// Draws a mesh at its object's transform with its own material (changing one renderer's
// colour never changes another's).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, const Material& material = {})
        : mesh_(std::move(mesh)), material_(material) {}
    MeshRenderer(PrimitiveType primitive, const Color& color) : mesh_(Primitives::Get(primitive)) {
        material_.color = color;
    }

    bool ReceivesFrameCallbacks() const override { return false; }

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    bool castShadows = true;
    bool receiveShadows = true;

    // Every enabled renderer on an active object, in no particular order.
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const Mesh> mesh_;
    Material material_;
    std::size_t registryIndex_ = SIZE_MAX;
};

}  // namespace engine
