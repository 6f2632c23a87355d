#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// Display colours to the linear space the shader lights in (gamma 2, undone by its sqrt).
Vector4 Linear(const Color& c) {
    return Vector4(c.r * c.r, c.g * c.g, c.b * c.b, c.a);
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
    if (vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteVertexArrays(1, &vao_);
    }
}

void MeshPass::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const struct {
        GLuint location;
        GLint size;
        std::size_t offset;
    } attributes[] = {{0, 3, offsetof(WorldVertex, position)},
                      {1, 3, offsetof(WorldVertex, normal)},
                      {2, 4, offsetof(WorldVertex, color)},
                      {3, 4, offsetof(WorldVertex, emission)}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(WorldVertex),
                              reinterpret_cast<const void*>(a.offset));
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
        item.drawMesh = mesh;
        item.model = t.localToWorldMatrix();
        item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        const Material& m = r->material();
        item.color = Linear(m.color);
        float flags = (r->receiveShadows ? 1.f : 0.f) + (m.unlit ? 2.f : 0.f);
        item.emission = Linear(m.emission);
        item.emission.w = flags;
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

void MeshPass::Write(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        const Item& it = items_[order_[k]];
        const Mesh& mesh = *it.drawMesh;
        auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const Vertex& v : mesh.vertices()) {
            vertices_.push_back({Vector3(it.model * Vector4(v.position, 1.f)), it.normalMatrix * v.normal,
                                 it.color, it.emission});
        }
        for (std::uint32_t i : mesh.indices()) {
            indices_.push_back(base + i);
        }
    }
}

void MeshPass::Upload() {
    glBindVertexArray(vao_);
    // Orphan the old storage so the driver need not wait for draws still reading it.
    std::size_t vbytes = vertices_.size() * sizeof(WorldVertex);
    std::size_t ibytes = indices_.size() * sizeof(std::uint32_t);
    vertexCapacity_ = std::max(vertexCapacity_, vbytes);
    indexCapacity_ = std::max(indexCapacity_, ibytes);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
}

void MeshPass::Draw(std::size_t firstIndex, std::size_t count) {
    if (count == 0) {
        return;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls_;
}

void MeshPass::DrawView(const Matrix4& viewProjection, const Vector3& eye, int cullingMask, const Lod& lod) {
    auto planes = FrustumPlanes(viewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if ((it.layerBit & cullingMask) == 0 || !SphereVisible(planes, it.center, it.radius)) {
            continue;
        }
        it.sortDepth = math::SqrMagnitude(it.center - eye);
        it.drawMesh = it.mesh;
        if (const Mesh* low = it.mesh->lowDetail().get()) {
            float pixels = it.radius * lod.pixelsPerUnit;
            if (!lod.orthographic) {
                pixels /= std::max(std::sqrt(it.sortDepth), 1e-3f);
            }
            if (pixels < kLowDetailPixels) {
                it.drawMesh = low;
            }
        }
        order_.push_back(i);
    }
    // Opaque first, near to far with huge receivers (the ground) last, so the depth test
    // skips shading what lies behind; then transparent from far to near.
    auto split =
        std::partition(order_.begin(), order_.end(), [&](std::uint32_t i) { return !items_[i].transparent; });
    std::size_t firstTransparent = static_cast<std::size_t>(split - order_.begin());
    std::sort(order_.begin(), split, [&](std::uint32_t a, std::uint32_t b) {
        const Item& x = items_[a];
        const Item& y = items_[b];
        bool hugeX = x.radius > kHugeRadius;
        bool hugeY = y.radius > kHugeRadius;
        if (hugeX != hugeY) {
            return hugeY;
        }
        return x.sortDepth != y.sortDepth ? x.sortDepth < y.sortDepth : a < b;
    });
    std::sort(split, order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return items_[a].sortDepth > items_[b].sortDepth; });
    vertices_.clear();
    indices_.clear();
    Write(0, firstTransparent);
    std::size_t opaqueIndices = indices_.size();
    Write(firstTransparent, order_.size());
    Upload();

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(0, opaqueIndices);
    if (indices_.size() > opaqueIndices) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        Draw(opaqueIndices, indices_.size() - opaqueIndices);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawShadowCasters(const Matrix4& lightViewProjection) {
    auto planes = FrustumPlanes(lightViewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.castShadows && SphereVisible(planes, it.center, it.radius)) {
            // Soft shadows hide the coarse silhouette.
            const Mesh* low = it.mesh->lowDetail().get();
            it.drawMesh = low ? low : it.mesh;
            order_.push_back(i);
        }
    }
    vertices_.clear();
    indices_.clear();
    Write(0, order_.size());
    Upload();
    Draw(0, indices_.size());
    glBindVertexArray(0);
}

}  // namespace engine::detail
