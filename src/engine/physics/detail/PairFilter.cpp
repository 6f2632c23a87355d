/*
 * Reads the tag behind each Bullet object's user pointer, so that the broadphase can drop pairs
 * that may not meet and a touched shape part can be traced to its collider. It keeps no state of
 * its own: the answers follow the tags' pointers and layer bits.
 */
#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/PhysicsEntries.h"

namespace engine::detail {

const ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

const ObjectTag* TagOf(const btBroadphaseProxy* proxy) {
    return TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool MayTouch(const ObjectTag& a, const ObjectTag& b) {
    if (!a.body && !b.body) {
        return false;  // static against static
    }
    // Two null bodies were refused above, so equal pointers here mean one real body.
    if (a.body == b.body) {
        return false;  // parts of one body
    }
    // Both sides must agree: with layer bits 2 and 4, the masks must hold 4 and 2 respectively.
    return (a.layerBits & b.collideMask) != 0 && (b.layerBits & a.collideMask) != 0;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = TagOf(proxy0);
    const ObjectTag* b = TagOf(proxy1);
    return a && b && MayTouch(*a, *b);
}

ColliderEntry* ResolveCollider(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = TagOf(object);
    return tag ? ResolveCollider(*tag, childIndex) : nullptr;
}

ColliderEntry* ResolveCollider(const ObjectTag& tag, int childIndex) {
    if (tag.collider) {
        return tag.collider;
    }
    const BodyEntry* body = tag.body;
    if (!body || body->solids.empty()) {
        return nullptr;
    }
    // Without a compound there is no child to choose, so the index is ignored, even -1.
    if (!body->compound) {
        return body->solids.front();
    }
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->solids.size()) {
        return nullptr;
    }
    return body->solids[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine::detail
