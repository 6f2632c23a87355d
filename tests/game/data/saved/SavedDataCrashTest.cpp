#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/data/saved/UserDataManager.h"

using namespace game;
using test::SavedDataTest;

namespace {

// Until the writer thread has written everything handed to it (a frame's write takes a few
// milliseconds, well inside the next frame of a 60 Hz run).
void WaitForTheWriter() {
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    for (int i = 0; i < 5000 && store.Writing(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

enum class Kill { AfterFrame3IsWritten, DuringFrame4, WhileWritingEveryFrame };

// Earns 25 gold in frame 3; in frame 4 earns 1000 more and, when asked, is killed in the middle
// of that frame once frame 3's changes are on the disk. Or earns 1 gold in every frame.
class GoldEarner : public engine::Component {
  public:
    void Update() override {
        ++frame_;
        if (kill == Kill::WhileWritingEveryFrame) {
            UserDataManager::IncreaseGold(1);
            return;
        }
        if (frame_ == 3) {
            UserDataManager::IncreaseGold(25);
        }
        if (frame_ == 4) {
            UserDataManager::IncreaseGold(1000);
            if (kill == Kill::DuringFrame4) {
                WaitForTheWriter();
                ::raise(SIGKILL);
            }
        }
    }
    Kill kill = Kill::AfterFrame3IsWritten;

  private:
    int frame_ = 0;
};

constexpr int kFramesWritingEveryFrame = 300;

// Runs the game in a child process that is killed with SIGKILL.
void RunAndKillChild(Kill kill) {
    engine::PreferenceStore::CloseCurrent();
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        GlobalData::ResetForNewRun();
        engine::Application app;
        app.AddModule<engine::PreferenceStoreModule>();
        GlobalData::LoadAllData();
        auto* earner = engine::GameObject::Create("earner")->AddComponent<GoldEarner>();
        earner->kill = kill;
        if (kill == Kill::WhileWritingEveryFrame) {
            // Frames a little shorter than a write, so that the kill lands while one is in flight.
            for (int frame = 1; frame <= kFramesWritingEveryFrame; ++frame) {
                app.Step();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            ::raise(SIGKILL);
        }
        for (int frame = 1; frame <= 3; ++frame) {
            app.Step();
        }
        if (kill == Kill::AfterFrame3IsWritten) {
            WaitForTheWriter();
            ::raise(SIGKILL);
        }
        app.Step();
        ::_exit(3);  // not reached: frame 4 kills the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST_F(SavedDataTest, KilledOnceTheFrameThatChangedTheGoldIsWrittenKeepsIt) {
    RunAndKillChild(Kill::AfterFrame3IsWritten);
    auto user = nlohmann::json::parse(OnDisk("User"));
    EXPECT_EQ(user["gold"], 25);
}

TEST_F(SavedDataTest, KilledDuringAFrameLosesOnlyThatFrame) {
    RunAndKillChild(Kill::DuringFrame4);
    ASSERT_TRUE(engine::PreferenceStore(StoreFile()).movedAside().empty()) << "the store file is whole";
    auto user = nlohmann::json::parse(OnDisk("User"));
    EXPECT_EQ(user["gold"], 25);
    GlobalData::LoadAllData();
    EXPECT_EQ(UserDataManager::GetData().gold, 25);
}

// The writer is busy on every frame: the kill finds a write half done or just handed over, and
// the file still holds one whole, recent state.
TEST_F(SavedDataTest, KilledWhileTheWriterIsBusyLeavesAWholeRecentStore) {
    RunAndKillChild(Kill::WhileWritingEveryFrame);
    ASSERT_TRUE(engine::PreferenceStore(StoreFile()).movedAside().empty()) << "the store file is whole";
    const int gold = nlohmann::json::parse(OnDisk("User"))["gold"];
    EXPECT_GE(gold, 1);
    EXPECT_LE(gold, kFramesWritingEveryFrame);
    GlobalData::LoadAllData();
    EXPECT_EQ(UserDataManager::GetData().gold, gold);
}

}  // namespace
