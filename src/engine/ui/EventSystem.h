#pragma once
// Routes touches to the UI. Every frame each touch is cast against the screen canvases; the
// topmost graphic that is a raycast target is the one under it, and nothing beneath it sees
// the touch. A press goes to the nearest pointer-down handler from there upwards (or, without
// one, to the nearest click handler); lifting over the same handler clicks it. Moving past the
// drag threshold starts a drag on the nearest drag handler, which cancels the click unless the
// same object takes both. Pressing selects the pressed selectable and deselects the old one
// (pressing anything else, or nothing, clears the selection).

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/MenuNavigation.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
struct Touch;
}  // namespace engine

namespace engine::ui {

class EventSystem {
  public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // One frame of pointer events from Input's touches (the mouse wheel, the hovering mouse),
    // then the menu keys.
    void Process();
    void Process(const std::vector<Touch>& touches);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Whether any touch that is down is over a UI raycast target.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int fingerId) const;
    bool IsScreenPointOverUI(const Vector2& screen) const;

    // What a press at the point would reach: the pointer-down handler (a control) at or above
    // the topmost target there, as collected at the start of this frame's processing.
    GameObject* PressTargetAt(const Vector2& screen) const;
    // The topmost raycast target at the point, as collected for this frame (null when none).
    GameObject* TopTargetAt(const Vector2& screen) const;
    // The control under the mouse while no button is down (null when none).
    GameObject* hoveredGameObject() const;
    MenuNavigation& navigation() { return navigation_; }
    const MenuNavigation& navigation() const { return navigation_; }

    // The topmost raycast target under a screen point (invalid when none).
    RaycastResult Raycast(const Vector2& screen) const;
    // Every raycast target under the point, topmost first.
    void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const;

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The state of a touch that is down (null when none).
    const PointerEventData* pointer(int fingerId) const;
    // Forgets every touch in progress without sending events (after a scene load).
    void Reset();

  private:
    void CollectTargets() const;
    RaycastResult RaycastCollected(const Vector2& screen) const;
    void ProcessPress(PointerEventData& d);
    void ProcessRelease(PointerEventData& d);
    void ProcessMove(PointerEventData& d);
    void ProcessDrag(PointerEventData& d);
    void ProcessScroll();
    void ProcessHover(bool touching);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);

    std::map<int, PointerEventData> pointers_;
    PointerEventData hover_;
    MenuNavigation navigation_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    float dragThreshold_ = 10.f;
    // The screen canvases' graphics (kept by the canvases), topmost last.
    mutable std::vector<const UIGraphicList*> targets_;
    mutable std::vector<class Canvas*> roots_;
};

}  // namespace engine::ui
