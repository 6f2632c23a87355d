#pragma once
// The OpenGL entry points (libepoxy). Only the renderer's own .cpp files include this.

#include <epoxy/gl.h>
