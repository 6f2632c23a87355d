// Whole runs of the program (the launcher's own Run) whose saves cannot be written, and two
// copies of the game on one data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolderLock.h"
#include "game/app/Launcher.h"
#include "game/data/saved/SavedDataFixture.h"

using test::SavedDataTest;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::string bytes;
    std::string error;
    engine::ReadWholeFile(file, bytes, error);
    return bytes;
}

game::LaunchOptions Headless(const std::filesystem::path& dataDir, std::int64_t frames) {
    std::vector<std::string> args = {
        "--headless", "--frames", std::to_string(frames), "--data-dir", dataDir.string(), "--seed", "7"};
    auto parsed = game::ParseCommandLine(args);
    EXPECT_TRUE(parsed.options);
    return parsed.options.value_or(game::LaunchOptions{});
}

// Runs the program in this process; its exit status, and what it wrote on stderr.
int RunHere(const game::LaunchOptions& options, std::string& err) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = game::Run(options);
    err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    return code;
}

TEST_F(SavedDataTest, ADataFolderThatIsAFileIsReportedAtExitWithStatusOne) {
    const std::filesystem::path file = dir_.path() / "a file";
    std::ofstream(file) << "keep me";
    std::string err;
    EXPECT_EQ(RunHere(Headless(file, 120), err), 1);
    EXPECT_NE(err.find("the progress of this run could not be saved"), std::string::npos) << err;
    EXPECT_NE(err.find("Not a directory"), std::string::npos) << err;
    EXPECT_EQ(ReadAll(file), "keep me");
}

// A disk that fills up: the child may write files of a few hundred bytes only (the store takes
// more than a kilobyte), as a full disk allows nothing more. The store of an earlier run stays
// whole, the run ends with status 1 and says why.
TEST_F(SavedDataTest, AFullDiskKeepsTheOldStoreAndTheRunExitsOne) {
    std::string err;
    ASSERT_EQ(RunHere(Headless(dir_.path(), 120), err), 0) << err;
    const std::string before = ReadAll(StoreFile());
    ASSERT_GT(before.size(), 512u);
    engine::PreferenceStore::CloseCurrent();

    const std::filesystem::path errFile = dir_.path() / "stderr.txt";
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        struct rlimit limit {
            512, 512
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        game::GlobalData::ResetForNewRun();
        auto parsed =
            game::ParseCommandLine({"--headless", "--frames", "900", "--data-dir", dir_.path().string(),
                                    "--mode", "survival", "--autoplay", "--seed", "7"});
        ::_exit(parsed.options ? game::Run(*parsed.options) : 9);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string childErr = ReadAll(errFile);
    EXPECT_NE(childErr.find("the progress of this run could not be saved"), std::string::npos) << childErr;
    EXPECT_NE(childErr.find("File too large"), std::string::npos) << childErr;
    EXPECT_EQ(ReadAll(StoreFile()), before) << "the old store is untouched";
}

TEST_F(SavedDataTest, ASecondCopyOnTheSameFolderSaysSoAndExitsTwo) {
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The first copy: holds the folder until told to let go.
        engine::DataFolderLock::Outcome held = engine::DataFolderLock::Take(dir_.path());
        char c = held.lock ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    std::string err;
    EXPECT_EQ(RunHere(Headless(dir_.path(), 30), err), 2);
    EXPECT_NE(err.find("is in use: another copy of the game (process " + std::to_string(pid) + ")"),
              std::string::npos)
        << err;
    EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "the second copy wrote nothing";
    (void)!::write(done[1], &c, 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) {
        ::close(fd);
    }
    EXPECT_EQ(RunHere(Headless(dir_.path(), 30), err), 0) << "the folder is free once the first copy ends";
}

}  // namespace
