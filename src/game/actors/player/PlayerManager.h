#pragma once
// Holds the current player's vehicle. The characters, lives and abilities join it with the
// player itself; until then the play runs without a player and these answer none.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class PlayerManager : public Singleton<PlayerManager> {
  public:
    // The current player's object, or none.
    engine::Ref<engine::GameObject> _currPlayer;
    // The selected character id.
    int _playerID = 1;
    // The player has been thrown and is in the air: chasing and charging zombies stand still.
    bool isFlying = false;

    int PlayerID() const { return _playerID; }
    bool IsFlying() const { return isFlying; }
    void PlayerIsFlyingNow(bool state) { isFlying = state; }

    // The current player's transform when a player manager and a player exist (no log).
    static engine::Transform* CurrentPlayerTransform();
    static PlayerManager* InstanceOrNull();

    // What the play manager asks of the player manager. Each does nothing while the scene has
    // no player manager (a play then runs without a player).
    static engine::Routine LoadSelectedCharacter();
    static void SelectCurrentPlayer();
    static void StartPlayerOperation();
    static void TurnPlayerToStart();
    static void StopInvincibilityEffect();
};

}  // namespace game
