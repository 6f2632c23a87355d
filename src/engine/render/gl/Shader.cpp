/*
 * Compiles a vertex and a fragment shader and links them into one program. Compile logs its own
 * failure and returns 0, which Build turns into false. The handle is stored after a successful
 * link, and Use and Uniform then work on it.
 */
#include "engine/render/gl/Shader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::detail {
namespace {

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed so that it prints as an empty string if the driver writes nothing; longer
        // messages are cut to fit.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error("Renderer: shader {} ({}) does not compile: {}", name,
                   kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before the check, so errors in each get logged in one run. Deleting
    // shader 0 is silently ignored.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program goes, so the handles can be dropped now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("Renderer: shader {} does not link: {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform; glUniform calls ignore that location.
    return glGetUniformLocation(program_, name);
}

}  // namespace engine::detail
