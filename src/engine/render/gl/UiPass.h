#pragma once
// Draws the UI module's draw lists: world-space canvases into the main camera's view (depth
// tested, not written), then the screen canvases over the whole frame. Textures are uploaded
// on first use and again, only the changed rows, after they change.

#include "engine/render/gl/Shader.h"

namespace engine {
class Camera;
namespace ui {
struct UIDrawList;
class Texture2D;
}  // namespace ui
}  // namespace engine

namespace engine::detail {

class UiPass {
  public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init(int generation);
    // Draws what the UI module has for this frame (nothing without a UI module).
    void Draw(int screenWidth, int screenHeight, const Camera* worldCamera);
    // The two halves: the world-space canvases into a framebuffer holding the scene's depth (of
    // that size), and the screen canvases over the window.
    void DrawWorld(unsigned framebuffer, int width, int height, const Camera* worldCamera);
    void DrawScreen(int screenWidth, int screenHeight);
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

  private:
    void DrawList(const ui::UIDrawList& list, const float* matrix, bool scissor);
    unsigned Bind(const ui::Texture2D* texture);

    ShaderProgram program_;
    int matrix_ = -1;
    unsigned vao_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned white_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t indexCapacity_ = 0;
    int generation_ = -1;
    int drawCalls_ = 0;
};

}  // namespace engine::detail
