#pragma once
// What enemies read of the player manager many times a frame: whether the player is thrown and
// which character plays. A scene without a player manager is searched at most once a frame.

namespace game {

struct PlayerFacts {
    // The player manager's IsFlying (false without a player manager).
    static bool IsFlying();
    // The player manager's PlayerID (0 without a player manager).
    static int PlayerID();
};

}  // namespace game
