#pragma once
// Places and refills the pick-up items and runs the timers of the magnet, the electric shock
// and the cloak. The placement joins with the items; until then the play runs without items
// and the three timers stay off.

#include "engine/core/Component.h"
#include "game/core/Singleton.h"

namespace game {

class DropItemManager : public Singleton<DropItemManager> {
  public:
    // The scene's item manager, or none (no log). Zombies and the player ask on every contact,
    // so the manager announces itself while it is enabled instead of being searched for.
    static DropItemManager* InstanceOrNull() { return instance.get(); }

    bool isMagneticTime = false;
    bool isElectronicTime = false;
    bool isInvisibleTime = false;

    bool IsMagneticTime() const { return isMagneticTime; }
    bool IsElectronicTime() const { return isElectronicTime; }
    bool IsInvisibleTime() const { return isInvisibleTime; }

    // Whether the scene's item manager has the timer on (false without one).
    static bool ElectronicTimeNow() {
        DropItemManager* m = InstanceOrNull();
        return m && m->isElectronicTime;
    }

    void OnEnable() override { instance = this; }
    void OnDisable() override {
        if (instance.get() == this) {
            instance.reset();
        }
    }
};

}  // namespace game
