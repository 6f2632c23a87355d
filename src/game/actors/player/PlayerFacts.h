#pragma once
// What the rest of the game asks of, and tells, the player manager: the one way to its facts
// (the chosen character, the player, thrown or not, the bomb's blast, the life icons) and to what
// the play manager has it do. Each answer is the quiet one (character 1, none, false, full life)
// and each order does nothing while the scene has no player manager or no player; a scene
// without one is searched for it at most once a frame.

#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

class Player;

struct PlayerFacts {
    // The character the player manager loaded (1 without a player manager).
    static int SelectedPlayerID();
    static Player* CurrentPlayer();
    static engine::Transform* CurrentPlayerTransform();

    // The player is being thrown (by a dash zombie, a bomb); while thrown, zombies let it be.
    static bool IsFlying();
    static void SetFlying(bool flying);
    // A time bomb's blast is under way: it throws the player once.
    static bool ExplodeBomb();
    static void SetExplodeBomb(bool exploding);
    // A blast reaching the player: marks the blast under way and answers true, unless one already
    // is (or the scene has no player manager), so that a blast throws the player once.
    static bool StartBombBlast();

    // The player's hit points turned into the top menu's life icons; the icons shown.
    static constexpr int kFullLife = 3;
    static void SetPlayerLife(int playerhp);
    static int LifeIcons();

    // What the play manager and the lobby have the player manager do.
    static engine::Routine LoadSelectedCharacter();
    static void CharacterReload();
    static void StartPlayerOperation();
    static void TurnPlayerToStart();
    static void StopInvincibilityEffect();
    static void ChangePlayerOutfit(bool fever);
};

}  // namespace game
