#pragma once
// A scene object: a name, a tag, a layer, activation, a Transform and components.
// Objects are owned by the scene; keep them with Ref<GameObject>.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RecycledMemory.h"

namespace engine {

class Transform;
class Scene;

class GameObject final : public Object {
  public:
    // Creates an empty active object in the current scene.
    static GameObject* Create(std::string name = "GameObject");

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    RecycledVector<T*> GetComponents() const {
        RecycledVector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Depth-first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](GameObject& go) {
            if (!found) {
                found = go.GetComponent<T>();
            }
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    RecycledVector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        RecycledVector<T*> out;
        VisitSubtree(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (T* t = go->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const RecycledVector<std::unique_ptr<Component>>& components() const { return components_; }

    // The contact callbacks (Component::ContactEvent bits) that at least one awoken, enabled
    // component of this object takes. Kept between calls and counted again after a change, so
    // the physics can pass over the many touching objects nobody listens on.
    std::uint8_t contactReceivers() const {
        if (contactReceiversStale_) {
            CountContactReceivers();
        }
        return contactReceivers_;
    }
    // Grows whenever any object's contactReceivers() may change: lets caches of them skip
    // asking each object again.
    static std::uint64_t contactReceiverChanges() { return contactReceiverChanges_; }
    // Grows whenever any object may gain a receiver; not when receivers only go.
    static std::uint64_t contactReceiverGains() { return contactReceiverGains_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) {
            layer_ = layer;
            ++layerChanges_;
        }
    }
    // Grows whenever any object's layer changes: lets caches of layers skip checking each one.
    static std::uint64_t layerChanges() { return layerChanges_; }

    // Survives scene loads (applies to the root of its hierarchy).
    void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
    bool survivesSceneLoad() const;

    GameObject* Parent() const;

    // Increases with every object the scene creates: the scene's creation order.
    std::uint64_t creationSerial() const { return creationSerial_; }

    // Replaces the plain Transform by a derived kind (for example a UI rect), keeping the pose.
    // Only valid before the object has children.
    template <class T>
    T* UseTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(Scene& scene, std::string name);

    // A component came, went, woke, was enabled or disabled, or changed its contact bits;
    // `mayGain` unless that can only have taken receivers away.
    void ContactReceiversChanged(bool mayGain = true) {
        contactReceiversStale_ = true;
        ++contactReceiverChanges_;
        if (mayGain) {
            ++contactReceiverGains_;
        }
    }
    void CountContactReceivers() const;

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    template <class F>
    void VisitSubtree(bool includeInactive, F&& f) const;
    bool VisitSubtreeImpl(bool includeInactive, const std::function<bool(GameObject&)>& f) const;

    Scene* scene_;
    Transform* transform_ = nullptr;
    RecycledVector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool dontDestroyOnLoad_ = false;
    bool activeInHierarchy_ = true;
    std::size_t sceneIndex_ = 0;
    std::uint64_t creationSerial_ = 0;
    static inline std::uint64_t layerChanges_ = 0;
    static inline std::uint64_t contactReceiverChanges_ = 0;
    static inline std::uint64_t contactReceiverGains_ = 0;
    mutable std::uint8_t contactReceivers_ = 0;
    mutable bool contactReceiversStale_ = true;
};

template <class F>
void GameObject::VisitSubtree(bool includeInactive, F&& f) const {
    VisitSubtreeImpl(includeInactive, std::function<bool(GameObject&)>(std::forward<F>(f)));
}

}  // namespace engine
