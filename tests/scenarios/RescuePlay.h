#pragma once
// The real game, headless, straight into a rescue or main-mode play at a chosen level (or a
// continued one): zombies are kept out and the vehicle cannot be hurt, so a test can bring
// the escape manager's humans and exit into the vehicle through the physics world.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "game/actors/player/Player.h"
#include "game/actors/rescue/EscapeManager.h"
#include "game/actors/rescue/Exit.h"
#include "game/actors/rescue/FindMe.h"
#include "game/actors/rescue/TellEnemiesLocations.h"
#include "game/core/GlobalData.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

namespace test {

class RescuePlay {
  public:
    using GD = game::GlobalDefines;

    // A fresh play of `mode` at `level`; with `continuedGoal` set, a continued play of that
    // level with that many goals already reached.
    RescuePlay(GD::PLAY_MODE mode, int level, int continuedGoal = -1) {
        game = std::make_unique<GameHarness>();
        // As the launcher does for --mode and --level: the saved data first, then the play.
        game::GlobalData::LoadAllData();
        if (continuedGoal < 0) {
            game::GlobalData::playMode = mode;
            game::PlayManager::SetLaunchPlay(mode, level);
        } else {
            game::ContinueData::Play play;
            play.mode = mode;
            play.goal = continuedGoal;
            play.level = level;
            game::GlobalData::continueData.Continue(play);
        }
        EXPECT_TRUE(Run([] { return game::GlobalData::isNowReadyToPlay; }, 12.0));
    }

    static game::PlayManager* pm() { return game::PlayManager::Instance(); }
    static game::EscapeManager* escape() { return game::EscapeManager::InstanceOrNull(); }
    static game::TellEnemiesLocations* pointers() { return game::TellEnemiesLocations::InstanceOrNull(); }
    static game::Player* player() { return pm() ? pm()->player.get() : nullptr; }
    static engine::Vector3 PlayerPos() { return player()->transform().position(); }

    static std::vector<engine::GameObject*> Humans() { return engine::FindGameObjectsWithTag("FINDME"); }
    static game::FindMe* WaitingHuman() {
        for (engine::GameObject* go : Humans()) {
            if (auto* fm = go->GetComponent<game::FindMe>(); fm && !fm->dead) {
                return fm;
            }
        }
        return nullptr;
    }
    static bool InState(game::PlayManager::STATE s) {
        return pm() && pm()->HasCurrentState() && pm()->CurrentState() == s;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game->app().Step();
            KeepArenaSafe();
        }
    }
    template <class F>
    bool Run(F done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }
    void RunSeconds(double seconds) {
        Run([] { return false; }, seconds);
    }

    // Puts the object just ahead of the vehicle until the contact has happened (a fixed step).
    void Bring(engine::GameObject& go) {
        go.transform().SetPosition(PlayerPos() + player()->transform().forward() * 1.5f);
        Step(2);
    }
    // Waits for the next human and brings it into the vehicle; the human, or none.
    game::FindMe* RescueNext(double seconds = 3.0) {
        if (!Run([] { return WaitingHuman() != nullptr; }, seconds)) {
            return nullptr;
        }
        game::FindMe* fm = WaitingHuman();
        Bring(fm->gameObject());
        return fm;
    }

    std::unique_ptr<GameHarness> game;

  private:
    static void KeepArenaSafe() {
        // A stage's tutorial pauses the count-down: close it as a player would.
        if (game::UIPlayManager* ui = game::UIPlayManager::Instance();
            ui && ui->tutorialMsg && ui->tutorialMsg->IsShown()) {
            ui->tutorialMsg->closeBtn->Press();
        }
        for (const char* tag : {"ENEMY", "ENEMY_DASH", "Projectile"}) {
            for (engine::GameObject* go : engine::FindGameObjectsWithTag(tag)) {
                go->SetActive(false);
            }
        }
        if (game::PlayManager* p = pm(); p && game::GlobalData::isNowReadyToPlay) {
            p->_isInvincibilityMode = true;
        }
    }
};

}  // namespace test
