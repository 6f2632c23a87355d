/*
 * Takes over the geometry and derives its bounding box and triangle planes once, at construction;
 * an empty vertex list leaves zero bounds and no planes.
 */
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
    facePlanes_.reserve(indices_.size() / 3);
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const Vector3& a = vertices_[indices_[t]].position;
        const Vector3& b = vertices_[indices_[t + 1]].position;
        const Vector3& c = vertices_[indices_[t + 2]].position;
        // The normal is not normalised. Its plane value d carries the same scale, so the
        // front-side test holds, but dot(n, p) - d is not a distance.
        Vector3 n = glm::cross(b - a, c - a);
        facePlanes_.emplace_back(n, glm::dot(n, a));
    }
}

}  // namespace engine
