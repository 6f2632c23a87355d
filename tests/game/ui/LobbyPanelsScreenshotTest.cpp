// The lobby in an offscreen window, tapped through as a new player would: the daily reward
// opens by itself, then the mode select, a mode's confirmation, the character select and a
// purchase box are opened with taps on their buttons and pictured. With HORDE_SHOT_DIR set the
// pictures are also written there as PNGs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/WindowedBackend.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PreferenceStoreModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIModule.h"
#include "game/app/GameSetup.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/SavedData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/lobby/UIChaSelect.h"
#include "game/ui/lobby/UIDailyRewardSelect.h"
#include "game/ui/lobby/UIModeSelect.h"
#include "game/ui/play/StartMenu.h"
#include "game/ui/play/UIPlayManager.h"
#include "support/TempDir.h"

namespace {

using game::UIPlayManager;

class LobbyWindow {
  public:
    LobbyWindow() {
        engine::PreferenceStore::CloseCurrent();
        engine::Paths::SetDataDirOverride(dir_.path());
        game::GlobalData::ResetForNewRun();
        game::saved::ResetForNewRun();
        engine::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.sizeGiven = true;
        options.vsync = false;
        std::string error;
        auto window = engine::WindowedBackend::Create(options, &error);
        if (!window) {
            ADD_FAILURE() << "no window: " << error;
            return;
        }
        engine::WindowedBackend& w = *window;
        app_ = std::make_unique<engine::Application>(std::move(window));
        renderer_ = &app_->AddModule<engine::Renderer>(w);
        renderer_->SetKeepLastFrame(true);
        input_ = &app_->AddModule<engine::InputModule>();
        app_->AddModule<engine::ui::UIModule>();
        engine::PhysicsWorld::AddTo(*app_);
        app_->AddModule<engine::AudioModule>(engine::AudioOutput::Silent);
        app_->AddModule<engine::PreferenceStoreModule>();
        game::GlobalData::LoadAllData();
        game::SetUpGame();
        app_->LoadFirstScene("Initialize");
    }
    ~LobbyWindow() {
        app_.reset();
        engine::PreferenceStore::CloseCurrent();
        engine::Paths::ClearDataDirOverride();
        game::GlobalData::ResetForNewRun();
        game::saved::ResetForNewRun();
    }

    bool ok() const { return app_ != nullptr; }
    engine::ScriptedInput& script() { return input_->script(); }

    // A window runs on the wall clock: `seconds` of it, at least 30 frames.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::unscaledTime() + seconds;
        for (int i = 0; i < 30 || engine::Time::unscaledTime() < end; ++i) {
            if (done() && script().idle()) {
                return true;
            }
            app_->Step();
            // About 120 frames a second: enough for the taps, and it leaves the machine to the
            // other tests running beside it.
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
        return done();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            app_->Step();
        }
    }
    // Taps an active UI object by name and lets the frames of the tap run.
    void Tap(const std::string& name) {
        script().TapObject(name, 2);
        RunUntil([] { return true; }, 1.0);
    }

    // The last frame, written to HORDE_SHOT_DIR/<name>.png when that is set.
    engine::PixelImage Picture(const std::string& name) {
        RunUntil([] { return false; }, 1.2);  // the gold count and the layout settle
        engine::PixelImage image;
        EXPECT_TRUE(renderer_->ReadLastFrame(image)) << name;
        if (const char* dir = std::getenv("HORDE_SHOT_DIR")) {
            EXPECT_TRUE(engine::WritePng(std::string(dir) + "/" + name + ".png", image));
        }
        return image;
    }

  private:
    test::TempDir dir_;
    std::unique_ptr<engine::Application> app_;
    engine::Renderer* renderer_ = nullptr;
    engine::InputModule* input_ = nullptr;
};

// The share of pixels in the band [y0, y1) of the height that are close to `rgb`.
double Share(const engine::PixelImage& image, float y0, float y1, int r, int g, int b) {
    int hits = 0;
    int all = 0;
    for (int y = static_cast<int>(image.height * y0); y < static_cast<int>(image.height * y1); ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            hits += std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40 ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(hits) / all : 0.0;
}

bool InLobby() {
    game::PlayManager* pm = game::PlayManager::Instance();
    return pm && pm->HasCurrentState() && pm->CurrentState() == game::PlayManager::STATE::READY;
}

TEST(LobbyPanelsScreenshot, EveryLobbyButtonOpensItsPanelAndEveryPanelClosesBackToTheLobby) {
    LobbyWindow game;
    ASSERT_TRUE(game.ok());
    ASSERT_TRUE(game.RunUntil(InLobby, 12.0));
    UIPlayManager* ui = UIPlayManager::Instance();
    ASSERT_TRUE(ui->dailyrewardselect && ui->modeselect && ui->chaSelect) << "the three panels load";
    auto startMenuBack = [&] {
        return ui->startMenu->IsShown() && ui->startMenu->missionBtnHome->IsInteractable();
    };

    // A new player: the daily reward is open with day 1 to claim.
    ASSERT_TRUE(game.RunUntil([&] { return ui->dailyrewardselect->IsShown(); }, 3.0));
    engine::PixelImage daily = game.Picture("daily-reward");
    EXPECT_GT(Share(daily, 0.04f, 0.12f, 242, 140, 41), 0.5) << "the orange title bar";
    EXPECT_GT(Share(daily, 0.2f, 0.3f, 92, 189, 97), 0.05) << "day 1's green claim button";
    game.Tap("ClaimBtn");
    EXPECT_EQ(game::UserDataManager::GetData().gold, 100);
    EXPECT_TRUE(game::UserDataManager::GetDailyCheck(1));
    game.Picture("daily-reward-claimed");
    game.Tap("CloseBtn");
    ASSERT_TRUE(game.RunUntil(startMenuBack, 2.0)) << "the close button goes back to the lobby";

    game.Tap("ModeBtn");
    ASSERT_TRUE(game.RunUntil([&] { return ui->modeselect->IsShown(); }, 2.0));
    engine::PixelImage modes = game.Picture("mode-select");
    EXPECT_GT(Share(modes, 0.04f, 0.12f, 242, 140, 41), 0.5) << "the orange title bar";
    EXPECT_GT(Share(modes, 0.12f, 0.9f, 51, 61, 71), 0.15) << "the mode cards";
    game.Tap("ModeUnit2");
    ASSERT_TRUE(ui->modeselect->messagebox->IsShown());
    game.Picture("mode-confirm");
    game.Tap("CancelBtn");
    EXPECT_FALSE(ui->modeselect->messagebox->IsShown());
    game.script().PressKey(engine::Key::Escape, 2);
    ASSERT_TRUE(game.RunUntil(startMenuBack, 2.0)) << "the back key goes back to the lobby";
    EXPECT_FALSE(ui->modeselect->IsShown());

    game::UserDataManager::SetGold(2600);
    game.Tap("ChaBtn");
    ASSERT_TRUE(game.RunUntil([&] { return ui->chaSelect->IsShown(); }, 2.0));
    engine::PixelImage characters = game.Picture("character-select");
    EXPECT_GT(Share(characters, 0.15f, 0.4f, 140, 184, 204), 0.05) << "the pictures' sky";
    game.script().Tap(engine::Vector2(
        static_cast<engine::ui::RectTransform&>(ui->chaSelect->chaScroll->units[1]->buyButton->transform())
            .worldCenter()));
    game.RunUntil([] { return true; }, 1.0);
    ASSERT_TRUE(ui->chaSelect->messagebox->IsShown()) << "the buy button opens the purchase box";
    game.Picture("character-buy");
    game.Tap("CancelBtn");
    game.Tap("CloseBtn");
    ASSERT_TRUE(game.RunUntil(startMenuBack, 2.0));
    EXPECT_FALSE(ui->chaSelect->IsShown());
}

}  // namespace
