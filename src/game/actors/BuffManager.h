#pragma once
// The timed buffs of one actor: at most one per kind, kept in order of first arrival. The
// owner's handler hears when a kind starts and when it runs out.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RecycledMemory.h"
#include "game/actors/Buff.h"

namespace game {

class BuffManager {
  public:
    enum class EVENT_TYPE : std::int32_t { NONE = 0, START = 1, FINISH = 2 };
    using BuffEventHandler = std::function<void(Buff::TYPE, EVENT_TYPE)>;

    BuffManager() = default;
    explicit BuffManager(BuffEventHandler handler) : buffEventHandler(std::move(handler)) {}

    void SetEventDelegate(BuffEventHandler handler) { buffEventHandler = std::move(handler); }
    // Forgets every buff without events.
    void Reset() { _list.clear(); }
    int GetListIndex(Buff::TYPE type) const;
    // Keeps a copy of the buff. A kind renewed while still in effect restarts silently.
    void SetBuff(const Buff& buff);
    float GetBuffValue(Buff::TYPE type) const;
    // Counts the timed buffs down; those that run out stay listed with value 0.
    void Update(float delta);

    const engine::RecycledVector<std::shared_ptr<Buff>>& Buffs() const { return _list; }

  private:
    void Send(Buff::TYPE type, EVENT_TYPE event) const;

    BuffEventHandler buffEventHandler;
    engine::RecycledVector<std::shared_ptr<Buff>> _list;
};

}  // namespace game
