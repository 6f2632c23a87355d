/*
 * Gives tests a run of the game's saved data that they can set up, damage and restart, then puts
 * the process-wide settings back. A test plants text through Store(), loads it with
 * GlobalData::LoadAllData() and compares the result with the first-start texts below. Stored()
 * shows what the store holds in memory, OnDisk() what has reached the file.
 */
#pragma once
// Each test starts a fresh run on an empty data folder of its own, with English as the system's
// language and no links to tables or the play manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemLanguage.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedDataLinks.h"
#include "support/TempDir.h"

namespace test {

class SavedDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read before the override is set; afterwards DataDir() would name the temporary folder.
        previousDataDir_ = engine::Paths::DataDir();
        engine::Paths::SetDataDirOverride(dir_.path());
        // The "English" in kFirstPreferences depends on this.
        engine::SystemLanguage::SetOverride("en");
        game::saved::Links() = {};
        // Without it, documents loaded by an earlier test would count as loaded and the new folder
        // would not be read.
        game::GlobalData::ResetForNewRun();
    }
    void TearDown() override {
        game::GlobalData::ResetForNewRun();
        // A link may capture a test's local variables by reference, so it must not outlive the
        // test.
        game::saved::Links() = {};
        engine::SystemLanguage::SetOverride(std::nullopt);
        // Closed while the override still points at the temporary folder and before dir_ is
        // destroyed, so the store can't go on using a folder that isn't its own.
        engine::PreferenceStore::CloseCurrent();
        engine::Paths::SetDataDirOverride(previousDataDir_);
    }

    // Looked up on each call because Restart() closes the current store; don't keep the reference
    // across it.
    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
    static std::string Stored(std::string_view key) { return Store().GetString(key); }
    std::filesystem::path StoreFile() const { return dir_.path() / engine::PreferenceStore::kFileName; }
    // What the file on the disk holds under `key`.
    std::string OnDisk(std::string_view key) const {
        // Opens a second store on the file, so changes still waiting to be written don't show.
        // Flush the current store first when they matter.
        return engine::PreferenceStore(StoreFile()).GetString(key);
    }
    // A new run of the program over the same data folder: every document is read again.
    static void Restart() {
        // The store closes first, so that the load reads its documents back from the file and not
        // from memory.
        engine::PreferenceStore::CloseCurrent();
        game::GlobalData::ResetForNewRun();
        game::GlobalData::LoadAllData();
    }

    TempDir dir_;

  private:
    std::filesystem::path previousDataDir_;
};

// First-start documents, byte for byte.
inline constexpr const char* kFirstUser =
    R"({"level":1,"gold":0,"timeattack_level":1,"fevercount_level":1,"rescuepeople_level":1,"killboss_level":1,)"
    R"("escape_level":1,"selectedPlayerID":1,"continuechallangemode":false,"skipHomeMenu":false,)"
    R"("newbieVisited":false,"targettime":"0001-01-01T00:00:00","play_days":0,"timeattack_allclear":false,)"
    R"("fevercount_allclear":false,"rescuepeople_allclear":false,"killboss_allclear":false})";
// Empty only when "User" is new too: with a stored "User" and no day list, the day of play_days is
// added.
inline constexpr const char* kFirstUserDay = R"({"list":[]})";
inline constexpr const char* kFirstPlayer = R"({"list":[{"id":1}],"listAD":[]})";
inline constexpr const char* kFirstModeLevel =
    R"({"list":[{"modeID":1,"level":1,"nextlevel":2,"goal":0,"unlocked":true},)"
    R"({"modeID":2,"level":1,"nextlevel":2,"goal":0,"unlocked":true},)"
    R"({"modeID":3,"level":1,"nextlevel":2,"goal":0,"unlocked":true},)"
    R"({"modeID":4,"level":1,"nextlevel":2,"goal":0,"unlocked":true},)"
    R"({"modeID":5,"level":1,"nextlevel":2,"goal":0,"unlocked":true}]})";
inline constexpr const char* kFirstPreferences =
    R"({"language":"English","bgmSoundOn":true,"effectSoundOn":true,"touchMode":"ONE","killBossTutorialOn":true,)"
    R"("escapeModeTutorialOn":true,"survivalModeTutorialOn":true,"dashAttackModeTutorialOn":true,)"
    R"("rescuePeopleModeTutorialOn":true,"escapeModeBossTutorialOn":true,"itemCaptionsSeen":0})";
// The single entry is for the mode playMode names when the scores are built, so a reset after a
// play in DASH gives mode 2 instead.
inline constexpr const char* kFirstUserScore = R"({"list":[{"mode":5,"highscore":0}]})";

struct FirstStartDocument {
    const char* key;
    const char* text;
};
// Tests loop over this table. A new document needs a row here and a higher key count in
// FirstStartWritesEveryDocument.
inline constexpr FirstStartDocument kFirstStartDocuments[] = {
    {"User", kFirstUser},           {"UserDay", kFirstUserDay},         {"Player", kFirstPlayer},
    {"ModeLevel", kFirstModeLevel}, {"Preferences", kFirstPreferences}, {"UserScore", kFirstUserScore},
};

}  // namespace test
