#pragma once
// --trace: one line per notable event on stdout, so a run can be checked from outside.
// Lines read "[frame 123 t=2.05] <event>".

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class Trace {
  public:
    static bool enabled() { return enabled_; }
    static void SetEnabled(bool on) { enabled_ = on; }
    // Whether lines go to stdout (on by default); a replay checks the trace without printing it.
    static void SetEcho(bool on) { echo_ = on; }

    template <class... Args>
    static void Line(std::string_view format, Args&&... args) {
        if (!enabled_) {
            return;
        }
        Emit(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Every emitted line also goes to this listener (tests).
    using Listener = void (*)(const std::string&, void*);
    static void SetListener(Listener listener, void* context) {
        listener_ = listener;
        listenerContext_ = context;
    }

  private:
    static void Emit(const std::string& text);
    static inline bool enabled_ = false;
    static inline bool echo_ = true;
    static inline Listener listener_ = nullptr;
    static inline void* listenerContext_ = nullptr;
};

}  // namespace engine
