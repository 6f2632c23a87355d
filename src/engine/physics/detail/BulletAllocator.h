#pragma once
// Bullet's own allocations (bodies, shapes, broadphase proxies and tree nodes, pair caches)
// come from the recycled blocks, so a crowd's physics objects lie together in the large-page
// regions instead of among everything else on the heap.

namespace engine::detail {

// Takes over Bullet's allocator; must run before Bullet allocates anything (a static
// initialiser does it). Returns true so it can initialise a constant.
bool UseRecycledMemoryForBullet();

}  // namespace engine::detail
