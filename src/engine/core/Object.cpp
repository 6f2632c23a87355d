#include "engine/core/Object.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/RecycledMemory.h"

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};

// Heap storage of the names of destroyed objects, for the names of new ones.
constexpr std::size_t kKeptNames = 64;
constexpr std::size_t kNameRoom = 32;
std::vector<std::string>& KeptNames() {
    // Never destroyed: objects of static scenes still give their names back at exit.
    // Half filled at the start, so the first long names of a play find room too.
    thread_local std::vector<std::string>* kept = [] {
        auto* v = new std::vector<std::string>();
        v->reserve(kKeptNames);
        for (std::size_t i = 0; i < kKeptNames / 2; ++i) {
            v->emplace_back().reserve(kNameRoom);
        }
        return v;
    }();
    return *kept;
}
}  // namespace

Object::Object()
    : id_(g_nextId++),
      liveness_(std::allocate_shared<detail::Liveness>(RecyclingAllocator<detail::Liveness>{})) {
    liveness_->target = this;
}

Object::~Object() {
    liveness_->target = nullptr;
    std::vector<std::string>& kept = KeptNames();
    if (name_.capacity() >= kNameRoom && kept.size() < kKeptNames) {
        kept.push_back(std::move(name_));
    }
}

std::string Object::RecycledName(std::string_view name) {
    std::vector<std::string>& kept = KeptNames();
    if (name.size() <= std::string().capacity()) {
        return std::string(name);  // held in the string itself
    }
    for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i].capacity() >= name.size()) {
            std::string out = std::move(kept[i]);
            if (i + 1 != kept.size()) {
                kept[i] = std::move(kept.back());
            }
            kept.pop_back();
            out.assign(name);
            return out;
        }
    }
    // Room for the longer names that come later, so a kept one serves any of them.
    std::string out;
    out.reserve(std::max(name.size(), kNameRoom));
    out.assign(name);
    return out;
}

void* Object::operator new(std::size_t size) {
    return recycled::Allocate(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    recycled::Free(block, size);
}

}  // namespace engine
