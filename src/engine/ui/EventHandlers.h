#pragma once
// The pointer and selection events a component can take: derive from the interface and the
// event system calls it. An event goes to the first object, from the one hit upwards, that
// has an enabled component taking it; every such component on that object gets it.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RecycledMemory.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace events {

// The enabled components of `go` that take H.
template <class H, class List>
void HandlersOn(const GameObject& go, List& out) {
    out.clear();
    for (const auto& c : go.components()) {
        if (c->isActiveAndEnabled()) {
            if (auto* h = dynamic_cast<H*>(c.get())) {
                out.push_back(h);
            }
        }
    }
}

template <class H>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) {
            return true;
        }
    }
    return false;
}

// Calls `f` on every component of `go` that takes H; false when none does.
template <class H, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go) {
        return false;
    }
    RecycledVector<H*> handlers;  // recycled: an event sent every frame (a drag) allocates nothing
    HandlersOn<H>(*go, handlers);
    for (H* h : handlers) {
        f(*h);
    }
    return !handlers.empty();
}

// The object that takes H: `go` or its nearest ancestor with a handler.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent()) {
        if (HasHandler<H>(*g)) {
            return g;
        }
    }
    return nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) {
        Execute<H>(target, std::forward<F>(f));
    }
    return target;
}

}  // namespace events
}  // namespace engine::ui
