/*
 * Checks that one holder at a time can have a data folder, and that a refused Take says why. On
 * success the Outcome carries a lock; otherwise inUse separates a folder already held from one
 * that couldn't be made, and problem holds the text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/platform/DataFolderLock.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::DataFolderLock;

namespace {

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempDir dir;
    const fs::path folder = dir.path() / "new" / "data";
    DataFolderLock::Outcome first = DataFolderLock::Take(folder);
    ASSERT_TRUE(first.lock) << first.problem;
    EXPECT_TRUE(fs::is_directory(folder)) << "the folder is made when it is missing";

    // A second open of the lock file is refused as another process would be.
    DataFolderLock::Outcome second = DataFolderLock::Take(folder);
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.inUse);
    // Both takes run in this process, so the holder named is its own id.
    EXPECT_NE(second.problem.find("process " + std::to_string(::getpid())), std::string::npos)
        << second.problem;

    // Destroying the lock object releases the folder, which lets the third take succeed.
    first.lock.reset();
    DataFolderLock::Outcome third = DataFolderLock::Take(folder);
    EXPECT_TRUE(third.lock) << third.problem;
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsNotInUse) {
    test::TempDir dir;
    // A plain file in the parent's place makes creating the folder fail.
    std::ofstream(dir.path() / "a file") << "not a folder";
    DataFolderLock::Outcome outcome = DataFolderLock::Take(dir.path() / "a file" / "data");
    EXPECT_FALSE(outcome.lock);
    EXPECT_FALSE(outcome.inUse);
    EXPECT_NE(outcome.problem.find("can't create the folder"), std::string::npos) << outcome.problem;
}

}  // namespace
