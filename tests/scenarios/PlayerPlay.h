#pragma once
// The real game, headless, in a main-mode play with a chosen character and touch mode: the
// vehicle drives and the test brings tagged bodies into contact with it in the physics world.
// Every other actor that could touch the player (zombies, bosses) is kept out of the arena.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerManager.h"
#include "game/core/GlobalData.h"
#include "game/data/saved/UserDataManager.h"
#include "game/play/PlayManager.h"
#include "game/ui/play/TutorialMessage.h"
#include "game/ui/play/UIPlayManager.h"
#include "scenarios/GameHarness.h"

namespace test {

class PlayerPlay : public ::testing::Test {
  protected:
    using GD = game::GlobalDefines;
    using State = game::Player::STATE;

    GameHarness game;

    // From start-up to a main-mode play in which the vehicle drives.
    void Start(GD::TOUCH_MODE touch = GD::TOUCH_MODE::ONE, GD::CHARACTER character = GD::CHARACTER::HUN) {
        ASSERT_TRUE(game.RunUntil([] { return InPlayState(game::PlayManager::STATE::READY); }, 10.0));
        game::PlayManager* pm = game::PlayManager::Instance();
        pm->SetTouchMode(touch);
        if (character != GD::CHARACTER::HUN) {
            // As the character screen does when it closes.
            game::UserDataManager::SetCurrPlayer(static_cast<int>(character));
            game::PlayerManager::InstanceOrNull()->CharacterReload();
            pm->SelectPlayer();
        }
        game::GlobalData::playMode = GD::PLAY_MODE::MAIN;
        game::UIPlayManager::Instance()->OnClickStartBtn();
        game::UIPlayManager* ui = game::UIPlayManager::Instance();
        ASSERT_TRUE(game.RunUntil([&] { return ui->tutorialMsg && ui->tutorialMsg->IsShown(); }, 3.0));
        ui->tutorialMsg->closeBtn->Press();
        ASSERT_TRUE(Run([&] { return game::GlobalData::isNowReadyToPlay && Is(State::MOVE); }, 5.0));
    }

    static bool InPlayState(game::PlayManager::STATE s) {
        game::PlayManager* pm = game::PlayManager::Instance();
        return pm && pm->HasCurrentState() && pm->CurrentState() == s;
    }

    game::Player* player() const { return game::PlayManager::Instance()->player.get(); }
    bool Is(State s) const { return player() && player()->CurrentState() == s; }
    int hp() const { return player()->GetPlayerHp(); }
    float heading() const { return player()->transform().eulerAngles().y; }
    engine::ScriptedInput& script() { return engine::InputModule::Current()->script(); }

    // A still body with the tag, off the vehicle's path until Bump brings it in.
    engine::GameObject* Body(const std::string& tag, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create("Test" + tag);
        go->SetTag(tag);
        go->transform().SetPosition(Away());
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({1.f, 2.f, 1.f});
        box->SetCenter({0.f, 1.f, 0.f});
        box->SetTrigger(trigger);
        mine_.emplace_back(go);
        return go;
    }

    // Puts the body into the vehicle for one frame (the contact starts on its fixed step), then
    // takes it away again.
    void Bump(engine::GameObject* body) {
        body->transform().SetPosition(player()->transform().position() +
                                      player()->transform().forward() * 1.5f);
        Step(2);  // at least one fixed step
        body->transform().SetPosition(Away());
        Step(2);  // and one for the contact's end
    }

    // Three touches of `zombie`, each once the last one's invincibility is over: the last hurt
    // leaves the vehicle at 0 hit points.
    void HurtThreeTimes(engine::GameObject* zombie) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Run([] { return !game::PlayManager::Instance()->IsInvincibilityMode(); }, 3.0));
            Bump(zombie);
        }
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.app().Step();
            KeepArenaEmpty();
        }
    }
    template <class F>
    bool Run(F done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            Step(1);
        }
        return done();
    }
    void RunSeconds(double seconds) {
        Run([] { return false; }, seconds);
    }

  private:
    engine::Vector3 Away() const {
        engine::Vector3 p = player() ? player()->transform().position() : engine::Vector3(0.f);
        return p + engine::Vector3(0.f, 0.f, -60.f);
    }
    void KeepArenaEmpty() {
        for (const char* tag : {"ENEMY", "ENEMY_DASH", "ENEMYBOSS", "Projectile"}) {
            for (engine::GameObject* go : engine::FindGameObjectsWithTag(tag)) {
                bool ours = false;
                for (const auto& m : mine_) {
                    ours = ours || m.get() == go;
                }
                if (!ours) {
                    go->SetActive(false);
                }
            }
        }
    }
    std::vector<engine::Ref<engine::GameObject>> mine_;
};

}  // namespace test
