#pragma once
// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while
// the event is being raised: new handlers wait for the next raise, removed ones are skipped.
// Removed slots are kept at the tail and reused, so listeners coming and going allocate
// nothing once the event has seen its largest number of listeners.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include "engine/core/RecycledMemory.h"

namespace engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    EventHandle Subscribe(Handler handler) {
        EventHandle handle = nextHandle_++;
        if (size_ < slots_.size()) {
            Slot& slot = slots_[size_];
            slot.handle = handle;
            slot.handler = std::move(handler);
            slot.removed = false;
        } else {
            slots_.push_back(Slot{handle, std::move(handler), false});
        }
        ++size_;
        return handle;
    }

    void Unsubscribe(EventHandle handle) {
        for (std::size_t i = 0; i < size_; ++i) {
            Slot& slot = slots_[i];
            if (slot.handle == handle && !slot.removed) {
                slot.removed = true;
                dirty_ = true;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = size_;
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
        for (std::size_t i = 0; i < size_; ++i) {
            slots_[i].removed = true;
        }
        dirty_ = true;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            n += slots_[i].removed ? 0 : 1;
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
        // Live slots move up in order; the freed ones stay as room, their handlers dropped.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            if (slots_[i].removed) {
                continue;
            }
            if (i != kept) {
                slots_[kept].handle = slots_[i].handle;
                slots_[kept].handler = std::move(slots_[i].handler);
                slots_[kept].removed = false;
            }
            ++kept;
        }
        for (std::size_t i = kept; i < size_; ++i) {
            slots_[i].handler = nullptr;
            slots_[i].removed = true;
        }
        size_ = kept;
        dirty_ = false;
    }

    std::deque<Slot, RecyclingAllocator<Slot>> slots_;  // the first size_ are in use
    std::size_t size_ = 0;
    EventHandle nextHandle_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
