#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GL.h"

namespace engine::detail {
namespace {

// The six planes of a view-projection, each as (normal, distance) pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    Matrix4 t = glm::transpose(m);
    std::array<Vector4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                     t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& p : planes) {
        float len = glm::length(Vector3(p));
        p /= len > 0.f ? len : 1.f;
    }
    return planes;
}

bool SphereVisible(const std::array<Vector4, 6>& planes, const Vector3& c, float r) {
    for (const Vector4& p : planes) {
        if (glm::dot(Vector3(p), c) + p.w < -r) {
            return false;
        }
    }
    return true;
}

}  // namespace

MeshPass::~MeshPass() {
    if (instanceBuffer_ != 0) {
        glDeleteBuffers(1, &instanceBuffer_);
    }
}

void MeshPass::Init(int generation) {
    generation_ = generation;
    glGenBuffers(1, &instanceBuffer_);
}

void MeshPass::Prepare(const Mesh& mesh) {
    GpuMesh& gpu = mesh.gpu();
    if (gpu.generation == generation_ && gpu.vao != 0) {
        return;
    }
    gpu = GpuMesh{};
    gpu.generation = generation_;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    for (GLuint a = 2; a <= 7; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

void MeshPass::Gather() {
    items_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        const Mesh* mesh = r->mesh().get();
        if (!mesh || mesh->indices().empty()) {
            continue;
        }
        const Transform& t = r->transform();
        Item item;
        item.mesh = mesh;
        item.model = t.localToWorldMatrix();
        const Material& m = r->material();
        item.color = m.color.ToVector();
        float flags = (r->receiveShadows ? 1.f : 0.f) + (m.unlit ? 2.f : 0.f);
        item.emission = Vector4(m.emission.r, m.emission.g, m.emission.b, flags);
        const Bounds& b = mesh->bounds();
        item.center = Vector3(item.model * Vector4(b.center, 1.f));
        float scale = std::max({glm::length(Vector3(item.model[0])), glm::length(Vector3(item.model[1])),
                                glm::length(Vector3(item.model[2]))});
        item.radius = glm::length(b.extents) * scale;
        int layer = r->gameObject().layer();
        item.layerBit = (layer >= 0 && layer < 31) ? (1 << layer) : 0;
        item.castShadows = r->castShadows && !m.transparent();
        item.transparent = m.transparent();
        item.sortDepth = 0.f;
        items_.push_back(item);
    }
}

void MeshPass::Upload() {
    instances_.clear();
    runMeshes_.clear();
    for (std::uint32_t i : order_) {
        const Item& it = items_[i];
        instances_.push_back({{it.model[0], it.model[1], it.model[2], it.model[3]}, it.color, it.emission});
        runMeshes_.push_back(it.mesh);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = instances_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    }
    // Orphan the old storage so the driver need not wait for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
    }
}

void MeshPass::DrawRuns(std::size_t from, std::size_t to) {
    for (std::size_t begin = from; begin < to;) {
        const Mesh* mesh = runMeshes_[begin];
        std::size_t end = begin + 1;
        while (end < to && runMeshes_[end] == mesh) {
            ++end;
        }
        Prepare(*mesh);
        glBindVertexArray(mesh->gpu().vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // GL 3.3 has no base instance: point the instance attributes at the run instead.
        std::size_t base = begin * sizeof(Instance);
        for (GLuint a = 0; a < 4; ++a) {
            glVertexAttribPointer(
                2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                reinterpret_cast<const void*>(base + offsetof(Instance, model) + a * sizeof(Vector4)));
        }
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, emission)));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices().size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(end - begin));
        ++drawCalls_;
        begin = end;
    }
    glBindVertexArray(0);
}

void MeshPass::DrawView(const Matrix4& viewProjection, const Vector3& eye, int cullingMask) {
    auto planes = FrustumPlanes(viewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if ((it.layerBit & cullingMask) == 0 || !SphereVisible(planes, it.center, it.radius)) {
            continue;
        }
        it.sortDepth = math::SqrMagnitude(it.center - eye);
        order_.push_back(i);
    }
    // Opaque first, grouped by mesh; then transparent from far to near.
    auto split =
        std::partition(order_.begin(), order_.end(), [&](std::uint32_t i) { return !items_[i].transparent; });
    std::size_t firstTransparent = static_cast<std::size_t>(split - order_.begin());
    std::sort(order_.begin(), split, [&](std::uint32_t a, std::uint32_t b) {
        return items_[a].mesh != items_[b].mesh ? items_[a].mesh < items_[b].mesh : a < b;
    });
    std::sort(split, order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return items_[a].sortDepth > items_[b].sortDepth; });
    Upload();

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawRuns(0, firstTransparent);
    if (firstTransparent < runMeshes_.size()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawRuns(firstTransparent, runMeshes_.size());
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void MeshPass::DrawShadowCasters(const Matrix4& lightViewProjection) {
    auto planes = FrustumPlanes(lightViewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (it.castShadows && SphereVisible(planes, it.center, it.radius)) {
            order_.push_back(i);
        }
    }
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return items_[a].mesh != items_[b].mesh ? items_[a].mesh < items_[b].mesh : a < b;
    });
    Upload();
    DrawRuns(0, runMeshes_.size());
}

}  // namespace engine::detail
