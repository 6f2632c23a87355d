#pragma once
// Draws the immediate-mode GUI's quads over the finished frame.

#include "engine/render/gl/Shader.h"

namespace engine::detail {

class GuiPass {
  public:
    GuiPass() = default;
    ~GuiPass();
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;

    bool Init();
    void Draw(int screenWidth, int screenHeight);

  private:
    ShaderProgram program_;
    int screenSize_ = -1;
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    unsigned white_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::detail
