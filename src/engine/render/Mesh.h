#pragma once
// Triangle geometry: positions, normals and indices. The renderer writes the vertices of what
// it draws, in world space, into its streamed buffers each frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vector3 position;
    Vector3 normal;
};

struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};
};

class Mesh {
  public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    // Each triangle's plane (normal by its winding, and distance): a point p sees the front
    // of triangle t when dot(n, p) > d.
    const std::vector<Vector4>& facePlanes() const { return facePlanes_; }

    // A coarser version drawn where the mesh looks smaller than `belowPixels` (half its
    // largest side on screen, or in shadow-map texels); it may have a coarser one in turn.
    const std::shared_ptr<const Mesh>& lowDetail() const { return lowDetail_; }
    float lowDetailBelowPixels() const { return lowDetailBelow_; }
    void SetLowDetail(std::shared_ptr<const Mesh> mesh, float belowPixels = 28.f) {
        lowDetail_ = std::move(mesh);
        lowDetailBelow_ = belowPixels;
    }

  private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::vector<Vector4> facePlanes_;
    std::shared_ptr<const Mesh> lowDetail_;
    float lowDetailBelow_ = 0.f;
};

}  // namespace engine
