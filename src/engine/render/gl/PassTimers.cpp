/*
 * Measures the GPU time of each render pass with elapsed-time queries, kept in a ring of four
 * frames. Begin and End fill the current frame's slots, EndFrame moves the ring on, and Collect
 * turns finished results into latest_. Timing starts only once SetEnabled has made the queries;
 * the OpenGL ES build has empty methods and reports timing as unavailable.
 */
#include "engine/render/gl/PassTimers.h"

#include "engine/render/gl/GL.h"

namespace engine::detail {

#if defined(HORDE_GLES)

PassTimers::~PassTimers() = default;
bool PassTimers::SetEnabled(bool) {
    return false;
}
void PassTimers::Begin(RenderPass) {}
void PassTimers::End() {}
void PassTimers::EndFrame() {}
bool PassTimers::Collect(Frame&) {
    return false;
}
void PassTimers::Release() {}

#else

PassTimers::~PassTimers() {
    Release();
}

void PassTimers::Release() {
    for (Frame& f : frames_) {
        if (f.queries[0] != 0) {
            glDeleteQueries(kSlots, f.queries.data());
        }
        f = Frame{};
    }
    enabled_ = false;
    open_ = false;
}

bool PassTimers::SetEnabled(bool on) {
    // Asking for the present state again must not reach glGenQueries, which would overwrite names
    // still held in frames_.
    if (on == enabled_) {
        return true;
    }
    if (!on) {
        Release();
        return true;
    }
    GLint bits = 0;
    glGetQueryiv(GL_TIME_ELAPSED, GL_QUERY_COUNTER_BITS, &bits);
    if (bits <= 0) {
        return false;
    }
    for (Frame& f : frames_) {
        glGenQueries(kSlots, f.queries.data());
    }
    enabled_ = true;
    current_ = 0;
    latest_ = PassTimes{};
    return true;
}

void PassTimers::Begin(RenderPass pass) {
    if (!enabled_) {
        return;
    }
    // Only one elapsed-time query can be active at once, so a new pass closes the one before;
    // passes beyond the 24 slots go untimed.
    End();
    Frame& f = frames_[current_];
    if (f.used >= kSlots) {
        return;
    }
    f.passes[f.used] = pass;
    glBeginQuery(GL_TIME_ELAPSED, f.queries[f.used]);
    ++f.used;
    open_ = true;
}

void PassTimers::End() {
    if (open_) {
        glEndQuery(GL_TIME_ELAPSED);
        open_ = false;
    }
}

bool PassTimers::Collect(Frame& f) {
    if (f.used > 0) {
        GLint ready = 0;
        // The query started last finishes last, so it answers for the whole frame.
        glGetQueryObjectiv(f.queries[f.used - 1], GL_QUERY_RESULT_AVAILABLE, &ready);
        if (!ready) {
            return false;
        }
    }
    PassTimes times;
    times.measured = true;
    for (int i = 0; i < f.used; ++i) {
        GLuint64 ns = 0;
        glGetQueryObjectui64v(f.queries[i], GL_QUERY_RESULT, &ns);
        // A pass begun twice in a frame adds up: 1,500,000 ns and 500,000 ns give 2 ms.
        times.ms[static_cast<int>(f.passes[i])] += static_cast<float>(static_cast<double>(ns) * 1e-6);
    }
    latest_ = times;
    f.used = 0;
    f.pending = false;
    return true;
}

void PassTimers::EndFrame() {
    if (!enabled_) {
        return;
    }
    End();
    frames_[current_].pending = true;
    // The slot after the one just closed is the oldest: closing 1 moves to 2, and the scan runs 2,
    // 3, 0, 1.
    current_ = (current_ + 1) % kFrames;
    // Oldest first; a frame still running keeps the later ones waiting too.
    for (int i = 0; i < kFrames; ++i) {
        Frame& f = frames_[(current_ + i) % kFrames];
        if (f.pending && !Collect(f)) {
            break;
        }
    }
    Frame& next = frames_[current_];
    if (next.pending) {
        // Four frames behind: wait for it rather than lose the slot.
        GLint ready = next.used == 0 ? 1 : 0;
        while (!ready) {
            glGetQueryObjectiv(next.queries[next.used - 1], GL_QUERY_RESULT_AVAILABLE, &ready);
        }
        Collect(next);
    }
}

#endif

}  // namespace engine::detail
