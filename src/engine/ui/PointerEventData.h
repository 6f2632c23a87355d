#pragma once
// What a pointer event tells its handler: where the pointer is and was pressed, what it
// pressed, hovers and drags, and whether it may still click.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    Vector2 screenPosition{0.f};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;      // the touch's finger id (the mouse as a touch is -1)
    Vector2 position{0.f};  // screen pixels, origin at the bottom-left
    Vector2 delta{0.f};     // since the last frame
    Vector2 pressPosition{0.f};
    Vector2 scrollDelta{0.f};
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the handler that took the press (may click)
    Ref<GameObject> rawPointerPress;  // the object under the press
    Ref<GameObject> pointerDrag;      // the handler that drags
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

}  // namespace engine::ui
