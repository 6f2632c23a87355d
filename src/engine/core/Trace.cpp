/*
 * Prefixes a trace text with the frame count and game time, then passes it to stdout and the
 * listener, whichever are on.
 */
#include "engine/core/Trace.h"

#include "engine/core/Time.h"

namespace engine {

void Trace::Emit(const std::string& text) {
    std::string line = fmt::format("[frame {} t={:.2f}] {}", Time::frameCount(), Time::time(), text);
    if (echo_) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    if (listener_) {
        listener_(line, listenerContext_);
    }
}

}  // namespace engine
