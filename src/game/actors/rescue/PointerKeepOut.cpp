/*
 * Keeps a sorted list of the live HUD pieces that arrows must avoid; components add themselves on
 * Awake and must leave on OnDestroy, because the list holds plain pointers.
 */
#include "game/actors/rescue/PointerKeepOut.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {
namespace {
std::vector<PointerKeepOut*>& Registry() {
    static std::vector<PointerKeepOut*> pieces;
    return pieces;
}
}  // namespace

void PointerKeepOut::Awake() {
    auto& all = Registry();
    // Awake order can differ from creation order, so the place is searched: serial 5 goes between
    // 3 and 8.
    const auto later =
        std::upper_bound(all.begin(), all.end(), this, [](const PointerKeepOut* a, const PointerKeepOut* b) {
            return a->gameObject().creationSerial() < b->gameObject().creationSerial();
        });
    all.insert(later, this);
}

void PointerKeepOut::OnDestroy() {
    std::erase(Registry(), this);
}

const std::vector<PointerKeepOut*>& PointerKeepOut::All() {
    return Registry();
}

}  // namespace game
