#pragma once
// How the built-in driver steers a play: away from zombies, bosses, their lights and shots close
// by, toward the exit, a human or the nearest pick-up, with a slow wander when nothing calls. It
// steers through the same input a person uses: a finger on the joystick in the one-handed mode, a
// finger on a screen half in the two-handed mode; it presses the fever button when it can.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace game {

class Player;
class PlayManager;

class AutoSteering {
  public:
    // The wander follows the run's seed.
    AutoSteering();

    // One frame of a play (after the late update).
    void Drive(PlayManager& pm);
    // The play is over or paused: lets go of the screen.
    void LetGo();
    // On: the driver heads for the nearest zombie instead of away from the horde (to be caught
    // on purpose, so that a continue is offered).
    void SeekHurts(bool on) { seekHurts_ = on; }

    // Where the driver wants to go from `from`, heading along `forward`, given the things around it
    // (flat, unit length).
    struct Around {
        std::vector<engine::Vector3> threats;
        std::vector<engine::Vector3> goals;  // in order of preference
        // Things pulling toward the car (bombs in a magnet's reach): fled from, seen or not,
        // before anything else.
        std::vector<engine::Vector3> dangers;
    };
    static engine::Vector3 Desired(const engine::Vector3& from, const engine::Vector3& forward,
                                   const engine::Vector3& wander, const Around& around);
    // The stick's direction for a wanted heading: the turn from `forward` doubled (at most 170°).
    static engine::Vector3 Sharpened(const engine::Vector3& forward, const engine::Vector3& desired);

  private:
    void Look(const engine::Vector3& from, bool fever);
    void AddNearest(engine::Scene& scene, const engine::Vector3& from, const char* tag);
    // The bombs on the field, and what a magnet would do with them.
    void LookAtBombs(engine::Scene& scene, const engine::Vector3& from);
    bool BombNear(const engine::Vector3& at, float radius) const;
    void SteerOneHanded(const engine::Vector3& desired);
    void SteerTwoHanded(const Player& player, const engine::Vector3& desired);
    void PressFever();
    engine::Vector3 Wander();

    Around around_;
    std::vector<engine::GameObject*> found_;
    std::vector<engine::Vector3> bombs_;
    float magnetReach_ = 0.f;  // a magnet picked up here pulls a bomb this close
    std::int64_t frame_ = 0;
    bool fingerDown_ = false;
    std::mt19937 rng_;
    float wanderYaw_ = 0.f;
    int wanderFrames_ = 0;
    bool seekHurts_ = false;
    engine::Vector3 forward_{0.f, 0.f, 1.f};
};

}  // namespace game
