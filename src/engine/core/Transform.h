#pragma once
// Position, rotation and scale of a GameObject, relative to its parent.
// y is up, +z is forward, +x is right; a positive yaw turns right.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RecycledMemory.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
  public:
    bool ReceivesFrameCallbacks() const override { return false; }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }
    void SetForward(const Vector3& f) { SetRotation(math::LookRotation(f)); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return math::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = math::kUp);
    void LookAt(const Transform& target, const Vector3& worldUp = math::kUp) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const RecycledVector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree by name.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void DetachChildren();

    // Grows on every change to this transform or any ancestor; lets caches notice moves.
    std::uint64_t version() const;

    // Changes whenever the subtree below (and including) this transform changes shape: a child
    // added, removed or reordered, an object activated or deactivated, a component added,
    // removed, enabled or disabled. Poses do not count. Lets caches of a subtree's contents
    // (the UI's list of graphics) notice when to rebuild.
    std::uint64_t hierarchyStamp() const { return hierarchyStamp_; }
    // Marks this transform and every ancestor as changed in shape.
    void MarkHierarchyChanged();

  protected:
    // Called after this transform's local pose changed (derived kinds may react).
    virtual void OnLocalPoseChanged() {}
    // Called by SetParent once the new parent is in place, before OnLocalPoseChanged.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

  private:
    friend class GameObject;
    friend class Scene;
    void Touch();
    void RemoveChild(Transform* child);

    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    Transform* parent_ = nullptr;
    RecycledVector<Transform*> children_;
    std::uint64_t version_ = 0;
    std::uint64_t hierarchyStamp_ = 0;
};

}  // namespace engine
