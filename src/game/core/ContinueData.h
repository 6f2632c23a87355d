#pragma once
// The continue record: what a continued play restores, and how many continues were used.

#include <cstdint>

#include "game/core/GlobalDefines.h"

namespace game {

class ContinueData {
  public:
    struct Play {
        std::int32_t gold = 0;
        std::int32_t score = 0;
        GlobalDefines::PLAY_MODE mode = GlobalDefines::PLAY_MODE::NORMAL;
        std::int32_t goal = 0;
        std::int32_t bossID = 0;
        std::int32_t bossLeftHp = 0;
        // The stage level of the play; the continue resumes that stage, whatever the saved
        // level says (a play started at a chosen level is not at the saved one).
        std::int32_t level = 0;
    };

    ContinueData() { Reset(); }

    void Reset() {
        _reviveCount = 0;
        _play = Play{};
    }
    // The current play is a continued one.
    bool IsContinuePlay() const { return _reviveCount > 0; }
    // A continue is still available.
    bool IsRevivable() const { return _reviveCount <= 0; }
    Play GetPlayData() const { return _play; }
    std::int32_t Continue(const Play& play) {
        _play = play;
        _reviveCount += 1;
        return _reviveCount;
    }

    std::int32_t _reviveCount = 0;
    Play _play;
};

}  // namespace game
