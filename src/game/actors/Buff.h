#pragma once
// A timed effect of one kind on one actor (a stun, invincibility, item attraction, a speed
// change). A buff with time left counts down; one given with no time lasts until replaced.

#include <cstdint>
#include <memory>

#include "engine/core/RecycledMemory.h"
#include "game/core/GlobalDefines.h"

namespace game {

class Buff {
  public:
    enum class TYPE : std::int32_t {
        None = 0,
        IncreaseMoveSpeed = 1,
        DecreaseMoveSpeed = 2,
        Stun = 3,
        StunSTATE = 4,
        Invincibility = 5,
        AttractItem = 6
    };

    Buff(GlobalDefines::OBJECT_TYPE sender, TYPE type, float time, float value)
        : sender(sender), type(type), time(time), value(value) {}

    // Buffs come and go at every stun: their nodes are reused instead of allocated anew.
    static std::shared_ptr<Buff> Make(GlobalDefines::OBJECT_TYPE sender, TYPE type, float time, float value) {
        return std::allocate_shared<Buff>(engine::RecyclingAllocator<Buff>{}, sender, type, time, value);
    }
    std::shared_ptr<Buff> Clone() const { return Make(sender, type, time, value); }
    bool IsInBuff() const { return time > 0.f || value > 0.f; }
    void FinishBuff() {
        time = 0.f;
        value = 0.f;
    }
    // Counts a timed buff down; false once this call ended it.
    bool Update(float delta);

    GlobalDefines::OBJECT_TYPE sender = GlobalDefines::OBJECT_TYPE::None;
    TYPE type = TYPE::None;
    float time = 0.f;
    float value = 0.f;
};

// A delivery of a new buff, as the actors' TakeBuff takes it.
inline GlobalDefines::BuffDelivery MakeBuffDelivery(GlobalDefines::OBJECT_TYPE sender, Buff::TYPE type,
                                                    float time, float value) {
    return GlobalDefines::BuffDelivery(Buff::Make(sender, type, time, value));
}

}  // namespace game
