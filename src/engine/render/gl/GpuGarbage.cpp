/*
 * Holds back the deletion of GL objects until a context is current. A generation number stands for
 * the life of one context: names enter the shared queue only while their generation is the live
 * one, Collect deletes what has gathered, and BeginGeneration and EndGeneration mark where the
 * number changes.
 */
#include "engine/render/gl/GpuGarbage.h"

#include <vector>

#include "engine/render/gl/GL.h"

namespace engine::detail {
namespace {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

struct Entry {
    Kind kind;
    unsigned name;
};

int g_generation = -1;
int g_nextGeneration = 0;
// Never destroyed: meshes cached in statics may die after it would.
std::vector<Entry>& g_queue = *new std::vector<Entry>();

void Queue(Kind kind, unsigned name, int generation) {
    // GL reuses small numbers, so a name from an older context could match a live object here and
    // deleting it would destroy the wrong one. The >= 0 test keeps an owner with generation -1
    // from matching while no context lives.
    if (name != 0 && generation >= 0 && generation == g_generation) {
        g_queue.push_back({kind, name});
    }
}

}  // namespace

int GpuGarbage::currentGeneration() {
    return g_generation;
}

int GpuGarbage::BeginGeneration() {
    // Names left here belong to an earlier context, so they are dropped without GL calls.
    g_queue.clear();
    g_generation = g_nextGeneration++;
    return g_generation;
}

void GpuGarbage::EndGeneration() {
    // Must run while the context is still current; after the reset below, Queue turns names away.
    Collect();
    g_generation = -1;
}

void GpuGarbage::DeleteTexture(unsigned texture, int generation) {
    Queue(Kind::Texture, texture, generation);
}

void GpuGarbage::DeleteFramebuffer(unsigned framebuffer, int generation) {
    Queue(Kind::Framebuffer, framebuffer, generation);
}

void GpuGarbage::DeleteRenderbuffer(unsigned renderbuffer, int generation) {
    Queue(Kind::Renderbuffer, renderbuffer, generation);
}

void GpuGarbage::Collect() {
    for (const Entry& e : g_queue) {
        GLuint name = e.name;
        switch (e.kind) {
            case Kind::Buffer:
                glDeleteBuffers(1, &name);
                break;
            case Kind::VertexArray:
                glDeleteVertexArrays(1, &name);
                break;
            case Kind::Texture:
                glDeleteTextures(1, &name);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &name);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &name);
                break;
        }
    }
    g_queue.clear();
}

}  // namespace engine::detail
