/*
 * Connects the game to Module.hordeStorage and Module.hordeTabLockHeld on the page through small
 * JavaScript functions. The storage calls name a file by its path; without Module.hordeStorage,
 * Persist() does nothing and State() reports an idle file with zero counts.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, horde_storage_persist, (const char* path, const char* data, int size), {
    if (Module.hordeStorage) {
        // slice() copies the bytes out of the program's memory, so the page can keep them after
        // the caller reuses its buffer.
        Module.hordeStorage.persist(UTF8ToString(path), HEAPU8.slice(data, data + size));
    }
});
// Bits: 1 busy, 2 failing.
EM_JS(int, horde_storage_flags, (const char* path), {
    return Module.hordeStorage ? Module.hordeStorage.flags(UTF8ToString(path)) : 0;
});
// A double holds whole counts exactly up to 2^53, well past the range of int.
EM_JS(double, horde_storage_count, (const char* path, int failures), {
    return Module.hordeStorage ? Module.hordeStorage.count(UTF8ToString(path), failures) : 0;
});
// The caller owns the returned buffer and must free() it, as State() does after copying the text.
EM_JS(char*, horde_storage_reason, (const char* path), {
    var text = Module.hordeStorage ? Module.hordeStorage.reason(UTF8ToString(path)) : "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(int, horde_tab_lock_held, (), {
    return Module.hordeTabLockHeld ? 1 : 0;
});
// clang-format on

namespace engine::BrowserStorage {

void Persist(const std::filesystem::path& file, std::string_view bytes) {
    horde_storage_persist(file.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

FileState State(const std::filesystem::path& file) {
    FileState state;
    const int flags = horde_storage_flags(file.c_str());
    state.busy = (flags & 1) != 0;
    state.failing = (flags & 2) != 0;
    if (state.failing) {
        char* reason = horde_storage_reason(file.c_str());
        state.reason = reason;
        std::free(reason);
    }
    state.writes = static_cast<unsigned long long>(horde_storage_count(file.c_str(), 0));
    state.failures = static_cast<unsigned long long>(horde_storage_count(file.c_str(), 1));
    return state;
}

bool TabLockHeld() {
    return horde_tab_lock_held() != 0;
}

}  // namespace engine::BrowserStorage
