/*
 * Counts a timed buff down and clears it when the time runs out.
 */
#include "game/actors/Buff.h"

namespace game {

bool Buff::Update(float delta) {
    if (time > 0.f) {
        time -= delta;
        if (time <= 0.f) {
            FinishBuff();
            return false;
        }
    }
    return true;
}

}  // namespace game
