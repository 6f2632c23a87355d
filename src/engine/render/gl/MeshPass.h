#pragma once
// Draws every mesh renderer. Each pass (the shadow map, each camera) gathers the objects it
// sees, writes their vertices already in world space, with their material, into a streamed
// buffer of its own, and draws it with one call for the opaque objects (near to far, huge
// receivers last) and one for the transparent ones (back to front). Software rasterisers pay
// dearly per draw and per instance, far less per vertex written on the CPU. Vertices are
// packed (24 bytes) because every byte is copied and read again by the rasteriser. The
// per-frame lists and buffers are reused, so a frame allocates nothing once the scene has
// settled, and no pass overwrites a buffer a pass of the same frame still reads.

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

    void Init() {}
    // Reads every enabled mesh renderer's pose and material once per frame.
    void Gather();

    // How a view turns a bounding radius into pixels, to pick a mesh's level of detail.
    struct Lod {
        float pixelsPerUnit;  // at distance 1 (perspective) or anywhere (orthographic)
        bool orthographic;
    };
    // Draws what `viewProjection` sees from `eye` on the layers of `cullingMask` (the lit
    // program is in use). `viewpoint` is the eye (w = 1), or for an orthographic view the
    // direction towards it (w = 0).
    void DrawView(const Matrix4& viewProjection, const Vector3& eye, const Vector4& viewpoint,
                  int cullingMask, const Lod& lod);
    // Draws the opaque shadow casters inside `lightViewProjection`, their faces towards the
    // light (the depth program is in use).
    void DrawShadowCasters(const Matrix4& lightViewProjection, const Vector3& lightDirection,
                           float texelsPerUnit);

    int drawCalls() const { return drawCalls_; }
    int objectCount() const { return static_cast<int>(items_.size()); }
    // Triangles sent this frame, over every pass.
    int triangles() const { return triangles_; }
    // Called at the start of each frame.
    void ResetCounters() {
        drawCalls_ = 0;
        triangles_ = 0;
        nextStream_ = 0;
    }

  private:
    struct Item {
        const Mesh* mesh;
        const Mesh* drawMesh;  // the level of detail this pass draws
        Matrix4 model;
        Matrix4 worldToLocal;
        bool mirrored;  // a negative scale turns the winding round
        glm::mat3 normalMatrix;
        std::uint32_t color;     // display-space RGBA8 (the shader squares it to linear)
        std::uint32_t emission;  // display-space RGB8; alpha carries the flags: 1 receives shadows, 2 unlit
        Vector3 center;
        float radius;  // bounding sphere
        float size;    // for the level of detail
        int layerBit;
        bool castShadows;
        bool transparent;
        float sortDepth;
    };
    struct WorldVertex {
        Vector3 position;
        std::uint32_t normal;  // signed 10:10:10:2
        std::uint32_t color;
        std::uint32_t emission;
    };
    // The buffers one pass of a frame writes and draws from.
    struct Stream {
        unsigned vao = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::size_t vertexCapacity = 0;
        std::size_t indexCapacity = 0;
    };

    // Writes the items of order_[from, to) into vertices_ and indices_, leaving out the
    // triangles that face away from `viewpoint`: the rasteriser would cull them, but only
    // after paying for each almost as for a drawn one.
    void Write(std::size_t from, std::size_t to, const Vector4& viewpoint);
    // Copies vertices_ and indices_ into the next stream and binds it.
    void Upload();
    void Draw(std::size_t firstIndex, std::size_t count);

    static constexpr float kHugeRadius = 20.f;

    std::vector<Stream> streams_;
    std::size_t nextStream_ = 0;
    std::vector<Item> items_;
    std::vector<std::uint32_t> order_;
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace engine::detail
