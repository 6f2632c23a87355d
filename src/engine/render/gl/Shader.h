#pragma once
// A linked GLSL program. Build failures are logged with the compiler's message.

#include <string_view>

namespace engine::detail {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }
    bool valid() const { return program_ != 0; }

  private:
    unsigned program_ = 0;
};

}  // namespace engine::detail
