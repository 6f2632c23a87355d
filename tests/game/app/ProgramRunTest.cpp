// The program itself, started as a player starts it, meeting files that are not what it expects,
// refused replays and the signals that end a run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceFile.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kProgram = HORDE_RUNNER_PROGRAM;
const fs::path kReplays = fs::path(HORDE_SOURCE_ASSETS_DIR) / ".." / "tests" / "replays";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The store the run left on the disk reads as a whole store with the user's document.
bool StoreIsWhole(const fs::path& dataDir) {
    std::string bytes;
    std::string error;
    if (!engine::ReadWholeFile(dataDir / "preferences.store", bytes, error)) {
        return false;
    }
    auto entries = engine::PreferenceFile::Decode(bytes, error);
    return entries && entries->contains("User");
}

int CountReplayFolders(const fs::path& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        n += entry.path().filename().string().rfind("horde-replay-", 0) == 0;
    }
    return n;
}

enum class Kind { Fifo, Symlink, Folder, Device };
const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Fifo:
            return "FIFO";
        case Kind::Symlink:
            return "symlink";
        case Kind::Folder:
            return "folder";
        case Kind::Device:
            return "device";
    }
    return "";
}

// Puts a special file at `path`; a link points at `target`. False when this machine does not let
// the test make one (a device node needs the right to make it).
bool MakeSpecial(Kind kind, const fs::path& path, const fs::path& target) {
    switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case Kind::Symlink:
            fs::create_symlink(target, path);
            return true;
        case Kind::Folder:
            return fs::create_directory(path);
        case Kind::Device:
            return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;  // as /dev/zero
    }
    return false;
}

struct SpecialFile {
    const char* place;  // a file of the data folder, or --input / --replay
    Kind kind;
    int exitCode;
    const char* says;  // in the run's output ("" for nothing in particular)
};

// Every file the game opens is opened only when it is a regular file, without waiting on a FIFO
// or a device, and never through a link where it writes; what is found instead is said.
TEST(ProgramRun, SpecialFilesWhereTheGameReadsAndWritesAreNamedAndNeverHangIt) {
    const SpecialFile cases[] = {
        {"preferences.store", Kind::Fifo, 0, "(it is not a regular file); moved it to"},
        {"preferences.store", Kind::Symlink, 0, "(the file is not a preference file); moved it to"},
        {"preferences.store", Kind::Folder, 0, "(it is not a regular file); moved it to"},
        {"preferences.store", Kind::Device, 0, "(it is not a regular file); moved it to"},
        // A temporary file found at the start (a crash's, or planted) is removed, never written through.
        {"preferences.store.tmp", Kind::Fifo, 0, ""},
        {"preferences.store.tmp", Kind::Symlink, 0, ""},
        {"preferences.store.tmp", Kind::Folder, 1, "preferences.store.tmp is a folder, not a regular file"},
        {"preferences.store.tmp", Kind::Device, 0, ""},
        {"games-service.json", Kind::Fifo, 0, "is a FIFO, not a regular file); kept as"},
        {"games-service.json", Kind::Symlink, 0, "(it does not start like the service's document); kept as"},
        {"games-service.json", Kind::Folder, 0, "is a folder, not a regular file); kept as"},
        {"games-service.json", Kind::Device, 0, "is a device, not a regular file); kept as"},
        {"analytics.jsonl", Kind::Fifo, 0,
         "analytics.jsonl is a FIFO, not a regular file; the events are not kept"},
        {"analytics.jsonl", Kind::Symlink, 0, "analytics.jsonl is a symbolic link, not a regular file"},
        {"analytics.jsonl", Kind::Folder, 0, "analytics.jsonl is a folder, not a regular file"},
        {"analytics.jsonl", Kind::Device, 0, "analytics.jsonl is a device, not a regular file"},
        {"preferences.lock", Kind::Fifo, 0, "is a FIFO, not a regular file); going on without the lock"},
        {"preferences.lock", Kind::Symlink, 0, "is a symbolic link, not a regular file); going on without"},
        {"preferences.lock", Kind::Folder, 0, "is a folder, not a regular file); going on without the lock"},
        {"preferences.lock", Kind::Device, 0, "is a device, not a regular file); going on without the lock"},
        {"--input", Kind::Fifo, 2, "is a FIFO, not a regular file"},
        {"--input", Kind::Symlink, 0, ""},
        {"--input", Kind::Folder, 2, "is a folder, not a regular file"},
        {"--input", Kind::Device, 2, "is a device, not a regular file"},
        {"--replay", Kind::Fifo, 2, "is a FIFO, not a regular file"},
        {"--replay", Kind::Symlink, 0, ""},
        {"--replay", Kind::Folder, 2, "is a folder, not a regular file"},
        {"--replay", Kind::Device, 2, "is a device, not a regular file"},
    };
    for (const SpecialFile& c : cases) {
        const std::string place = c.place;
        SCOPED_TRACE(place + " as a " + Name(c.kind));
        test::TempDir dir;
        const fs::path data = dir.path() / "data";
        const fs::path temp = dir.path() / "tmp";
        fs::create_directories(data);
        fs::create_directories(temp);
        // What a link points at: a file outside the data folder that must stay as it is.
        const fs::path outside = dir.path() / "outside";
        std::string outsideText = "not the game's\n";
        if (place == "--input") {
            outsideText = "horde-runner-recording 1\nbegin\nwait 2\n";
        } else if (place == "--replay") {
            outsideText = ReadAll(kReplays / "survival.rec");
        }
        std::ofstream(outside, std::ios::binary) << outsideText;

        const bool onCommandLine = place.rfind("--", 0) == 0;
        const fs::path path = onCommandLine ? dir.path() / "given" : data / place;
        if (!MakeSpecial(c.kind, path, outside)) {
            GTEST_LOG_(INFO) << "this machine can't make a " << Name(c.kind) << "; row left out";
            continue;
        }
        std::vector<std::string> args{"--headless"};
        if (place == "--replay") {
            args.insert(args.end(), {"--replay", path.string()});
        } else {
            args.insert(args.end(), {"--frames", "30", "--data-dir", data.string()});
            if (place == "--input") {
                args.insert(args.end(), {"--input", path.string()});
            }
        }
        const test::ProgramRun run =
            test::RunProgram(kProgram, args, dir.path() / "output", {"TMPDIR=" + temp.string()}, 60s);
        ASSERT_FALSE(run.hung) << run.output;
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(ReadAll(outside), outsideText) << "the file a link points at is never written";
        EXPECT_EQ(CountReplayFolders(temp), 0) << "a replay leaves no data folder behind";
        if (!onCommandLine && c.exitCode == 0) {
            EXPECT_TRUE(StoreIsWhole(data)) << "the run saved its progress as usual";
        }
    }
}

// A replay refused after its data folder was made leaves nothing of it behind.
TEST(ProgramRun, ARefusedReplayLeavesNoTemporaryFolder) {
    test::TempDir dir;
    const fs::path temp = dir.path() / "tmp";
    fs::create_directories(temp);
    std::string recording = ReadAll(kReplays / "survival.rec");
    const std::string beginLine = "\nbegin\n";
    const fs::path badName = dir.path() / "bad-name.rec";
    std::ofstream(badName) << std::string(recording).insert(recording.find(beginLine) + 1,
                                                            "file .hidden x\n");
    struct Refused {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    const Refused cases[] = {
        {{"--headless", "--replay", badName.string()},
         2,
         "names a data file \".hidden\" a replay does not write"},
        {{"--headless", "--screenshot", "x.png", "--replay", (kReplays / "survival.rec").string()},
         2,
         "--screenshot needs a window"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.says);
        const test::ProgramRun run =
            test::RunProgram(kProgram, c.args, dir.path() / "output", {"TMPDIR=" + temp.string()}, 60s);
        ASSERT_FALSE(run.hung);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(CountReplayFolders(temp), 0);
    }
}

// A survival table cut after level 50: the content check names the missing levels, and a launch
// of level 75 is refused (no play with a goal of -1) while the lobby's next play goes on as saved.
TEST(ProgramRun, AMissionTableCutShortIsReportedAndItsMissingLevelsAreNotPlayed) {
    test::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::create_directories(assets / "Tables");
    {
        std::ifstream in(fs::path(HORDE_SOURCE_ASSETS_DIR) / "Tables" / "TableMissionTimeAttack.csv");
        std::ofstream out(assets / "Tables" / "TableMissionTimeAttack.csv");
        std::string line;
        for (int n = 0; n <= 50 && std::getline(in, line); ++n) {  // the header and levels 1 to 50
            out << line << "\n";
        }
    }
    const std::vector<std::string> env{"HORDE_ASSETS=" + assets.string()};
    const test::ProgramRun check = test::RunProgram(kProgram, {"--check-content"}, dir.path() / "check", env);
    EXPECT_EQ(check.exitCode, 1) << check.output;
    EXPECT_NE(check.output.find("TableMissionTimeAttack column level: no rows for levels 51 to 100"),
              std::string::npos)
        << check.output;

    const test::ProgramRun play =
        test::RunProgram(kProgram,
                         {"--headless", "--mode", "survival", "--level", "75", "--autoplay", "--frames",
                          "600", "--trace", "--seed", "3", "--data-dir", (dir.path() / "data").string()},
                         dir.path() / "play", env);
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("play refused SURVIVAL level 75: no mission row"), std::string::npos)
        << play.output;
    EXPECT_EQ(play.output.find("goal -1"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find("stage MAIN level 1 goal "), std::string::npos) << play.output;
}

// SIGINT and SIGTERM end a headless run as a quit: the summary, the last save on the disk, and
// the shell's status for the signal.
TEST(ProgramRun, AHeadlessRunEndsOnSigintOrSigtermWithItsSummaryAndItsSave) {
    const std::pair<int, const char*> cases[] = {{SIGINT, "SIGINT received"}, {SIGTERM, "SIGTERM received"}};
    for (const auto& [signal, says] : cases) {
        SCOPED_TRACE(says);
        test::TempDir dir;
        const fs::path data = dir.path() / "data";
        test::RunningProgram program(
            kProgram, {"--headless", "--autoplay", "--plays", "0", "--data-dir", data.string()},
            dir.path() / "output");
        ASSERT_TRUE(program.started());
        // The store is first written after the handlers are in place.
        for (int i = 0; i < 3000 && !fs::exists(data / "preferences.store"); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        std::this_thread::sleep_for(200ms);
        program.Signal(signal);
        const test::ProgramRun run = program.Wait(60s);
        ASSERT_FALSE(run.hung) << run.output;
        EXPECT_EQ(run.exitCode, 128 + signal) << run.output;
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(" frames, "), std::string::npos) << "the summary: " << run.output;
        EXPECT_TRUE(StoreIsWhole(data));
    }
}

// The render scale is how a replay is drawn, not what it plays: a run recorded in a window and
// replayed at a quarter of the size draws another picture than at full size.
TEST(ProgramRun, AReplayInAWindowIsDrawnAtTheRenderScaleAskedFor) {
    test::TempDir dir;
    const fs::path record = dir.path() / "gallery.rec";
    const test::ProgramRun recorded =
        test::RunProgram(kProgram,
                         {"--scene", "gallery", "--frames", "40", "--window", "360x640", "--seed", "3",
                          "--data-dir", (dir.path() / "data").string(), "--record", record.string()},
                         dir.path() / "record-output");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    std::vector<std::string> pictures;
    for (const char* scale : {"1", "0.25"}) {
        const fs::path shot = dir.path() / (std::string("shot-") + scale + ".png");
        const test::ProgramRun replayed = test::RunProgram(
            kProgram, {"--replay", record.string(), "--render-scale", scale, "--screenshot", shot.string()},
            dir.path() / "replay-output");
        ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
        pictures.push_back(ReadAll(shot));
        ASSERT_FALSE(pictures.back().empty()) << scale;
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

}  // namespace
