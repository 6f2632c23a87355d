#include "engine/app/web/PageClock.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, horde_fixed_clock, (), {
    return Module.hordeFixedClock ? 1 : 0;
});
// clang-format on

namespace engine::web {

bool FixedClock() {
    static const bool fixed = horde_fixed_clock() != 0;
    return fixed;
}

}  // namespace engine::web
