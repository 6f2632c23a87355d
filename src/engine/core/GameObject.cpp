/*
 * Builds and tears down scene objects, and keeps the pointers between an object, its components,
 * its transform and the scene in step. The constructor makes the transform first, so that Attach
 * can give later components a valid pointer to it before the scene registers them. Changes to
 * components, the transform or activation mark cached hierarchy or contact state as out of date.
 * Parent lookups and subtree walks follow the transforms, which hold the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return Scene::Current().CreateGameObject(std::move(name));
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene) {
    SetName(std::move(name));
    // Wired by hand, not through Attach, which copies transform_ and registers the component with
    // the scene.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Last to first, so the transform in the first slot outlives the components added after it.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    // Remove is given the old tag, so it must run before tag_ is overwritten.
    scene_->tags_.Remove(*this, tag_);
    tag_ = std::move(tag);
    if (!IsDestroyPending()) {
        scene_->tags_.Add(*this);
    }
}

void GameObject::CountContactReceivers() const {
    // Receivers with bits 1 (trigger enter) and 8 (collision enter) give 9.
    std::uint8_t bits = 0;
    for (const auto& c : components_) {
        if (c->awoken_ && c->enabled_) {
            bits |= c->contactEvents_;
        }
    }
    contactReceivers_ = bits;
    contactReceiversStale_ = false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    components_.push_back(std::move(component));
    ContactReceiversChanged();
    transform_->MarkHierarchyChanged();
    scene_->RegisterComponent(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->transform_ = replacement.get();
    replacement->awoken_ = true;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = old->children_;
    // Children and the parent's list are redirected in place, which keeps sibling order.
    for (Transform* child : replacement->children_) {
        child->parent_ = replacement.get();
    }
    if (old->parent_) {
        for (Transform*& sibling : old->parent_->children_) {
            if (sibling == old) {
                sibling = replacement.get();
            }
        }
    }
    transform_ = replacement.get();
    transform_->MarkHierarchyChanged();
    ContactReceiversChanged();
    for (auto& c : components_) {
        c->transform_ = transform_;
    }
    // The assignment destroys the old transform, so it comes after the pose is copied and the
    // pointers are redirected.
    for (auto& c : components_) {
        if (c.get() == old) {
            c = std::move(replacement);
            break;
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    transform_->MarkHierarchyChanged();
    scene_->OnHierarchyActivationMaybeChanged(*this, wasActive);
}

bool GameObject::survivesSceneLoad() const {
    const Transform* t = transform_;
    while (t->parent()) {
        t = t->parent();
    }
    return t->gameObject().dontDestroyOnLoad_;
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

bool GameObject::VisitSubtreeImpl(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    if (!includeInactive && !activeInHierarchy()) {
        return true;
    }
    // False from f ends the whole walk through every level; a skipped inactive object returns
    // true, so its siblings are still visited.
    if (!f(const_cast<GameObject&>(*this))) {
        return false;
    }
    for (Transform* child : transform_->children()) {
        if (!child->gameObject().VisitSubtreeImpl(includeInactive, f)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
