/*
 * Compiles and links a vertex and fragment shader pair into one GL program, logging the driver's
 * message on failure. Build runs both sources through Compile and keeps the program only once it
 * has linked; Use and Uniform then work on that program. In the OpenGL ES build, Compile first
 * rewrites each source's version line.
 */
#include "engine/render/gl/Shader.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::detail {
namespace {

#if defined(HORDE_GLES)
// The shaders are written for GLSL 3.30; the same text compiles as GLSL ES 3.00 once the
// version line says so and the default precisions are set (high, as on the desktop).
std::string EsSource(const char* source) {
    constexpr std::string_view kDesktop = "#version 330 core";
    std::string text(source);
    // The version line must be the very first text of the source; a source that starts otherwise
    // passes through unchanged.
    if (text.compare(0, kDesktop.size(), kDesktop) == 0) {
        text.replace(0, kDesktop.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                     "precision highp sampler2D;\nprecision highp sampler2DShadow;");
    }
    return text;
}
#endif

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
#if defined(HORDE_GLES)
    // This string must outlive the glShaderSource call, since source points into it; GL takes its
    // own copy there.
    const std::string es = EsSource(source);
    source = es.c_str();
#endif
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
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
    // Both stages are compiled before this check, so one Build logs the errors of both. Deleting
    // shader 0 is silently ignored, so the stage that failed needs no test.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does.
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
    // Gives -1 for a name the linked program does not use, and glUniform calls ignore that
    // location. Locations belong to this program, so look them up after Build.
    return glGetUniformLocation(program_, name);
}

}  // namespace engine::detail
