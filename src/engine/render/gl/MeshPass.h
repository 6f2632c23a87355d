#pragma once
// Draws every mesh renderer. Each pass (the shadow map, each camera) gathers the objects it
// sees, writes their vertices already in world space, with their material, into one
// streamed buffer, and draws it with one call for the opaque objects (grouped by mesh, huge
// receivers last) and one for the transparent ones (back to front). Software rasterisers pay
// dearly per draw and per instance, far less per vertex written on the CPU. The per-frame
// lists and buffers are reused, so a frame allocates nothing once the scene has settled.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine::detail {

class MeshPass {
  public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    void Init();
    // Reads every enabled mesh renderer's pose and material once per frame.
    void Gather();

    // How a view turns a bounding radius into pixels, to pick a mesh's level of detail.
    struct Lod {
        float pixelsPerUnit;  // at distance 1 (perspective) or anywhere (orthographic)
        bool orthographic;
    };
    // Draws what `viewProjection` sees on the layers of `cullingMask` (the lit program is in use).
    void DrawView(const Matrix4& viewProjection, const Vector3& eye, int cullingMask, const Lod& lod);
    // Draws the opaque shadow casters inside `lightViewProjection` (the depth program is in use).
    void DrawShadowCasters(const Matrix4& lightViewProjection);

    int drawCalls() const { return drawCalls_; }
    int objectCount() const { return static_cast<int>(items_.size()); }
    void ResetCounters() { drawCalls_ = 0; }

  private:
    struct Item {
        const Mesh* mesh;
        const Mesh* drawMesh;  // the level of detail this pass draws
        Matrix4 model;
        glm::mat3 normalMatrix;
        Vector4 color;     // linear
        Vector4 emission;  // linear; alpha carries the flags: 1 receives shadows, 2 unlit
        Vector3 center;
        float radius;
        int layerBit;
        bool castShadows;
        bool transparent;
        float sortDepth;
    };
    struct WorldVertex {
        Vector3 position;
        Vector3 normal;
        Vector4 color;
        Vector4 emission;
    };

    // Writes the items of order_[from, to) into the streamed buffers; returns the index count.
    void Write(std::size_t from, std::size_t to);
    void Upload();
    void Draw(std::size_t firstIndex, std::size_t count);

    // Below this many pixels of projected radius the coarse mesh is drawn.
    static constexpr float kLowDetailPixels = 28.f;
    static constexpr float kHugeRadius = 20.f;

    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    std::vector<Item> items_;
    std::vector<std::uint32_t> order_;
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine::detail
