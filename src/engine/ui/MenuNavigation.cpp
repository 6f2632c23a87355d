/*
 * Turns key and stick presses into focus changes and clicks on the event system's selection.
 * Process first lets FollowCover repair a focus lost to a panel, then reads one move, rebuilds
 * candidates_ and either focuses the first control, clicks the focused one or goes to a neighbour.
 * Neighbour and Reachable read candidates_ as CollectCandidates last left it, so that call has to
 * come first. covered_ works as a stack of controls waiting for their panels to go away.
 */
#include "engine/ui/MenuNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// Stick deflection, tested per axis, from which a tilt counts as a direction press.
constexpr float kStickPress = 0.6f;
// Controls whose centres differ by less than this many pixels in height share a row.
constexpr float kRowTolerance = 12.f;

bool Pressed(Key key, GamepadButton button) {
    return Input::GetKeyDown(key) || Input::GetGamepadButtonDown(button);
}

// The stick counts as a press when it crosses the threshold.
bool StickCrossed(float now, float before, float sign) {
    // Multiplying by sign lets one test serve both directions. For sign -1, going from -0.2 to
    // -0.7 compares 0.7 and 0.2 with 0.6 and is a press; holding -0.7 is not, as the earlier value
    // is already past the threshold.
    return now * sign >= kStickPress && before * sign < kStickPress;
}

// The nearest scroll view around a control, when there is one.
ScrollRect* ScrollViewOf(const Selectable& s) {
    // The search starts at the parent, so a scroll view on the control's own object is not taken
    // for the list around it.
    for (GameObject* g = s.gameObject().Parent(); g; g = g->Parent()) {
        if (auto* sr = g->GetComponent<ScrollRect>()) {
            return sr;
        }
    }
    return nullptr;
}

// The root counts as within itself, and a null object is within nothing, so a point that hits no
// object gives false.
bool IsWithin(const GameObject* go, const GameObject* root) {
    for (; go; go = go->Parent()) {
        if (go == root) {
            return true;
        }
    }
    return false;
}

Vector2 RectCenter(const RectTransform& rt) {
    // The rectangle is relative to the pivot, so its centre is the local origin only for a centred
    // pivot. With pivot 0 and width 100, r.x is 0 and the centre lies at x = 50 before the
    // transform to world space.
    const Rect r = rt.rect();
    const Vector3 c = rt.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
    return {c.x, c.y};
}

// Scrolls the control's list until the control is inside the list's visible area.
void ScrollIntoView(const Selectable& s) {
    ScrollRect* sr = ScrollViewOf(s);
    RectTransform* view = sr ? sr->viewport() : nullptr;
    RectTransform* content = sr ? sr->content() : nullptr;
    const auto* rt = dynamic_cast<const RectTransform*>(&s.transform());
    if (!view || !content || !rt) {
        return;
    }
    const Vector2 viewCenter = RectCenter(*view);
    const Rect vr = view->rect();
    const Vector3 scale = view->lossyScale();
    // Half sizes are scaled to world units so that they can be added to the world-space centres
    // below.
    const Vector2 half(vr.width * 0.5f * scale.x, vr.height * 0.5f * scale.y);
    const Rect r = rt->rect();
    const Vector3 own = rt->lossyScale();
    const Vector2 itemHalf(r.width * 0.5f * own.x, r.height * 0.5f * own.y);
    const Vector2 c = RectCenter(*rt);
    Vector2 shift(0.f);  // screen pixels the content moves
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !sr->horizontal() : !sr->vertical()) {
            continue;
        }
        // The item's centre may lie between lo and hi without its edges leaving the view. For a
        // view centred at 300 with half size 200 and an item of half size 20, that is 120 to 480;
        // a centre at 90 gives a shift of 30.
        const float lo = viewCenter[axis] - half[axis] + itemHalf[axis];
        const float hi = viewCenter[axis] + half[axis] - itemHalf[axis];
        if (c[axis] < lo) {
            shift[axis] = lo - c[axis];
        } else if (c[axis] > hi) {
            shift[axis] = hi - c[axis];
        }
    }
    if (shift == Vector2(0.f)) {
        return;
    }
    const Vector3 contentScale = content->lossyScale();
    sr->StopMovement();
    // Dividing by the scale turns screen pixels into layout units: a shift of 30 at scale 2 moves
    // the content by 15. The lower bound keeps a zero scale from dividing by zero.
    content->SetAnchoredPosition(
        content->anchoredPosition() +
        Vector2(shift.x / std::max(contentScale.x, 1e-6f), shift.y / std::max(contentScale.y, 1e-6f)));
}

}  // namespace

Vector2 ScreenCenter(const Selectable& s) {
    const auto* rt = dynamic_cast<const RectTransform*>(&s.transform());
    // A control without a rectangle is represented by its transform's position.
    if (!rt) {
        return Vector2(s.transform().position());
    }
    const Rect r = rt->rect();
    const Vector3 c = rt->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
    return {c.x, c.y};
}

MenuNavigation::Move MenuNavigation::ReadMove() {
    const Vector2 stick(Input::GetGamepadAxis(GamepadAxis::LeftX), Input::GetGamepadAxis(GamepadAxis::LeftY));
    const Vector2 before = lastStick_;
    // Stored before any return, so the next call compares against this frame's stick whichever
    // input wins. One move is returned per call, and the order of the tests decides between
    // simultaneous presses: up beats right on a diagonal.
    lastStick_ = stick;
    if (Pressed(Key::Up, GamepadButton::DPadUp) || StickCrossed(stick.y, before.y, 1.f)) {
        return Move::Up;
    }
    if (Pressed(Key::Down, GamepadButton::DPadDown) || StickCrossed(stick.y, before.y, -1.f)) {
        return Move::Down;
    }
    if (Pressed(Key::Left, GamepadButton::DPadLeft) || StickCrossed(stick.x, before.x, -1.f)) {
        return Move::Left;
    }
    if (Pressed(Key::Right, GamepadButton::DPadRight) || StickCrossed(stick.x, before.x, 1.f)) {
        return Move::Right;
    }
    if (Input::GetKeyDown(Key::Tab)) {
        return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift) ? Move::Previous : Move::Next;
    }
    const bool alt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
    if ((Input::GetKeyDown(Key::Return) && !alt) || Pressed(Key::Space, GamepadButton::A)) {
        return Move::Submit;
    }
    return Move::None;
}

const std::vector<Selectable*>& MenuNavigation::CollectCandidates(const EventSystem& events) {
    // The list is a member reused between calls, so the returned reference shows the new contents
    // after the next call.
    candidates_.clear();
    for (Selectable* s : Selectable::AllEnabled()) {
        if (s->navigation() == Selectable::Navigation::None || !s->keyboardFocus() ||
            !s->isActiveAndEnabled() || !s->IsInteractable()) {
            continue;
        }
        // Reached by a tap at its centre: on screen, not clipped away, not under another panel;
        // or in a list whose visible part is reached so (the keys scroll it into view).
        if (events.PressTargetAt(ScreenCenter(*s)) == &s->gameObject()) {
            candidates_.push_back(s);
        } else if (ScrollRect* sr = ScrollViewOf(*s);
                   sr && sr->isActiveAndEnabled() && sr->viewport() &&
                   IsWithin(events.TopTargetAt(RectCenter(*sr->viewport())), &sr->gameObject())) {
            candidates_.push_back(s);
        }
    }
    std::sort(candidates_.begin(), candidates_.end(), [](const Selectable* a, const Selectable* b) {
        const Vector2 pa = ScreenCenter(*a);
        const Vector2 pb = ScreenCenter(*b);
        if (std::abs(pa.y - pb.y) > kRowTolerance) {
            return pa.y > pb.y;  // y is up: the upper row first
        }
        return pa.x < pb.x;
    });
    return candidates_;
}

// The list must contain from, which Process ensures by picking the focus out of candidates_; that
// also keeps n above zero for the remainders. Next and Previous wrap, while a direction with
// nothing ahead gives null.
Selectable* MenuNavigation::Neighbour(const Selectable* from, Move move) const {
    auto at = std::find(candidates_.begin(), candidates_.end(), from);
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(candidates_.size());
    const std::ptrdiff_t i = at - candidates_.begin();
    if (move == Move::Next) {
        return candidates_[static_cast<std::size_t>((i + 1) % n)];
    }
    if (move == Move::Previous) {
        // Adding n keeps the remainder from going negative: with four controls, index 0 goes to (0
        // + 4 - 1) % 4 = 3.
        return candidates_[static_cast<std::size_t>((i + n - 1) % n)];
    }
    Vector2 dir(0.f);
    switch (move) {
        case Move::Up:
            dir = {0.f, 1.f};
            break;
        case Move::Down:
            dir = {0.f, -1.f};
            break;
        case Move::Left:
            dir = {-1.f, 0.f};
            break;
        default:
            dir = {1.f, 0.f};
            break;
    }
    // The nearest control ahead, sideways distance counting double.
    const Vector2 origin = ScreenCenter(*from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates_) {
        const Vector2 v = ScreenCenter(*s) - origin;
        const float ahead = glm::dot(v, dir);
        // Requiring more than one pixel ahead keeps controls level with this one, apart from
        // rounding, out of an up or down move.
        if (s == from || ahead <= 1.f) {
            continue;
        }
        // As dir has unit length, this cross product is the distance from the line of travel.
        // Moving right, an offset of (100, 10) scores 100 + 20 = 120 and beats (60, 40) at 60 + 80
        // = 140, though the latter is nearer in a straight line.
        const float side = std::abs(v.x * dir.y - v.y * dir.x);
        const float score = ahead + 2.f * side;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

bool MenuNavigation::Reachable(const Selectable& s) const {
    return s.isActiveAndEnabled() && s.IsInteractable() &&
           std::find(candidates_.begin(), candidates_.end(), &s) != candidates_.end();
}

bool MenuNavigation::RestoreCovered(EventSystem& events) {
    while (!covered_.empty()) {
        // Works from the newest entry down. Null references and objects without a Selectable are
        // dropped, and so are inactive ones, until an entry is reachable or has to wait.
        GameObject* back = covered_.back().get();
        auto* s = back ? back->GetComponent<Selectable>() : nullptr;
        if (s && Reachable(*s)) {
            covered_.pop_back();
            ScrollIntoView(*s);
            events.SetSelectedGameObject(back);
            return true;
        }
        // Waiting here, instead of trying older entries, unwinds stacked panels in order: if A and
        // then B were covered, A is not tried while B is still active but out of reach.
        if (s && back->activeInHierarchy()) {
            return false;  // still under its panel
        }
        covered_.pop_back();  // gone with its panel
    }
    return false;
}

void MenuNavigation::FollowCover(EventSystem& events) {
    // Assumed uncovered until shown otherwise; the flag stays set only when the focus is out of
    // reach and there is no candidate to take it, which hides the focus frame.
    focusCovered_ = false;
    GameObject* selected = events.currentSelectedGameObject();
    auto* focus = selected ? selected->GetComponent<Selectable>() : nullptr;
    if (!focus) {
        // The focused control closed with its panel: back to the one the panel covered.
        if (!covered_.empty()) {
            CollectCandidates(events);
            RestoreCovered(events);
        }
        return;
    }
    CollectCandidates(events);
    // A reachable focus ends the check and leaves covered_ waiting. Otherwise an earlier covered
    // control is preferred to the first candidate.
    if (Reachable(*focus) || RestoreCovered(events)) {
        return;
    }
    focusCovered_ = true;
    if (candidates_.empty()) {
        return;
    }
    // Still on screen but under a panel: remember it and give the panel the focus.
    if (focus->isActiveAndEnabled() && focus->IsInteractable()) {
        // A control that was disabled or made non-interactable is not remembered, so the focus
        // will not be sent back to it from here.
        covered_.emplace_back(selected);
    }
    ScrollIntoView(*candidates_.front());
    events.SetSelectedGameObject(&candidates_.front()->gameObject());
    focusCovered_ = false;
}

void MenuNavigation::Process(EventSystem& events) {
    // Runs before the keys are read, so a press in the same frame starts from the repaired focus.
    // While the keys are not in use, a covered selection is left alone.
    if (active_) {
        FollowCover(events);
    }
    const Move move = ReadMove();
    if (move == Move::None) {
        return;
    }
    // Collected again because FollowCover may have scrolled a list or been skipped. Frames without
    // a move return before this work.
    CollectCandidates(events);
    if (candidates_.empty()) {
        return;
    }
    GameObject* selected = events.currentSelectedGameObject();
    Selectable* focus = nullptr;
    // Looking the selection up among the candidates makes a selected but unusable control count as
    // no focus.
    for (Selectable* s : candidates_) {
        if (&s->gameObject() == selected) {
            focus = s;
        }
    }
    if (!focus) {
        active_ = true;
        ScrollIntoView(*candidates_.front());
        events.SetSelectedGameObject(&candidates_.front()->gameObject());
        return;
    }
    if (move == Move::Submit) {
        active_ = true;
        // The click goes straight to the object's handler, with the control's centre as pointer
        // position. Returning right after it matters, as the handler may close the menu that focus
        // and candidates_ point into.
        PointerEventData e;
        e.position = ScreenCenter(*focus);
        e.clickCount = 1;
        events::Execute<IPointerClickHandler>(&focus->gameObject(),
                                              [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        return;
    }
    // Set even if no neighbour is found, so the key still brings up the frame on the current
    // focus.
    active_ = true;
    if (Selectable* next = Neighbour(focus, move)) {
        ScrollIntoView(*next);
        events.SetSelectedGameObject(&next->gameObject());
    }
}

}  // namespace engine::ui
