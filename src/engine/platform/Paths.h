#pragma once
// Where the game keeps its files: the data folder (saves) and the asset folders.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Paths {
  public:
    // --data-dir, else $XDG_DATA_HOME/horde-runner, else ~/.local/share/horde-runner.
    static std::filesystem::path DataDir();
    static void SetDataDirOverride(const std::filesystem::path& dir);
    static void ClearDataDirOverride();
    // Changes whenever the override is set or cleared (lets callers keep DataDir()'s answer).
    static std::uint64_t DataDirOverrideStamp();

    // Asset roots searched in order: a folder given by HORDE_ASSETS, the source tree's
    // assets, then generated assets in the build tree.
    static std::vector<std::filesystem::path> AssetRoots();
    // The first existing file at `relative` under the asset roots, or empty.
    static std::filesystem::path FindAsset(const std::filesystem::path& relative);
};

}  // namespace engine
