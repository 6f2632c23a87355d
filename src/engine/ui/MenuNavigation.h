#pragma once
// Menus by keyboard and gamepad. Arrows, the d-pad or the left stick move the focus to the
// nearest usable control in that direction; Tab and Shift+Tab step through the controls in
// reading order (top to bottom, left to right), wrapping; Enter, Space or gamepad A press the
// focused control (Alt+Enter is the fullscreen key, not a press). The focus is the event
// system's selection. Only controls that a tap at their centre would reach take part, so a
// modal panel over a menu keeps the focus to itself; controls set to Navigation::None or
// without keyboardFocus() never take it (the play HUD, where the keys steer and Space presses
// fever). The first key with no
// usable focus only puts the focus on the first control, so nothing is pressed unseen.
// A focus that a newly opened panel covers moves into that panel at once (its first control);
// when the panel closes, the focus goes back to the control it covered.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class EventSystem;
class Selectable;

class MenuNavigation {
  public:
    // One frame of keys: moves the focus or presses the focused control.
    void Process(EventSystem& events);
    // The focus came from the keys (its frame is drawn) until the next pointer press.
    bool active() const { return active_; }
    void SetActive(bool on) { active_ = on; }
    // The keys' focus frame is to be drawn: keys in use and the focus not under another panel.
    bool FrameShown() const { return active_ && !focusCovered_; }
    // The usable controls now, in reading order.
    const std::vector<Selectable*>& CollectCandidates(const EventSystem& events);

  private:
    enum class Move { None, Up, Down, Left, Right, Next, Previous, Submit };
    Move ReadMove();
    Selectable* Neighbour(const Selectable* from, Move move) const;
    // Keeps the keys' focus on a control that can be reached: into a panel that covered it,
    // back to the covered control when the panel is gone.
    void FollowCover(EventSystem& events);
    bool Reachable(const Selectable& s) const;
    // Puts the focus back on the latest covered control that can be reached again.
    bool RestoreCovered(EventSystem& events);

    std::vector<Selectable*> candidates_;
    // Controls whose focus a panel over them took, the most recent last.
    std::vector<Ref<GameObject>> covered_;
    Vector2 lastStick_{0.f};
    bool active_ = false;
    bool focusCovered_ = false;
};

// The screen-space centre of a control's rectangle.
Vector2 ScreenCenter(const Selectable& s);

}  // namespace engine::ui
