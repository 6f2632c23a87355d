#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "game/data/saved/SavedDataFixture.h"
#include "game/data/saved/UserDataManager.h"

using namespace game;
using test::SavedDataTest;

namespace {

// Earns 25 gold in frame 3; in frame 4 earns 1000 more and, when asked, is killed in the middle
// of that frame.
class GoldEarner : public engine::Component {
  public:
    void Update() override {
        ++frame_;
        if (frame_ == 3) {
            UserDataManager::IncreaseGold(25);
        }
        if (frame_ == 4) {
            UserDataManager::IncreaseGold(1000);
            if (killInFrame4) {
                ::raise(SIGKILL);
            }
        }
    }
    bool killInFrame4 = false;

  private:
    int frame_ = 0;
};

// Runs the game in a child process that is killed with SIGKILL: right after the end of frame 3
// (the frame that changed the gold), or in the middle of frame 4.
void RunAndKillChild(bool killInFrame4) {
    engine::PreferenceStore::CloseCurrent();
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        GlobalData::ResetForNewRun();
        engine::Application app;
        app.AddModule<engine::PreferenceStoreModule>();
        GlobalData::LoadAllData();
        auto* earner = engine::GameObject::Create("earner")->AddComponent<GoldEarner>();
        earner->killInFrame4 = killInFrame4;
        for (int frame = 1; frame <= 3; ++frame) {
            app.Step();
        }
        if (!killInFrame4) {
            ::raise(SIGKILL);
        }
        app.Step();
        ::_exit(3);  // not reached: frame 4 kills the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST_F(SavedDataTest, KilledRightAfterTheFrameThatChangedTheGoldKeepsIt) {
    RunAndKillChild(false);
    auto user = nlohmann::json::parse(OnDisk("User"));
    EXPECT_EQ(user["gold"], 25);
}

TEST_F(SavedDataTest, KilledDuringAFrameLosesOnlyThatFrame) {
    RunAndKillChild(true);
    ASSERT_TRUE(engine::PreferenceStore(StoreFile()).movedAside().empty()) << "the store file is whole";
    auto user = nlohmann::json::parse(OnDisk("User"));
    EXPECT_EQ(user["gold"], 25);
    GlobalData::LoadAllData();
    EXPECT_EQ(UserDataManager::GetData().gold, 25);
}

}  // namespace
