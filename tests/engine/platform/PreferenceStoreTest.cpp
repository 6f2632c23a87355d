/*
 * Checks how preferences travel between memory and disk: typed values, the file encoding,
 * unreadable files, failing saves, the process-wide current store, and the language lookup from
 * the locale. Many tests write through one PreferenceStore and then open another on the same path,
 * so the values they read come from the file and not from the first store's memory. Set calls
 * leave a change pending, Flush reports whether it was written, and Save hands it to a writer that
 * finishes later. The data folder override, the retry delay and the environment are shared by the
 * whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/platform/SystemLanguage.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

std::string ReadFile(const fs::path& file) {
    std::string bytes, error;
    engine::ReadWholeFile(file, bytes, error);
    return bytes;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before a store opens it. Binary mode and the string overload keep embedded
    // NUL bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // st_mode also holds the file type; the mask leaves the nine permission bits, which compare
    // directly with values such as 0600.
    return st.st_mode & 0777u;
}

// The files of a folder whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start, so this is a prefix test that doesn't
        // search the rest of the name.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(PreferenceStoreTest, RoundTripsAnyBytesIntsAndFloats) {
    test::TempDir dir;
    // Neither folder exists yet, so the flush has to create both.
    const fs::path file = dir.path() / "nested" / "deeper" / "prefs";
    using namespace std::string_literals;
    // The s suffix builds the string from the literal's full length; converting from a plain char
    // pointer would stop at the embedded NUL.
    const std::string awkward = "line\nbreak\0nul \xff\xfe not utf-8 {\"json\":1}"s;
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetString("a", "alpha");
        store.SetString(awkward, awkward);
        store.SetString("", "empty key");
        store.SetInt("UseLogIn", 1);
        // The lowest 32-bit int, written as a subtraction because 2147483648 doesn't fit an int
        // literal.
        store.SetInt("negative", -2147483647 - 1);
        store.SetFloat("volume", 0.1f);
        // Set and deleted before any flush, so the key must leave no trace in the file.
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetString("a", "alpha");
        EXPECT_FALSE(store.HasUnsavedChanges()) << "writing the same value changes nothing";
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.GetString("a"), "alpha");
    EXPECT_EQ(again.GetString(awkward), awkward);
    EXPECT_EQ(again.GetString(""), "empty key");
    EXPECT_EQ(again.GetInt("UseLogIn"), 1);
    EXPECT_EQ(again.GetInt("negative"), -2147483647 - 1);
    // Exact equality on purpose: the stored form has to bring back the very same float, not a near
    // one.
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("a", 7), 7) << "text that is no number gives the default";
    EXPECT_EQ(again.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(again.GetString("missing", "dflt"), "dflt");
    // The six are "a", the awkward key, the empty key, "UseLogIn", "negative" and "volume"; "gone"
    // was deleted.
    EXPECT_EQ(again.Keys().size(), 6u);
    again.DeleteAll();
    ASSERT_TRUE(again.Flush());
    EXPECT_TRUE(PreferenceStore(file).Keys().empty());
    EXPECT_EQ(Mode(file), 0600u) << "the file is readable by the user only";
    EXPECT_EQ(Mode(dir.path() / "nested"), 0700u) << "folders the store creates are the user's only";
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".tmp")));
}

TEST(PreferenceStoreTest, FileFormatRejectsEveryDamage) {
    engine::PreferenceEntries entries{{"User", "{\"gold\":10}"}, {"k", ""}};
    const std::string good = engine::PreferenceFile::Encode(entries);
    std::string error;
    // The intact text must decode first, otherwise the rejections below would prove nothing.
    ASSERT_EQ(engine::PreferenceFile::Decode(good, error), entries);
    // Tries each shorter prefix, from the empty one up to all but the last byte, so a write cut
    // off anywhere is noticed.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(engine::PreferenceFile::Decode(good.substr(0, length), error)) << "cut at " << length;
    }
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string flipped = good;
        // XOR with a non-zero mask flips one bit, so the byte is certain to differ from the
        // original whatever its value.
        flipped[i] ^= 0x04;
        EXPECT_FALSE(engine::PreferenceFile::Decode(flipped, error)) << "byte " << i << " changed";
    }
    EXPECT_FALSE(engine::PreferenceFile::Decode(good + "x", error));
    std::string future = good;
    // Swaps the version for one of equal length. The error must name version 2, so a newer format
    // is told apart from plain damage.
    future.replace(future.find(" 1\n"), 3, " 2\n");
    EXPECT_FALSE(engine::PreferenceFile::Decode(future, error));
    EXPECT_NE(error.find("version 2"), std::string::npos) << error;
}

TEST(PreferenceStoreTest, UnreadableFileIsMovedAsideNeverOverwritten) {
    const std::string good = engine::PreferenceFile::Encode({{"User", "{\"gold\":10}"}});
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"garbage", "\x00\x01garbage\xff"},
        {"damaged", std::string(good).replace(good.find("10"), 2, "99")},
        {"a folder", ""},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        const fs::path file = dir.path() / "prefs";
        // A folder in the file's place has to be moved aside too, but it has no bytes to write or
        // compare.
        if (std::string(what) == "a folder") {
            fs::create_directory(file);
        } else {
            WriteFile(file, bytes);
        }
        // The capture starts before the store is built, because the constructor loads the file and
        // logs the move.
        engine::LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(log.Contains("moved it to"));
        auto aside = FilesStartingWith(dir.path(), "prefs.unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(store.movedAside(), aside[0]);
        if (std::string(what) != "a folder") {
            EXPECT_EQ(ReadFile(aside[0]), bytes) << "the unreadable bytes are kept as they were";
        }
        store.SetString("User", "fresh");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file).GetString("User"), "fresh");
        // Still one: writing and reopening a good file moves nothing aside, and the earlier copy
        // isn't removed.
        EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.unreadable-").size(), 1u);
    }
}

// Peak resident memory of this process so far, in megabytes.
long PeakMegabytes() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so callers
    // compare it before and after.
    return usage.ru_maxrss / 1024;
}

// A file far larger than any store is moved aside without being read whole: its first bytes
// show it is no store, or its size does.
TEST(PreferenceStoreTest, AHugeFileIsMovedAsideUnread) {
    // The true beginning of an encoded store, so these cases get past the look at the first bytes
    // and only their size gives them away.
    const std::string header = engine::PreferenceFile::Encode({}).substr(0, 30);
    const struct {
        const char* what;
        std::string start;
        std::uintmax_t size;
        const char* reason;
    } cases[] = {
        {"1 GB that is no store",
         "\x7f"
         "ELF not a store",
         1ull << 30, "not a preference file"},
        {"a store's header and 1 GB", header, 1ull << 30, "far more than a preference file can be"},
        {"a store's header and 17 MB", header, 17ull << 20, "far more than a preference file can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path file = dir.path() / "prefs";
        WriteFile(file, c.start);
        fs::resize_file(file, c.size);  // sparse: takes no room on the disk
        // Taken before the store is built, since loading happens in its constructor.
        const long peakBefore = PeakMegabytes();
        engine::LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        ASSERT_FALSE(store.movedAside().empty());
        EXPECT_EQ(fs::file_size(store.movedAside()), c.size) << "kept as it was";
        // The 8 MB allowed is less than half of the smallest file here, 17 MB.
        EXPECT_LT(PeakMegabytes() - peakBefore, 8) << "the file was not read into memory";
    }
}

TEST(PreferenceStoreTest, SecondUnreadableFileInTheSameSecondGetsItsOwnName) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs";
    WriteFile(file, "first");
    PreferenceStore one(file);
    // The first store has moved its file away, so the path is free again. The two moves come so
    // close together that a name made from the time alone could repeat, and the second would
    // replace the first.
    WriteFile(file, "second");
    PreferenceStore two(file);
    ASSERT_NE(one.movedAside(), two.movedAside());
    EXPECT_EQ(ReadFile(one.movedAside()), "first");
    EXPECT_EQ(ReadFile(two.movedAside()), "second");
}

TEST(PreferenceStoreTest, LeftoverTemporaryFileDoesNotMatter) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs";
    {
        PreferenceStore store(file);
        store.SetString("k", "v");
        ASSERT_TRUE(store.Flush());
    }
    // Stands for a save that was interrupted. The store must neither load it in place of the real
    // file nor fail its next save because of it.
    WriteFile(fs::path(file.string() + ".tmp"), "half a file from a crash");
    PreferenceStore store(file);
    EXPECT_EQ(store.GetString("k"), "v");
    store.SetString("k", "w");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(file).GetString("k"), "w");
}

// Waits (up to five seconds) for `done`, asking the store to report on its writer meanwhile.
bool WaitFor(PreferenceStore& store, const std::function<bool()>& done) {
    // The condition is tested before each sleep, so one that already holds returns at once; 500
    // rounds of 10 ms make up the five seconds.
    for (int i = 0; i < 500 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        store.Save();
    }
    // Asked once more, so a condition that turned true during the last round still counts.
    return done();
}

TEST(PreferenceStoreTest, FailedSaveIsReportedAndTriedAgainUntilItWorks) {
    test::TempDir dir;
    // Shortened so that several retries fit in the test. The setting is static and reaches other
    // stores as well, hence the reset to 1000 ms at the end.
    engine::StoreWriter::SetRetryDelay(std::chrono::milliseconds(10));
    const fs::path blocker = dir.path() / "blocker";
    WriteFile(blocker, "a file where the data folder should be");
    PreferenceStore store(blocker / "data" / "prefs");
    store.SetString("k", "v");
    engine::LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.SaveFailing());
    EXPECT_NE(store.SaveProblem().find("can't create the folder"), std::string::npos) << store.SaveProblem();
    // 60 ms leaves room for several retries 10 ms apart, which gives the count of one log line
    // below its meaning.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count("can't save the preferences"), 1) << "logged once, not on every try";
    // With the file gone, the same path can become a folder, so a later retry can succeed.
    fs::remove(blocker);
    EXPECT_TRUE(WaitFor(store, [&] { return !store.SaveFailing(); })) << "tried again without a new change";
    EXPECT_TRUE(store.SaveProblem().empty());
    EXPECT_TRUE(log.Contains("saved to")) << "the recovery is logged";
    EXPECT_EQ(PreferenceStore(blocker / "data" / "prefs").GetString("k"), "v");
    engine::StoreWriter::SetRetryDelay(std::chrono::milliseconds(1000));
}

// Writes a key during Update, as game code does.
class Writer : public engine::Component {
  public:
    void Update() override {
        // The first frame passes without a change; the write happens in the second.
        if (++frame == 2) {
            PreferenceStore::Current().SetString("frame", "2");
            // A separate store on the same file sees only what is on disk, while the current store
            // would answer from memory.
            onDiskDuringFrame = PreferenceStore(PreferenceStore::Current().file()).HasKey("frame");
        }
    }
    int frame = 0;
    // Starts as true so that the test fails if the second Update never runs; only a real look at
    // the disk can make it false.
    bool onDiskDuringFrame = true;
};

TEST(PreferenceStoreTest, ModuleSavesAtTheEndOfTheFrameOfTheChange) {
    test::TempDir dir;
    const fs::path previous = engine::Paths::DataDir();
    // Set before the application starts, so that the current store lives in the temporary folder
    // and not in the user's own.
    engine::Paths::SetDataDirOverride(dir.path());
    {
        engine::Application app;
        app.AddModule<engine::PreferenceStoreModule>();
        Writer* writer = engine::GameObject::Create("writer")->AddComponent<Writer>();
        app.Step();
        app.Step();
        EXPECT_FALSE(writer->onDiskDuringFrame);
        EXPECT_FALSE(PreferenceStore::Current().HasUnsavedChanges())
            << "handed to the writer at the frame's end";
        // The end of the frame only hands the change over, so the file can be read reliably once
        // the writer is idle.
        EXPECT_TRUE(
            WaitFor(PreferenceStore::Current(), [] { return !PreferenceStore::Current().Writing(); }));
        EXPECT_EQ(PreferenceStore(dir.path() / PreferenceStore::kFileName).GetString("frame"), "2");
        // Nothing here saves this value; leaving the block destroys the application, which must do
        // it.
        PreferenceStore::Current().SetString("at exit", "yes");
    }
    EXPECT_EQ(PreferenceStore(dir.path() / PreferenceStore::kFileName).GetString("at exit"), "yes")
        << "shutting the application down saves";
    engine::Paths::SetDataDirOverride(previous);
    PreferenceStore::CloseCurrent();
}

TEST(PreferenceStoreTest, CurrentFollowsTheDataFolder) {
    test::TempDir a;
    test::TempDir b;
    const fs::path previous = engine::Paths::DataDir();
    engine::Paths::SetDataDirOverride(a.path());
    PreferenceStore::Current().SetString("where", "a");
    engine::Paths::SetDataDirOverride(b.path());
    // The current store now belongs to folder b, so a key set under folder a must not show up.
    EXPECT_FALSE(PreferenceStore::Current().HasKey("where"));
    EXPECT_EQ(PreferenceStore(a.path() / PreferenceStore::kFileName).GetString("where"), "a")
        << "the old store was saved when the folder changed";
    PreferenceStore::Current().SetString("where", "b");
    PreferenceStore::CloseCurrent();
    // Current() would open a store again, so the closed state has to be checked through
    // CurrentIfOpen.
    EXPECT_EQ(PreferenceStore::CurrentIfOpen(), nullptr);
    EXPECT_EQ(PreferenceStore(b.path() / PreferenceStore::kFileName).GetString("where"), "b");
    engine::Paths::SetDataDirOverride(previous);
}

TEST(PreferenceStoreTest, ReloadReadsTheFileAgainAfterTheLastWrite) {
    test::TempDir dir;
    const fs::path previous = engine::Paths::DataDir();
    engine::Paths::SetDataDirOverride(dir.path());
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    PreferenceStore::Current().SetString("mine", "1");
    PreferenceStore::Current().Save();
    // Save may still have its write under way. Reloading has to wait for it, or the older file
    // would be read and "mine" lost.
    PreferenceStore::ReloadCurrent();
    EXPECT_EQ(PreferenceStore::Current().GetString("mine"), "1") << "the handed change was written first";
    // Replaces the file behind the store's back. The reload takes the disk's content as a whole
    // and doesn't merge it, so "mine" disappears.
    WriteFile(file, engine::PreferenceFile::Encode({{"theirs", "2"}}));
    PreferenceStore::ReloadCurrent();
    EXPECT_FALSE(PreferenceStore::Current().HasKey("mine"));
    EXPECT_EQ(PreferenceStore::Current().GetString("theirs"), "2");
    PreferenceStore::CloseCurrent();
    engine::Paths::SetDataDirOverride(previous);
}

TEST(SystemLanguageTest, ReadsTheLocaleOfTheEnvironment) {
    const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copies, because the pointers from getenv may go stale once the environment changes.
    // Afterwards the saved pointers serve only to tell an unset variable from an empty one.
    std::string keep[3];
    for (int i = 0; i < 3; ++i) {
        keep[i] = saved[i] ? saved[i] : "";
    }
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // The language is the part before the country, encoding or modifier, in lower case, so
    // "ko_KR.UTF-8" gives "ko" and "EN" gives "en". The "C" and "POSIX" locales name no language
    // and count as English.
    const std::pair<const char*, const char*> cases[] = {{"ko_KR.UTF-8", "ko"}, {"ja_JP", "ja"},
                                                         {"de_DE@euro", "de"},  {"C", "en"},
                                                         {"POSIX", "en"},       {"EN", "en"}};
    for (auto [lang, code] : cases) {
        ::setenv("LANG", lang, 1);
        EXPECT_EQ(engine::SystemLanguage::Code(), code) << lang;
    }
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguage::Code(), "ja") << "LC_MESSAGES comes before LANG";
    // The environment still says "ja" here, so the override has to win over it.
    engine::SystemLanguage::SetOverride("ko");
    EXPECT_EQ(engine::SystemLanguage::Code(), "ko");
    engine::SystemLanguage::SetOverride(std::nullopt);
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        // A variable that was unset is removed again, not left behind as an empty string.
        saved[i] ? ::setenv(names[i], keep[i].c_str(), 1) : ::unsetenv(names[i]);
    }
}

}  // namespace
