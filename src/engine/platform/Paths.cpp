/*
 * Picks the folder for saved data and searches the asset folders. An override wins for the data
 * folder; otherwise the environment is read again on each call. Asset lookup rebuilds its list of
 * roots each time and takes the first match. The override and its stamp are shared by the whole
 * process.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {
// Built on first use, so a static initialiser in another file can already set the override.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}
std::uint64_t g_overrideStamp = 0;
}  // namespace

std::filesystem::path Paths::DataDir() {
    if (Override()) {
        return *Override();
    }
    // An empty variable counts as unset; the last resort below is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "horde-runner";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "horde-runner";
    }
    return std::filesystem::path(".") / "horde-runner-data";
}

void Paths::SetDataDirOverride(const std::filesystem::path& dir) {
    Override() = dir;
    ++g_overrideStamp;
}
void Paths::ClearDataDirOverride() {
    Override().reset();
    ++g_overrideStamp;
}
std::uint64_t Paths::DataDirOverrideStamp() {
    return g_overrideStamp;
}

std::vector<std::filesystem::path> Paths::AssetRoots() {
    // Order is priority: a file under HORDE_ASSETS hides one with the same relative path in the
    // later roots. That folder is listed unchecked, since a missing one simply yields no match.
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("HORDE_ASSETS"); env && *env) {
        roots.emplace_back(env);
    }
    // An installed game: the assets beside the binary's prefix (share/horde-runner), wherever
    // it was installed.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed =
            (exe.parent_path() / HORDE_INSTALLED_ASSETS_FROM_BIN).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) {
            roots.push_back(installed);
        }
    }
    roots.emplace_back(HORDE_SOURCE_ASSETS_DIR);
    roots.emplace_back(HORDE_BUILD_ASSETS_DIR);
    return roots;
}

std::filesystem::path Paths::FindAsset(const std::filesystem::path& relative) {
    std::error_code ec;
    for (const auto& root : AssetRoots()) {
        std::filesystem::path candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace engine
