#pragma once
// The key-value preference store: strings by key, with int and float accessors, kept as one
// file in the data folder (readable by the user only).
//
// Changes live in memory until Save(); the PreferenceStoreModule saves at the end of every
// frame that changed something, so a crash loses at most that frame. Saving writes a temporary
// file and renames it over the old one. A store file that cannot be read is moved aside under
// a name with a time stamp (never overwritten), logged, and the store starts empty.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceFile.h"

namespace engine {

class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.store";

    // The store of the current data folder (Paths::DataDir()). It is read on first use and read
    // again when the data folder has changed since (the old store is saved first).
    static PreferenceStore& Current();
    // The current store when one has been opened, else nullptr (opens nothing).
    static PreferenceStore* CurrentIfOpen();
    // Saves the current store and forgets it; the next Current() reads the file again.
    static void CloseCurrent();

    // Reads `file`; a missing file gives an empty store.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The stored text read as a number; `defaultValue` when the key is missing or holds no number.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the changes to the disk now. True when the file holds every change; on failure the
    // changes stay pending (and are tried again by the next Save) and the reason is logged.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file found on opening was moved to (empty when none was).
    const std::filesystem::path& movedAside() const { return movedAside_; }

  private:
    void Load();
    void MoveAside(const std::string& reason);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    PreferenceEntries entries_;
    bool dirty_ = false;
    bool writeBlocked_ = false;  // an unreadable file could not be moved aside: never overwrite it
    bool lastSaveFailed_ = false;
};

}  // namespace engine
