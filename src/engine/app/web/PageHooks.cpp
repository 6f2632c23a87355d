// What the page (and the browser test driving it) may ask the running game.
#include <emscripten.h>

#include <cstdio>

#include "engine/input/ScriptedInput.h"

extern "C" {

// Where a UI object (by name or path end, as the input scripts name them) would be tapped:
// "x y" in drawable pixels from the bottom left, or "" while it is not shown.
EMSCRIPTEN_KEEPALIVE const char* horde_locate(const char* nameOrPath) {
    static char answer[64];
    answer[0] = '\0';
    engine::Vector2 at;
    if (nameOrPath && engine::ScriptedInput::FindObjectCenter(nameOrPath, at)) {
        std::snprintf(answer, sizeof answer, "%.1f %.1f", at.x, at.y);
    }
    return answer;
}
}
