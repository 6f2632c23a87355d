#pragma once
// Base of every scene object and component: a name, an id, and the liveness record
// that Ref<T> reads so a reference goes empty once its target is destroyed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefetch.h"

namespace engine {

class Object;

namespace detail {
struct Liveness {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Scene objects and components live in recycled blocks (engine/core/RecycledMemory.h): an
    // object made where another was destroyed takes its memory and allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    std::int64_t GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A string holding `name`, on storage left by the name of a destroyed object when one is
    // large enough: a template's copies get their names without allocating.
    static std::string RecycledName(std::string_view name);

    // True from Destroy() until the object is gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

  protected:
    void MarkDestroyPending() { destroyPending_ = true; }

  private:
    friend class Scene;
    std::int64_t id_;
    std::string name_;
    bool destroyPending_ = false;
    std::shared_ptr<detail::Liveness> liveness_;
};

// A weak reference to a scene object or component. Reads as empty once the target has been
// destroyed; the only safe way to keep a reference beyond one call.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) {
            live_ = target->liveness();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (live_ && live_->target) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        live_.reset();
    }
    // Asks for the liveness record and the first `bytes` of the target ahead of a get() and what
    // follows it (see PrefetchRange); a destroyed target is only a wasted request.
    void Prefetch(std::size_t bytes = 1) const {
        __builtin_prefetch(live_.get());
        PrefetchRange(ptr_, bytes);
    }

    // Downcast: empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> live_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
