#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (vertices_.empty()) {
        return;
    }
    Vector3 lo = vertices_.front().position;
    Vector3 hi = lo;
    for (const Vertex& v : vertices_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

}  // namespace engine
