#pragma once
// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while
// the event is being raised: new handlers wait for the next raise, removed ones are skipped.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    EventHandle Subscribe(Handler handler) {
        EventHandle handle = nextHandle_++;
        slots_.push_back(Slot{handle, std::move(handler), false});
        return handle;
    }

    void Unsubscribe(EventHandle handle) {
        for (Slot& slot : slots_) {
            if (slot.handle == handle && !slot.removed) {
                slot.removed = true;
                dirty_ = true;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // deque keeps references stable while handlers append.
            Slot& slot = slots_[i];
            if (!slot.removed && slot.handler) {
                slot.handler(args...);
            }
        }
        --raising_;
        Compact();
    }

    void Clear() {
        for (Slot& slot : slots_) {
            slot.removed = true;
        }
        dirty_ = true;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const Slot& slot : slots_) {
            n += slot.removed ? 0 : 1;
        }
        return n;
    }

  private:
    struct Slot {
        EventHandle handle;
        Handler handler;
        bool removed;
    };

    void Compact() {
        if (raising_ > 0 || !dirty_) {
            return;
        }
        std::erase_if(slots_, [](const Slot& s) { return s.removed; });
        dirty_ = false;
    }

    std::deque<Slot> slots_;
    EventHandle nextHandle_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
