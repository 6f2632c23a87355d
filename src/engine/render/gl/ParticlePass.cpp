/*
 * Turns the gathered billboards into one streamed vertex buffer and draws the parts a camera's
 * mask admits. Gather rebuilds the billboard list, groups it into runs by layer and marks the
 * buffer stale. The first Draw after that uploads everything; later Draws reuse the upload and
 * differ just in the runs they pick. Init has to run before a Draw that finds particles, because
 * it creates the vertex array and both buffers.
 */
#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/VertexPacking.h"

namespace engine::detail {
ParticlePass::~ParticlePass() {
    // Init creates both buffers together, so one handle stands for the pair.
    if (buffer_ != 0) {
        glDeleteBuffers(1, &buffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void ParticlePass::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The vertex array records this binding, so binding vao_ alone brings the indices back in
    // Draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint location = 0; location < 3; ++location) {
        glEnableVertexAttribArray(location);
    }
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(CornerVertex),
                          reinterpret_cast<const void*>(offsetof(CornerVertex, positionSize)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CornerVertex),
                          reinterpret_cast<const void*>(offsetof(CornerVertex, color)));
    glVertexAttribIPointer(2, 2, GL_UNSIGNED_SHORT, sizeof(CornerVertex),
                           reinterpret_cast<const void*>(offsetof(CornerVertex, rotation)));
    glBindVertexArray(0);
}

void ParticlePass::Gather() {
    billboards_.clear();
    runs_.clear();
    for (const ParticleSystem* s : ParticleSystem::All()) {
        std::size_t first = billboards_.size();
        s->AppendBillboards(billboards_);
        if (billboards_.size() == first) {
            continue;
        }
        int layer = s->gameObject().layer();
        // A layer outside 0 to 30 gets bit 0, which matches no mask, so its billboards are not
        // drawn.
        int bit = (layer >= 0 && layer < 31) ? (1 << layer) : 0;
        if (!runs_.empty() && runs_.back().layerBit == bit) {
            runs_.back().count += billboards_.size() - first;
        } else {
            runs_.push_back({bit, first, billboards_.size() - first});
        }
    }
    uploaded_ = false;
}

// Works on the element buffer of the bound vertex array, so vao_ must be bound by the caller.
void ParticlePass::EnsureIndices(std::size_t quads) {
    if (quads <= indexedQuads_) {
        return;
    }
    // At least doubling keeps rebuilds rare: with 100 quads indexed, a request for 120 builds 200.
    indexedQuads_ = std::max(quads, indexedQuads_ * 2);
    indices_.clear();
    indices_.reserve(indexedQuads_ * 6);
    for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
        std::uint32_t v = q * 4;
        // Corners run bottom left, bottom right, top left, top right; the two triangles share the
        // edge v + 1 to v + 2. Quad 1 gives 4, 5, 6 and 6, 5, 7.
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STATIC_DRAW);
}

void ParticlePass::Upload() {
    vertices_.clear();
    for (const Billboard& b : billboards_) {
        const std::uint32_t color = PackRgba8(b.color.x, b.color.y, b.color.z, Unorm8(b.color.w));
        float turns = b.rotationAdditive.x * (math::kRad2Deg / 360.f);
        // Keeps the fraction of a turn, for negative angles too: -90 degrees is -0.25, becomes
        // 0.75 and is stored as 49151.
        turns -= std::floor(turns);
        const auto rotation = static_cast<std::uint16_t>(std::lround(turns * 65535.f));
        const std::uint16_t additive = b.rotationAdditive.y > 0.5f ? 4 : 0;
        for (std::uint16_t corner = 0; corner < 4; ++corner) {
            vertices_.push_back(
                {b.positionSize, color, rotation, static_cast<std::uint16_t>(corner | additive)});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    std::size_t bytes = vertices_.size() * sizeof(CornerVertex);
    capacity_ = std::max(capacity_, bytes);
    // Passing no data asks for fresh storage, so the driver need not wait for draws still reading
    // the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    EnsureIndices(billboards_.size());
    uploaded_ = true;
}

void ParticlePass::Draw(int cullingMask) {
    if (billboards_.empty()) {
        return;
    }
    glBindVertexArray(vao_);
    if (!uploaded_) {
        Upload();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still tested against the scene's depth, but must not hide one another by
    // writing their own.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Neighbouring runs that are both drawn go out as one draw.
    std::size_t from = 0;
    std::size_t to = 0;
    auto flush = [&] {
        if (to > from) {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((to - from) * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(from * 6 * sizeof(std::uint32_t)));
        }
    };
    for (const Run& run : runs_) {
        if ((run.layerBit & cullingMask) == 0) {
            continue;
        }
        // A gap in the buffer ends the pending range. With runs at 0 (10 long), 10 (5) and 15 (8)
        // and the middle one masked out, the third finds to at 10, flushes 0 to 10 and starts
        // again at 15.
        if (run.first != to) {
            flush();
            from = run.first;
        }
        to = run.first + run.count;
    }
    flush();
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine::detail
