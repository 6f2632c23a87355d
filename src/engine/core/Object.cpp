/*
 * Numbers objects upward from 1 and clears the shared liveness record on destruction, which
 * empties outstanding Refs.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), liveness_(std::make_shared<detail::Liveness>()) {
    liveness_->target = this;
}

Object::~Object() {
    liveness_->target = nullptr;
}

}  // namespace engine
