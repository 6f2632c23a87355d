/*
 * Uploads UI draw lists into one pair of streamed buffers and issues an indexed draw for each
 * command that has indices. DrawWorld and DrawScreen set the framebuffer, blend and depth state
 * and pass a matrix to DrawList, which calls Bind to fetch or refresh the texture of a command.
 * Init has to succeed on the current GL context before anything is drawn. The GL name of a texture
 * lives in a slot on the texture itself, tagged with the generation given to Init.
 */
#include "engine/render/gl/UiPass.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GpuGarbage.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/WhiteTexture.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIModule.h"

namespace engine::detail {
namespace {

// UI vertices in screen pixels (or world units) through one matrix; the GUI's fragment shader.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
};

// Grey and alpha: two channels, read as grey, grey, grey, alpha. Desktop GL keeps them as red and
// green with a swizzle; ES 3.0 (WebGL 2, which has no swizzle) has luminance-alpha for this.
PixelLayout LayoutOf(const ui::Texture2D& texture) {
    if (texture.format() == ui::TextureFormat::GreyAlpha8) {
#if defined(HORDE_GLES)
        return {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA};
#else
        return {GL_RG8, GL_RG};
#endif
    }
    return {GL_RGBA8, GL_RGBA};
}

void SetSwizzle(const ui::Texture2D& texture) {
#if !defined(HORDE_GLES)
    if (texture.format() == ui::TextureFormat::GreyAlpha8) {
        const GLint greyAlpha[] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, greyAlpha);
    }
#else
    (void)texture;
#endif
}

// A texture's GL name, freed through the garbage queue when the texture dies.
struct GpuTexture {
    unsigned name = 0;
    int generation = -1;
    ~GpuTexture() { GpuGarbage::DeleteTexture(name, generation); }
};

}  // namespace

UiPass::~UiPass() {
    if (vertices_ != 0) {
        glDeleteBuffers(1, &vertices_);
    }
    if (indices_ != 0) {
        glDeleteBuffers(1, &indices_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
    if (white_ != 0) {
        glDeleteTextures(1, &white_);
    }
}

bool UiPass::Init(int generation) {
    generation_ = generation;
    if (!program_.Build("ui", kUiVertex, shaders::kGuiFragment)) {
        return false;
    }
    matrix_ = program_.Uniform("uMatrix");
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array records this binding, so DrawList gets the index buffer back by binding
    // vao_. The GL_ARRAY_BUFFER binding is not part of it and has to be made again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    using ui::UIVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                          reinterpret_cast<const void*>(offsetof(UIVertex, r)));
    glBindVertexArray(0);
    white_ = MakeWhiteTexture();
    return true;
}

// Leaves the texture bound on the active unit and returns its GL name. Null stands for an
// untextured quad and gets the white texel, which leaves the vertex colour unchanged when
// multiplied.
unsigned UiPass::Bind(const ui::Texture2D* texture) {
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    ui::Texture2D::GpuSlot& slot = texture->gpu();
    auto* gpu = static_cast<GpuTexture*>(slot.handle.get());
    // A slot filled under another generation counts as empty: its name is not reused, so a new
    // texture is made and the whole image uploaded.
    const bool fresh = !gpu || gpu->generation != generation_;
    if (fresh) {
        auto made = std::make_shared<GpuTexture>();
        made->generation = generation_;
        glGenTextures(1, &made->name);
        gpu = made.get();
        slot.handle = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    // Rows are tightly packed: a grey-alpha row 3 pixels wide is 6 bytes, where GL's default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        GLint filter = texture->filterMode() == ui::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const PixelLayout layout = LayoutOf(*texture);
        glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, texture->width(), texture->height(), 0,
                     layout.format, GL_UNSIGNED_BYTE, texture->data());
        SetSwizzle(*texture);
    } else if (slot.version != texture->version()) {
        // Only the rows that changed (new glyphs in an atlas page).
        int y0 = texture->changedRowBegin();
        int y1 = texture->changedRowEnd();
        // The range is half open: y0 = 10 and y1 = 14 upload 4 rows, and in an RGBA texture 256
        // wide the data starts at byte 10 * 256 * 4 = 10,240.
        if (y0 < y1) {
            glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, y0, texture->width(), y1 - y0, LayoutOf(*texture).format,
                GL_UNSIGNED_BYTE,
                texture->data() + static_cast<std::size_t>(y0) * texture->width() * texture->bytesPerPixel());
        }
    }
    // Settled only after the upload, so the next change starts a new row range and an unchanged
    // texture is just bound.
    slot.version = texture->version();
    texture->ClearChangedRows();
    return gpu->name;
}

// Expects the program in use and the target, blend and depth state already set, and the matrix as
// 16 floats in column order. Unless the list has no commands, the scissor test is off afterwards.
void UiPass::DrawList(const ui::UIDrawList& list, const float* matrix, bool scissor) {
    if (list.commands.empty()) {
        return;
    }
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, matrix);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const std::size_t vbytes = list.vertices.size() * sizeof(ui::UIVertex);
    if (vbytes > vertexCapacity_) {
        // Growth at least doubles: 1,100 bytes needed in a 1,000-byte buffer make it 2,000, so a
        // slowly growing list does not reallocate every frame.
        vertexCapacity_ = std::max(vbytes, vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), list.vertices.data());
    const std::size_t ibytes = list.indices.size() * sizeof(std::uint32_t);
    if (ibytes > indexCapacity_) {
        indexCapacity_ = std::max(ibytes, indexCapacity_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), list.indices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const ui::UIDrawCommand& c : list.commands) {
        if (c.indexCount == 0) {
            continue;
        }
        if (scissor && c.clipped) {
            // Adding 0.5 before the cast rounds the size to the nearest pixel, 99.6 to 100. The
            // clamp at 0 matters because glScissor rejects negative sizes.
            glEnable(GL_SCISSOR_TEST);
            // UI clip rectangles are in pixels from the bottom-left, as GL's scissor is.
            glScissor(static_cast<GLint>(c.clip.x), static_cast<GLint>(c.clip.y),
                      static_cast<GLsizei>(std::max(0.f, c.clip.width + 0.5f)),
                      static_cast<GLsizei>(std::max(0.f, c.clip.height + 0.5f)));
        } else {
            // Without this, the rectangle of an earlier clipped command would still cut this one.
            glDisable(GL_SCISSOR_TEST);
        }
        Bind(c.texture);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(c.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Draws both halves into the window and counts them together. A caller that uses the halves on
// their own resets the counter itself, since neither half does.
void UiPass::Draw(int screenWidth, int screenHeight, const Camera* worldCamera) {
    ResetCounters();
    DrawWorld(0, screenWidth, screenHeight, worldCamera);
    DrawScreen(screenWidth, screenHeight);
}

namespace {
void BeginUi(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but source alpha is added with factor one, so coverage builds
    // up in the target: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
// Sets fixed state and does not restore what was there: depth testing and culling come on even if
// they were off before BeginUi.
void EndUi() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}
}  // namespace

void UiPass::DrawWorld(unsigned framebuffer, int width, int height, const Camera* worldCamera) {
    ui::UIModule* module = ui::UIModule::Current();
    if (!module || !program_.valid() || !worldCamera) {
        return;
    }
    const ui::UIDrawList& world = module->worldDrawList();
    if (world.empty()) {
        return;
    }
    BeginUi(framebuffer, width, height);
    program_.Use();
    glEnable(GL_DEPTH_TEST);
    // The scene can hide the canvases, but they write no depth, so translucent quads do not block
    // those drawn after them. The mask goes back on below because a depth clear obeys it too.
    glDepthMask(GL_FALSE);
    Matrix4 viewProjection = worldCamera->projectionMatrix() * worldCamera->worldToCameraMatrix();
    DrawList(world, &viewProjection[0][0], false);
    glDepthMask(GL_TRUE);
    EndUi();
}

void UiPass::DrawScreen(int screenWidth, int screenHeight) {
    ui::UIModule* module = ui::UIModule::Current();
    if (!module || !program_.valid()) {
        return;
    }
    const ui::UIDrawList& screen = module->screenDrawList();
    if (screen.empty()) {
        return;
    }
    BeginUi(0, screenWidth, screenHeight);
    program_.Use();
    glDisable(GL_DEPTH_TEST);
    // Maps pixels with the origin bottom-left and y upwards: on an 800 by 600 screen, (400, 300)
    // lands in the centre. The wide z range keeps elements between -10,000 and 10,000 from being
    // cut away.
    Matrix4 pixels = glm::ortho(0.f, static_cast<float>(screenWidth), 0.f, static_cast<float>(screenHeight),
                                -10000.f, 10000.f);
    DrawList(screen, &pixels[0][0], true);
    EndUi();
}

}  // namespace engine::detail
