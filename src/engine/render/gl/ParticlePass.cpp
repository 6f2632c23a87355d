#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GL.h"

namespace engine::detail {

ParticlePass::~ParticlePass() {
    if (buffer_ != 0) {
        glDeleteBuffers(1, &buffer_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void ParticlePass::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(offsetof(Billboard, positionSize)));
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(offsetof(Billboard, color)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(offsetof(Billboard, rotationAdditive)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

void ParticlePass::Gather() {
    billboards_.clear();
    for (const ParticleSystem* s : ParticleSystem::All()) {
        s->AppendBillboards(billboards_);
    }
    uploaded_ = false;
}

void ParticlePass::Draw() {
    if (billboards_.empty()) {
        return;
    }
    glBindVertexArray(vao_);
    if (!uploaded_) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        std::size_t bytes = billboards_.size() * sizeof(Billboard);
        capacity_ = std::max(capacity_, bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), billboards_.data());
        uploaded_ = true;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(billboards_.size()));
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine::detail
