#pragma once
// Draws every mesh renderer with one instanced draw per run of the same mesh: opaque objects
// grouped by mesh, transparent ones back to front. The per-frame lists and the instance
// buffer are reused, so a frame allocates nothing once the scene has settled.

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

    void Init(int generation);
    // Reads every enabled mesh renderer's pose and material once per frame.
    void Gather();
    // Draws what `viewProjection` sees on the layers of `cullingMask` (the lit program is in use).
    void DrawView(const Matrix4& viewProjection, const Vector3& eye, int cullingMask);
    // Draws the opaque shadow casters inside `lightViewProjection` (the depth program is in use).
    void DrawShadowCasters(const Matrix4& lightViewProjection);

    int drawCalls() const { return drawCalls_; }
    int objectCount() const { return static_cast<int>(items_.size()); }
    void ResetCounters() { drawCalls_ = 0; }

  private:
    struct Item {
        const Mesh* mesh;
        Matrix4 model;
        Vector4 color;
        Vector4 emission;  // alpha carries the flags: 1 receives shadows, 2 unlit
        Vector3 center;
        float radius;
        int layerBit;
        bool castShadows;
        bool transparent;
        float sortDepth;
    };
    struct Instance {
        Vector4 model[4];
        Vector4 color;
        Vector4 emission;
    };

    void Prepare(const Mesh& mesh);
    void Upload();
    void DrawRuns(std::size_t from, std::size_t to);

    int generation_ = -1;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<Item> items_;
    std::vector<std::uint32_t> order_;
    std::vector<Instance> instances_;
    std::vector<const Mesh*> runMeshes_;
    int drawCalls_ = 0;
};

}  // namespace engine::detail
