/*
 * Turns the touches, mouse position and wheel of a frame into calls on the handlers of the objects
 * under them. Process() gathers the graphics of the screen-space canvases, updates the mouse
 * hover, takes each touch through press, move, drag and release, then handles the wheel and
 * navigation. What a finger has entered, pressed and dragged is kept in pointers_ between frames,
 * while the hover has its own record in hover_. RaycastCollected reads the lists left by
 * CollectTargets, so that has to run first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
EventSystem* g_current = nullptr;
constexpr double kMultiClickSeconds = 0.3;

// Whether the graphic catches a pointer at this screen point.
bool Hits(const UIGraphicList& list, const UIGraphicEntry& e, const Vector2& screen) {
    const Graphic* g = e.graphic;
    if (!e.rect || !e.blocksRaycasts || !g->raycastTarget()) {
        return false;
    }
    // A null clip means nothing limits the graphic. Otherwise a point outside the clip misses even
    // if it lies within the graphic's own rectangle.
    if (const Rect* clip = list.clipOf(e); clip && !clip->Contains(screen.x, screen.y)) {
        return false;
    }
    // The screen point is used as a world point unconverted, which holds because a screen-space
    // canvas makes world positions equal to pixels. CollectTargets leaves world-space canvases
    // out.
    return e.rect->ContainsWorldPoint(screen) && g->IsRaycastLocationValid(screen);
}
}  // namespace

EventSystem::EventSystem() {
    g_current = this;
}

EventSystem::~EventSystem() {
    // A newer system may have taken over as current, and destroying an older one must not clear
    // it.
    if (g_current == this) {
        g_current = nullptr;
    }
}

EventSystem* EventSystem::current() {
    return g_current;
}

void EventSystem::CollectTargets() const {
    Canvas::SortedRoots(roots_);
    targets_.clear();
    for (Canvas* canvas : roots_) {
        if (canvas->renderMode() == CanvasRenderMode::ScreenSpace) {
            // Points into the canvas itself, so an entry is good only while that canvas lives.
            // Calling graphics() also refreshes the list.
            targets_.push_back(&canvas->graphics());
        }
    }
}

RaycastResult EventSystem::RaycastCollected(const Vector2& screen) const {
    // Canvases and their entries are in drawing order, so both are walked backwards and the first
    // hit is the topmost. The index is tested before it is decremented: three canvases give 2, 1,
    // 0, and none gives no pass.
    for (std::size_t c = targets_.size(); c-- > 0;) {
        const UIGraphicList& list = *targets_[c];
        const auto& entries = list.entries();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (Hits(list, *it, screen)) {
                return RaycastResult{Ref<GameObject>(&it->graphic->gameObject()), it->graphic, screen};
            }
        }
    }
    return RaycastResult{};
}

RaycastResult EventSystem::Raycast(const Vector2& screen) const {
    CollectTargets();
    return RaycastCollected(screen);
}

// Walks in the same order as RaycastCollected, so the first result is the one Raycast would
// return.
void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& out) const {
    out.clear();
    CollectTargets();
    for (std::size_t c = targets_.size(); c-- > 0;) {
        const UIGraphicList& list = *targets_[c];
        const auto& entries = list.entries();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (Hits(list, *it, screen)) {
                out.push_back(
                    RaycastResult{Ref<GameObject>(&it->graphic->gameObject()), it->graphic, screen});
            }
        }
    }
}

bool EventSystem::IsScreenPointOverUI(const Vector2& screen) const {
    return Raycast(screen).isValid();
}

// Looks only at the touches in pointers_. A mouse that merely hovers is kept in hover_ and does
// not count.
bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return static_cast<bool>(p.second.pointerEnter); });
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

const PointerEventData* EventSystem::pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    // Points into the map, whose entry is erased when the touch ends, so callers should not keep
    // it across frames.
    return it == pointers_.end() ? nullptr : &it->second;
}

// Uses the lists from the last collection instead of gathering them anew, so after Reset it finds
// nothing until the next one.
GameObject* EventSystem::PressTargetAt(const Vector2& screen) const {
    return events::GetEventHandler<IPointerDownHandler>(RaycastCollected(screen).gameObject.get());
}

GameObject* EventSystem::TopTargetAt(const Vector2& screen) const {
    return RaycastCollected(screen).gameObject.get();
}

GameObject* EventSystem::hoveredGameObject() const {
    return events::GetEventHandler<IPointerDownHandler>(hover_.pointerEnter.get());
}

// Drops the state silently: no exit, up, end-drag or deselect handler is called.
void EventSystem::Reset() {
    targets_.clear();  // the canvases go with the scene
    pointers_.clear();
    hover_ = PointerEventData{};
    navigation_.SetActive(false);
    selected_.reset();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A handler that changes the selection from within OnDeselect or OnSelect is ignored, which
    // keeps the two calls from nesting.
    if (selecting_ || selected_.get() == go) {
        return;
    }
    selecting_ = true;
    events::Execute<IDeselectHandler>(selected_.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // Changed between the two calls, so OnDeselect still sees the old selection and OnSelect sees
    // the new one.
    selected_ = Ref<GameObject>(go);
    events::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // Resolving upwards keeps the selection when the press lands on a child of the selected
    // object, such as its label. Empty space resolves to null and deselects. Selecting the new
    // object is left to its handlers.
    GameObject* selectable = events::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::Process() {
    const std::vector<Touch>& touches = Input::touches();
    // The hover leaves before a press enters, so a control never sees two enters.
    CollectTargets();
    ProcessHover(!touches.empty());
    Process(touches);
    navigation_.Process(*this);
}

void EventSystem::ProcessHover(bool touching) {
    // Stays null while a touch is down or no mouse is present, which makes the hover leave
    // whatever it had entered.
    GameObject* over = nullptr;
    if (!touching && Input::mousePresent()) {
        hover_.pointerId = Touch::kMouseFingerId;
        hover_.position = Input::mousePosition();
        hover_.pointerCurrentRaycast = RaycastCollected(hover_.position);
        over = hover_.pointerCurrentRaycast.gameObject.get();
    }
    if (hover_.pointerEnter.get() != over) {
        HandleEnterExit(hover_, over);
    }
}

void EventSystem::Process(const std::vector<Touch>& touches) {
    // Gathered again because the hover handlers have run since the last collection and may have
    // changed the canvases.
    CollectTargets();
    // Touches that vanished without ending (a lost event) end where they were.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == it->first; });
        if (!present) {
            // The record still holds its last raycast, so a lost touch can click if it was over
            // the object it pressed. The release needs the record, hence the erase comes after.
            ProcessRelease(it->second);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Touch& touch : touches) {
        auto [it, isNew] = pointers_.try_emplace(touch.fingerId);
        PointerEventData& d = it->second;
        d.pointerId = touch.fingerId;
        // Computed before the position is overwritten. A new touch has no earlier position, so its
        // delta is zero.
        d.delta = isNew ? Vector2(0.f) : touch.position - d.position;
        d.position = touch.position;
        d.scrollDelta = Vector2(0.f);
        d.used = false;
        d.pointerCurrentRaycast = RaycastCollected(touch.position);
        // A touch first seen in a later phase is pressed too, so a missed start does not leave it
        // without a press target.
        if (isNew || touch.phase == TouchPhase::Began) {
            ProcessPress(d);
        }
        // A tap that starts and ends within one frame gets its press above and its release here.
        // The erase invalidates d, so the move and drag steps must be skipped.
        if (touch.ended()) {
            ProcessRelease(d);
            pointers_.erase(it);
            continue;
        }
        ProcessMove(d);
        ProcessDrag(d);
    }
    ProcessScroll();
}

void EventSystem::ProcessPress(PointerEventData& d) {
    navigation_.SetActive(false);
    d.eligibleForClick = true;
    d.delta = Vector2(0.f);
    d.dragging = false;
    // Set before the handlers run, so OnInitializePotentialDrag can clear it to make the drag
    // begin on the first movement.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    // Comes before OnPointerDown, so a handler that selects its object there is not undone by this
    // step.
    DeselectIfSelectionChanged(over);
    if (d.pointerEnter.get() != over) {
        HandleEnterExit(d, over);
    }
    GameObject* pressed = events::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that takes clicks but not presses still becomes the press target, or
    // ProcessRelease would never click it.
    if (!pressed) {
        pressed = events::GetEventHandler<IPointerClickHandler>(over);
    }
    const double now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < kMultiClickSeconds) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = Ref<GameObject>(pressed);
    d.rawPointerPress = Ref<GameObject>(over);
    // Looked up apart from the press target: for a button inside a draggable list, pointerPress is
    // the button and pointerDrag is the list.
    d.pointerDrag = Ref<GameObject>(events::GetEventHandler<IDragHandler>(over));
    events::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    // Goes to the object that was pressed, wherever the finger now is, and before the click.
    events::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = events::GetEventHandler<IPointerClickHandler>(over);
    // The release must resolve to the pressed object, so sliding off and letting go does not
    // click, while sliding off and back does, unless a drag cancelled the press.
    if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
        events::Execute<IPointerClickHandler>(d.pointerPress.get(),
                                              [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    // The drag target is set at the press even if the finger never moves, so dragging tells
    // whether OnBeginDrag was sent and needs its OnEndDrag.
    if (d.pointerDrag && d.dragging) {
        events::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag.reset();
    // The finger leaves the screen.
    HandleEnterExit(d, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& d) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (d.pointerEnter.get() != over) {
        HandleEnterExit(d, over);
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    if (!d.pointerDrag || !d.IsPointerMoving()) {
        return;
    }
    if (!d.dragging) {
        Vector2 moved = d.pressPosition - d.position;
        // Measured from the press position, so slow movement adds up over frames. Squares avoid a
        // root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
        if (!d.useDragThreshold || glm::dot(moved, moved) >= dragThreshold_ * dragThreshold_) {
            events::Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                               [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) {
        return;
    }
    // An object that takes both keeps its press and may still be clicked on release. After a
    // cancel the press target is null, so later passes through here call nothing.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        // Dragging something else (a list under a button) cancels the press.
        events::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    events::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessScroll() {
    Vector2 wheel = Input::mouseScrollDelta();
    if ((wheel.x == 0.f && wheel.y == 0.f) || !Input::mousePresent()) {
        return;
    }
    // A temporary record, so the wheel does not disturb the state of a held mouse button or the
    // hover.
    PointerEventData d;
    d.pointerId = Touch::kMouseFingerId;
    d.position = Input::mousePosition();
    d.scrollDelta = wheel;
    d.pointerCurrentRaycast = RaycastCollected(d.position);
    // The nearest ancestor that takes scrolling gets it, so the wheel over a button moves the list
    // around it.
    events::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                             [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.get();
    // The nearest object above both stays entered.
    GameObject* common = nullptr;
    // Going from a label in row A to row B of the same list finds the list: the label and row A
    // exit, then row B enters. If either side is null, nothing is shared and the whole chain exits
    // or enters.
    for (GameObject* a = old; a && !common; a = a->Parent()) {
        for (GameObject* b = newEnter; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (GameObject* a = old; a && a != common; a = a->Parent()) {
        events::Execute<IPointerExitHandler>(a, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    // Set between the two rounds, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    d.pointerEnter = Ref<GameObject>(newEnter);
    std::vector<GameObject*> chain;
    for (GameObject* b = newEnter; b && b != common; b = b->Parent()) {
        chain.push_back(b);
    }
    // The chain was gathered from the inside out, so walking it backwards lets a parent enter
    // before its children, the reverse of the exits.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        events::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

}  // namespace engine::ui
