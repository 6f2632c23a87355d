#pragma once
// The key-value preference store: strings by key, with int and float accessors, kept as one
// file in the data folder (readable by the user only).
//
// Changes live in memory until Save(), which hands the whole new contents to a writer thread
// (StoreWriter): the PreferenceStoreModule saves at the end of every frame that changed
// something, so the frame never waits for the disk and a crash loses only the frames whose write
// had not finished. Flush() waits for the disk; closing the store (and quitting) does. A store
// file that cannot be read is moved aside under a name with a time stamp (never overwritten),
// logged, and the store starts empty; so is a file far larger than any store, without being read.
// A save that fails is logged once, tried again, and reported by SaveFailing()/SaveProblem() so
// that the player can be told.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceFile.h"
#include "engine/platform/StoreWriter.h"

namespace engine {

class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.store";

    // The store of the current data folder (Paths::DataDir()). It is read on first use and read
    // again when the data folder has changed since (the old store is saved first).
    static PreferenceStore& Current();
    // The current store when one has been opened, else nullptr (opens nothing).
    static PreferenceStore* CurrentIfOpen();
    // Saves the current store, waits for the disk and forgets it; the next Current() reads the
    // file again. False when the last changes could not be written.
    static bool CloseCurrent();

    // Waits for the current store's writes, then reads its file again in place (what is in
    // memory is dropped); the writer thread stays. For tools that feed the store file after file.
    static void ReloadCurrent();

    // Reads `file`; a missing file gives an empty store.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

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

    // Hands the changes to the writer thread (newest state wins; returns at once). False when
    // the store already knows that its changes do not reach the disk.
    bool Save();
    // Saves and waits until the changes are on the disk; false (reason logged) when they are not.
    bool Flush();
    // Changes made since the last Save().
    bool HasUnsavedChanges() const { return dirty_; }
    // The newest changes could not be written (cheap enough to ask every frame).
    bool SaveFailing() const;
    // Why, while SaveFailing(); empty otherwise.
    std::string SaveProblem() const;
    // A write is waiting or in flight on the writer thread.
    bool Writing() const { return writer_.Busy(); }
    // Store files written so far.
    std::uint64_t writes() const { return writer_.status().writes; }
    const std::filesystem::path& file() const { return file_; }
    // Where an unreadable file found on opening was moved to (empty when none was).
    const std::filesystem::path& movedAside() const { return movedAside_; }

  private:
    void Load();
    void MoveAside(const std::string& reason);
    // Logs the writer's failures once per run of failures, and its recovery.
    void ReportWriterStatus();

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    PreferenceEntries entries_;
    bool dirty_ = false;
    bool writeBlocked_ = false;  // an unreadable file could not be moved aside: never overwrite it
    bool loggedFailure_ = false;
    StoreWriter writer_;
    std::string encoded_;  // traded with the writer, so saving reuses its buffers
};

}  // namespace engine
