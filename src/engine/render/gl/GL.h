#pragma once
// The OpenGL entry points. Only the renderer's own .cpp files include this.
//
// The desktop build draws with OpenGL 3.3 core through libepoxy; the web build (HORDE_GLES,
// chosen at build time) with OpenGL ES 3.0, which the browser runs as WebGL 2. The passes and
// the shaders are the same: the few calls ES lacks are mapped onto their ES forms here, and the
// shaders' version line is swapped when they compile (Shader.cpp).

#if defined(HORDE_GLES)
#include <GLES3/gl3.h>

// ES names the draw buffers of a framebuffer as a list only.
inline void glDrawBuffer(GLenum buffer) {
    glDrawBuffers(1, &buffer);
}

// An empty update is nothing to do, as on the desktop: WebGL 2 reads a length of 0 as "up to the
// end of the source", which for the wasm heap is far past the buffer (an error every frame).
inline void HordeBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    if (size > 0) {
        glBufferSubData(target, offset, size, data);
    }
}
#define glBufferSubData HordeBufferSubData
#else
#include <epoxy/gl.h>
#endif
