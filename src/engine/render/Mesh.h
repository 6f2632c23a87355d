#pragma once
// Triangle geometry on the CPU: positions, normals and indices. The renderer uploads a mesh
// the first time it draws it and keeps the GPU copy for the mesh's life.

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

namespace detail {
// GPU buffers of a mesh, made by the renderer in the GL context of `generation`.
struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    int generation = -1;
};
}  // namespace detail

class Mesh {
  public:
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }

    detail::GpuMesh& gpu() const { return gpu_; }

  private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    mutable detail::GpuMesh gpu_;
};

}  // namespace engine
