/*
 * Keeps each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain, so moving a parent needs no update of its children. World setters convert
 * into the parent's space, and pose changes go through Touch, which stamps a new version and calls
 * the pose hook. Changes to the tree's shape are stamped separately, from the changed node up to
 * its root. Nothing is cached here, so world reads cost more the deeper the object sits.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Shared by all transforms, so a new stamp is higher than any given before. It starts at 1,
// leaving 0 for a transform never touched.
std::atomic<std::uint64_t> g_transformVersion{1};
std::uint64_t g_hierarchyStamp = 1;

// Scaling the rotation's columns equals translation * rotation * scale, without two full matrix
// products.
Matrix4 Trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.f);
    return m;
}
}  // namespace

void Transform::Touch() {
    version_ = g_transformVersion++;
    OnLocalPoseChanged();
}

void Transform::MarkHierarchyChanged() {
    const std::uint64_t stamp = ++g_hierarchyStamp;
    for (Transform* t = this; t; t = t->parent_) {
        t->hierarchyStamp_ = stamp;
    }
}

// The newest stamp on the chain wins: with own version 5 and a parent touched at 9 the result is
// 9. Reparenting under a long-unmoved parent still raises it, since SetParent ends in Touch.
std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        v = std::max(v, t->version_);
    }
    return v;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

// The stored rotation is inverse(parent) * world, so rotation() multiplies back to the requested
// value. Normalizing keeps rounding errors from building up.
void Transform::SetRotation(const Quaternion& q) {
    Quaternion n = glm::normalize(q);
    localRotation_ = parent_ ? glm::normalize(math::Inverse(parent_->rotation()) * n) : n;
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

// A per-axis product that ignores rotation, so it is only approximate below a rotated parent with
// uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s *= t->localScale_;
    }
    return s;
}

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = Trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * (p * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost ancestor first. With local position x = 1, scale 2
// and no rotation, parent-space x = 5 gives (5 - 1) / 2 = 2. An axis with near-zero scale yields 0
// instead of dividing by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = math::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * (v * localScale_);
    return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // The offset is turned by the world rotation but not scaled, so a distance of 1 stays 1 in
        // world units.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = math::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * math::AngleAxis(degrees, axis));
    } else {
        SetRotation(math::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = math::AngleAxis(degrees, axis);
    Vector3 p = position();
    // The offset from the pivot is rotated, then the object turns by the same amount, so it keeps
    // the same side towards the pivot.
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (math::SqrMagnitude(dir) < 1e-12f) {
        return;
    }
    SetRotation(math::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) {
        return;
    }
    if (newParent && newParent->IsChildOf(*this)) {
        return;  // would make a cycle
    }
    // Activation and world pose must be read before parent_ changes, as they depend on the old
    // ancestors.
    bool wasActive = gameObject().activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        parent_->RemoveChild(this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // RemoveChild has stamped the old ancestors; this stamps the new ones.
    MarkHierarchyChanged();
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::normalize(math::Inverse(parent_->rotation()) * worldRot) : worldRot;
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.f);
        auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
        // World scale 2 under a parent of scale 4 becomes local 0.5. If the parent's axis is near
        // zero, the world value is kept as the local one.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    OnParentChanged(worldPositionStays);
    Touch();
    gameObject().scene().OnHierarchyActivationMaybeChanged(gameObject(), wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Matches one path segment per level, taking the first child of that name. A missing segment or an
// empty path gives null, never this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Tests a child, then its whole subtree, before the next sibling; this transform's own name is not
// tested.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (Transform* t = child->FindDeep(name)) {
            return t;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, so the end is the reduced size: moving A in [A, B, C] to 3
    // becomes 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* child : copy) {
        child->SetParent(nullptr, true);
    }
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
    MarkHierarchyChanged();
}

}  // namespace engine
