/*
 * Draws the quads gathered by GUI onto the default framebuffer in one pass. Init builds the
 * program, the vertex layout and a white texture once; Draw then uploads the whole vertex list and
 * issues a draw for each non-empty command, in list order, so later commands cover earlier ones.
 * Both, and the destructor, need the GL context current.
 */
#include "engine/render/gl/GuiPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Gui.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WhiteTexture.h"

namespace engine::detail {

GuiPass::~GuiPass() {
    if (buffer_ != 0) {
        glDeleteBuffers(1, &buffer_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
    if (white_ != 0) {
        glDeleteTextures(1, &white_);
    }
}

bool GuiPass::Init() {
    if (!program_.Build("gui", shaders::kGuiVertex, shaders::kGuiFragment)) {
        return false;
    }
    screenSize_ = program_.Uniform("uScreenSize");
    program_.Use();
    // glUniform1i acts on the program in use, hence Use first; 0 matches the GL_TEXTURE0 unit that
    // Draw binds to.
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex), reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GuiVertex),
                          reinterpret_cast<const void*>(offsetof(GuiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GuiVertex),
                          reinterpret_cast<const void*>(offsetof(GuiVertex, r)));
    glBindVertexArray(0);
    white_ = MakeWhiteTexture();
    return true;
}

void GuiPass::Draw(int screenWidth, int screenHeight) {
    const auto& vertices = GUI::vertices();
    if (vertices.empty() || !program_.valid()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it gathers coverage: a half-transparent quad over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    std::size_t bytes = vertices.size() * sizeof(GuiVertex);
    capacity_ = std::max(capacity_, bytes);
    // Fresh storage lets the driver leave the old contents to draws still in flight instead of
    // waiting for them. The size never shrinks: after 6000 bytes, a frame of 2000 still asks for
    // 6000 and fills the first 2000.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const GuiCommand& c : GUI::commands()) {
        if (c.count == 0) {
            continue;
        }
        // Untextured commands sample white, so one shader serves both kinds.
        glBindTexture(GL_TEXTURE_2D, c.texture != 0 ? c.texture : white_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    }
    glBindVertexArray(0);
    // Puts back blending off, depth test and culling on; the scissor test stays off.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::detail
