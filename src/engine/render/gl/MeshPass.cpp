/*
 * Draws mesh renderers in batches, with vertices moved to world space on the CPU so that objects
 * with different matrices and colours share one draw call. Gather takes a snapshot of the
 * renderers and has to run before DrawView or DrawShadowCasters. Those two cull the snapshot, pick
 * a level of detail, and go through Write, Upload and Draw. They reuse the same order, vertex and
 * index lists, so each call overwrites what the last one left.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/VertexPacking.h"

namespace engine::detail {
namespace {

// The six planes of a view-projection, each as (normal, distance) pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    // glm stores columns, so after the transpose t[i] is row i of the matrix. A point is inside
    // when -w <= x <= w in clip space, which gives the planes row 3 + row 0 and row 3 - row 0, and
    // likewise for y and z.
    Matrix4 t = glm::transpose(m);
    std::array<Vector4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                     t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vector4& p : planes) {
        // With unit normals the plane equation yields a true distance, which SphereVisible can
        // compare with a radius.
        float len = glm::length(Vector3(p));
        p /= len > 0.f ? len : 1.f;
    }
    return planes;
}

// Alpha comes in as a ready byte because the emission colour uses that place for flags.
std::uint32_t PackColor(const Color& c, std::uint32_t alpha) {
    return PackRgba8(c.r, c.g, c.b, alpha);
}

// Errs towards visible: a sphere outside near a corner of the frustum can still pass all six
// planes, which costs a draw but never loses an object.
bool SphereVisible(const std::array<Vector4, 6>& planes, const Vector3& c, float r) {
    for (const Vector4& p : planes) {
        if (glm::dot(Vector3(p), c) + p.w < -r) {
            return false;
        }
    }
    return true;
}

// The level of detail for a size in pixels (or shadow-map texels).
const Mesh* PickDetail(const Mesh* mesh, float pixels) {
    // Walks down the chain while the size is under each mesh's own limit. With limits of 100 and
    // then 30, 50 pixels gives the second mesh and 20 the third.
    while (mesh->lowDetail() && pixels < mesh->lowDetailBelowPixels()) {
        mesh = mesh->lowDetail().get();
    }
    return mesh;
}

}  // namespace

// Needs the GL context that made the streams to be current.
MeshPass::~MeshPass() {
    for (Stream& st : streams_) {
        glDeleteBuffers(1, &st.vertexBuffer);
        glDeleteBuffers(1, &st.indexBuffer);
        glDeleteVertexArrays(1, &st.vao);
    }
}

// Items keep raw mesh pointers, so the meshes must stay alive until the frame's last draw from
// this snapshot.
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
        item.worldToLocal = glm::inverse(item.model);
        // An odd number of negative scales makes the determinant negative: (-1, 1, 1) gives -1,
        // while (-1, -1, 1) gives 1.
        item.mirrored = glm::determinant(glm::mat3(item.model)) < 0.f;
        // The inverse of an affine matrix holds the inverse of its linear part.
        item.normalMatrix = glm::transpose(glm::mat3(item.worldToLocal));
        const Material& m = r->material();
        item.color = PackColor(m.color, Unorm8(m.color.a));
        // Bit 0 is shadow receiving and bit 1 unlit, so a renderer with both carries 3.
        std::uint32_t flags = (r->receiveShadows ? 1u : 0u) | (m.unlit ? 2u : 0u);
        item.emission = PackColor(m.emission, flags);
        const Bounds& b = mesh->bounds();
        item.center = Vector3(item.model * Vector4(b.center, 1.f));
        // The largest axis scale is used for the whole sphere. Extents of (1, 1, 1) scaled by (2,
        // 1, 1) give a radius of 1.73 * 2 = 3.46 and a size of 2.
        float scale = std::max({glm::length(Vector3(item.model[0])), glm::length(Vector3(item.model[1])),
                                glm::length(Vector3(item.model[2]))});
        item.radius = glm::length(b.extents) * scale;
        // How big it looks: half its largest side (the bounding radius of a ball overstates
        // it by 70 %).
        item.size = std::max({b.extents.x, b.extents.y, b.extents.z}) * scale;
        int layer = r->gameObject().layer();
        // Layers outside 0 to 30 get no bit, so no culling mask selects them in DrawView.
        // DrawShadowCasters doesn't look at the bit.
        item.layerBit = (layer >= 0 && layer < 31) ? (1 << layer) : 0;
        item.castShadows = r->castShadows && !m.transparent();
        item.transparent = m.transparent();
        item.sortDepth = 0.f;
        items_.push_back(item);
    }
}

// Appends the items at positions from to to of order_, so a caller clears the lists first and can
// split one batch into ranges. All vertices of a mesh are written, but only the triangles that
// face the viewpoint get indices. A viewpoint with w = 1 is a position, and one with w = 0 a
// direction.
void MeshPass::Write(std::size_t from, std::size_t to, const Vector4& viewpoint) {
    for (std::size_t k = from; k < to; ++k) {
        const Item& it = items_[order_[k]];
        const Mesh& mesh = *it.drawMesh;
        // Mesh indices count from 0, so they are shifted by the vertices already in the batch:
        // after 24 vertices, index 2 becomes 26.
        auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const Vertex& v : mesh.vertices()) {
            vertices_.push_back({Vector3(it.model * Vector4(v.position, 1.f)),
                                 PackNormal(it.normalMatrix * v.normal), it.color, it.emission});
        }
        // The viewpoint in the mesh's own space: which side of a face plane it lies on is
        // the same there.
        const Vector4 eye = it.worldToLocal * viewpoint;
        const float sign = it.mirrored ? -1.f : 1.f;
        const std::vector<Vector4>& planes = mesh.facePlanes();
        const std::vector<std::uint32_t>& idx = mesh.indices();
        for (std::size_t f = 0; f < planes.size(); ++f) {
            const Vector4& p = planes[f];
            // The distance is subtracted here, unlike in FrustumPlanes. For an unmirrored plane
            // (0, 1, 0, 0.5), an eye at height 2 gives 1.5 and keeps the triangle, while height
            // 0.3 gives -0.2 and drops it. With eye.w = 0 the distance falls out and only the
            // direction counts.
            if (sign * (p.x * eye.x + p.y * eye.y + p.z * eye.z - p.w * eye.w) <= 0.f) {
                continue;
            }
            // Plane f belongs to the triangle at indices 3f to 3f + 2, so both lists must keep the
            // same order.
            indices_.insert(indices_.end(),
                            {base + idx[3 * f], base + idx[3 * f + 1], base + idx[3 * f + 2]});
        }
    }
}

void MeshPass::Upload() {
    if (nextStream_ == streams_.size()) {
        Stream& st = streams_.emplace_back();
        glGenVertexArrays(1, &st.vao);
        glGenBuffers(1, &st.vertexBuffer);
        glGenBuffers(1, &st.indexBuffer);
        glBindVertexArray(st.vao);
        glBindBuffer(GL_ARRAY_BUFFER, st.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.indexBuffer);
        // Emission is not normalised, so its flags reach the shader as whole numbers, and its
        // colour as 0 to 255. The layout must match WorldVertex and the shader's locations.
        const struct {
            GLuint location;
            GLint size;
            GLenum type;
            GLboolean normalized;
            std::size_t offset;
        } attributes[] = {{0, 3, GL_FLOAT, GL_FALSE, offsetof(WorldVertex, position)},
                          {1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(WorldVertex, normal)},
                          {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(WorldVertex, color)},
                          {3, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(WorldVertex, emission)}};
        for (const auto& a : attributes) {
            glEnableVertexAttribArray(a.location);
            glVertexAttribPointer(a.location, a.size, a.type, a.normalized, sizeof(WorldVertex),
                                  reinterpret_cast<const void*>(a.offset));
        }
    }
    Stream& st = streams_[nextStream_++];
    // The vertex array remembers its index buffer, so this also binds the target that the second
    // fill writes to. GL_ARRAY_BUFFER isn't part of that state and is bound by hand below.
    glBindVertexArray(st.vao);
    // Each pass of a frame has its own buffers, last drawn from a frame ago: they are
    // rewritten in place, and only grow.
    auto fill = [](GLenum target, std::size_t& capacity, std::size_t bytes, const void* data) {
        if (bytes > capacity) {
            // A quarter of slack spares a reallocation for small growth: a need of 1000 bytes
            // reserves 1250, so 1200 later still fits. The buffer name stays the same, which keeps
            // the vertex array valid.
            capacity = bytes + bytes / 4;
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    glBindBuffer(GL_ARRAY_BUFFER, st.vertexBuffer);
    fill(GL_ARRAY_BUFFER, st.vertexCapacity, vertices_.size() * sizeof(WorldVertex), vertices_.data());
    fill(GL_ELEMENT_ARRAY_BUFFER, st.indexCapacity, indices_.size() * sizeof(std::uint32_t), indices_.data());
}

// Relies on the vertex array that Upload left bound. The offset is in bytes, so first index 300
// becomes 1200.
void MeshPass::Draw(std::size_t firstIndex, std::size_t count) {
    if (count == 0) {
        return;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls_;
    triangles_ += static_cast<int>(count / 3);
}

void MeshPass::DrawView(const Matrix4& viewProjection, const Vector3& eye, const Vector4& viewpoint,
                        int cullingMask, const Lod& lod) {
    auto planes = FrustumPlanes(viewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if ((it.layerBit & cullingMask) == 0 || !SphereVisible(planes, it.center, it.radius)) {
            continue;
        }
        // The squared distance orders items just as well, so the root is taken only for the
        // perspective size.
        it.sortDepth = math::SqrMagnitude(it.center - eye);
        float pixels = it.size * lod.pixelsPerUnit;
        if (!lod.orthographic) {
            // The floor avoids dividing by zero when the eye is at the centre. A size of 0.5 at
            // 800 pixels per unit and distance 10 gives 40 pixels.
            pixels /= std::max(std::sqrt(it.sortDepth), 1e-3f);
        }
        it.drawMesh = PickDetail(it.mesh, pixels);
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
            // True only when y alone is huge, which puts x first.
            return hugeY;
        }
        // Equal depths fall back to the item index, so the order doesn't flicker between frames.
        return x.sortDepth != y.sortDepth ? x.sortDepth < y.sortDepth : a < b;
    });
    std::sort(split, order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return items_[a].sortDepth > items_[b].sortDepth; });
    vertices_.clear();
    indices_.clear();
    Write(0, firstTransparent, viewpoint);
    // Marks where the opaque indices end, so one upload serves both draws.
    std::size_t opaqueIndices = indices_.size();
    Write(firstTransparent, order_.size(), viewpoint);
    Upload();

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(0, opaqueIndices);
    // Hand the opaque batch to the rasteriser now: a software one starts on it while this
    // thread sets up the transparent objects, the particles and the next camera.
    glFlush();
    if (indices_.size() > opaqueIndices) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against opaque depth but write none, so they don't
        // hide each other.
        glDepthMask(GL_FALSE);
        Draw(opaqueIndices, indices_.size() - opaqueIndices);
        // glClear obeys the depth mask too, so leaving it off would stop a later depth clear.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

void MeshPass::DrawShadowCasters(const Matrix4& lightViewProjection, const Vector3& lightDirection,
                                 float texelsPerUnit) {
    auto planes = FrustumPlanes(lightViewProjection);
    order_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.castShadows && SphereVisible(planes, it.center, it.radius)) {
            // Picked by the texels it covers, as a view picks by pixels; the soft edge
            // hides the coarser silhouettes.
            it.drawMesh = PickDetail(it.mesh, it.size * texelsPerUnit);
            order_.push_back(i);
        }
    }
    vertices_.clear();
    indices_.clear();
    // With w = 0 the viewpoint lies infinitely far against the light direction, so the same facing
    // test works for parallel rays. Depth alone decides here, so the casters aren't sorted.
    Write(0, order_.size(), Vector4(-lightDirection, 0.f));
    Upload();
    Draw(0, indices_.size());
    glBindVertexArray(0);
}

}  // namespace engine::detail
