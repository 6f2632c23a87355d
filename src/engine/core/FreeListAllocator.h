#pragma once
// An allocator that keeps freed single objects on a free list of their type, for small objects
// made and dropped often (with std::allocate_shared: the control block and the object share one
// node). The lists belong to the thread and live for the whole run.

#include <cstddef>
#include <new>

namespace engine {

template <class T>
class FreeListAllocator {
  public:
    using value_type = T;

    FreeListAllocator() = default;
    template <class U>
    FreeListAllocator(const FreeListAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n == 1 && Head()) {
            Node* node = Head();
            Head() = node->next;
            return reinterpret_cast<T*>(node);
        }
        return static_cast<T*>(::operator new(Size(n)));
    }

    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        auto* node = reinterpret_cast<Node*>(p);
        node->next = Head();
        Head() = node;
    }

    template <class U>
    bool operator==(const FreeListAllocator<U>& /*other*/) const noexcept {
        return true;
    }

  private:
    struct Node {
        Node* next;
    };
    static_assert(alignof(T) <= alignof(std::max_align_t));
    static std::size_t Size(std::size_t n) {
        return n * (sizeof(T) < sizeof(Node) ? sizeof(Node) : sizeof(T));
    }
    static Node*& Head() {
        thread_local Node* head = nullptr;
        return head;
    }
};

}  // namespace engine
