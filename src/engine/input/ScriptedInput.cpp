/*
 * Plays a queue of input steps as raw events, a frame at a time. The chained calls only append
 * steps; EmitFrame() plays the front one through Play(), which returns true when the step can be
 * dropped. Each step counts its own played frames, and that count picks between press, move and
 * lift. The finger a drag leaves down lives outside the steps, in fingerHeld_, heldFinger_ and
 * heldAt_, so that later steps can move or lift it.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ScriptedInput& ScriptedInput::Tap(const Vector2& screen, int holdFrames) {
    Step s{Kind::Tap};
    s.from = screen;
    // At least 1, so the lift falls on a later frame than the press.
    s.frames = std::max(holdFrames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::TapObject(std::string nameOrPath, int holdFrames) {
    Step s{Kind::TapObject};
    // Only the name is stored; the lookup happens when the step starts, so the object need not
    // exist yet.
    s.object = std::move(nameOrPath);
    s.frames = std::max(holdFrames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::Hold(const Vector2& screen, int frames) {
    return Tap(screen, frames);
}

ScriptedInput& ScriptedInput::Drag(const Vector2& from, const Vector2& to, int frames, bool release) {
    Step s{Kind::Drag};
    s.from = from;
    s.to = to;
    // The minimum of 1 also keeps Play() from dividing by zero when it works out the fraction of
    // the way.
    s.frames = std::max(frames, 1);
    s.release = release;
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(const Vector2& to, int frames) {
    Step s{Kind::MoveTo};
    s.to = to;
    s.frames = std::max(frames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    steps_.push_back(Step{Kind::Release});
    return *this;
}

ScriptedInput& ScriptedInput::PressKey(Key key, int frames) {
    Step s{Kind::Key};
    s.key = key;
    s.frames = std::max(frames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::PressGamepadButton(GamepadButton button, int frames) {
    Step s{Kind::Pad};
    s.button = button;
    s.frames = std::max(frames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::SetGamepadAxis(GamepadAxis axis, float value) {
    Step s{Kind::Axis};
    s.axis = axis;
    s.value = value;
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    Step s{Kind::Wait};
    // Unlike the other counts this may be 0, which EmitFrame() treats as taking no frame at all.
    s.frames = std::max(frames, 0);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::WaitForObject(std::string nameOrPath, int maxFrames) {
    Step s{Kind::WaitForObject};
    s.object = std::move(nameOrPath);
    s.frames = std::max(maxFrames, 1);
    steps_.push_back(s);
    return *this;
}

ScriptedInput& ScriptedInput::WaitUntilFrame(std::int64_t frame) {
    Step s{Kind::WaitUntilFrame};
    s.untilFrame = frame;
    steps_.push_back(s);
    return *this;
}

void ScriptedInput::Clear() {
    steps_.clear();
    // The steps that would have lifted the dragged finger are gone, so EmitFrame() is told to do
    // it before any step queued later.
    if (fingerHeld_) {
        liftOnNextFrame_ = true;
    }
}

namespace {

// Found, and when it is a button, one that can be pressed.
bool Usable(const GameObject* go) {
    // An object without a Selectable counts as usable; null does not.
    const auto* button = go ? go->GetComponent<ui::Selectable>() : nullptr;
    return go && (!button || button->IsInteractable());
}

// Whether the object's own name and its parents' end the path ("Window/BuyBtn").
bool PathEndsAt(const Transform& t, std::string_view path) {
    // Compares names from the end of the path while climbing the parents. For "Window/BuyBtn" the
    // object must be named BuyBtn and its parent Window; what lies above Window is not looked at.
    // Running out of parents before the path is used up is a mismatch.
    const Transform* at = &t;
    while (!path.empty()) {
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->gameObject().name() != name) {
            return false;
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        at = at->parent();
    }
    return true;
}

// The active objects whose names end the path, in hierarchy order: the first usable button
// among them, else the first of them.
GameObject* FindTapTarget(const Scene& scene, std::string_view path) {
    GameObject* first = nullptr;
    // An explicit stack for a depth-first walk, one root at a time so that matches come in
    // hierarchy order.
    std::vector<const Transform*> open;
    for (GameObject* root : scene.RootObjects()) {
        open.push_back(&root->transform());
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            GameObject& go = t->gameObject();
            if (!go.activeInHierarchy()) {
                // Skipping here, before the children are pushed, leaves out the whole branch below
                // an inactive object.
                continue;
            }
            if (PathEndsAt(*t, path)) {
                if (Usable(&go)) {
                    return &go;
                }
                // Remembers the first match that cannot be pressed, returned only if no usable one
                // turns up.
                first = first ? first : &go;
            }
            const auto& children = t->children();
            // Pushed in reverse so that the first child is popped first.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                open.push_back(*it);
            }
        }
    }
    return first;
}

}  // namespace

bool ScriptedInput::FindObjectCenter(const std::string& nameOrPath, Vector2& out) {
    Scene* scene = Scene::CurrentOrNull();
    GameObject* go = scene ? scene->Find(nameOrPath) : nullptr;
    // The exact lookup has priority if its result is usable. Otherwise the search by path end may
    // replace it, and if that finds nothing the first result stands. A button that is not
    // interactable can therefore still be returned.
    if (scene && !Usable(go)) {
        // Not found from a root, or not usable: the first usable one whose path ends so.
        if (GameObject* target = FindTapTarget(*scene, nameOrPath)) {
            go = target;
        }
    }
    if (!go) {
        return false;
    }
    if (auto* rt = dynamic_cast<ui::RectTransform*>(&go->transform())) {
        out = Vector2(rt->worldCenter());
    } else {
        out = Vector2(go->transform().position());
    }
    return true;
}

void ScriptedInput::EmitFrame(InputEvents& out) {
    using T = InputEvent::Type;
    // The lift left over from Clear() takes a frame of its own; new steps start on the next one.
    if (liftOnNextFrame_) {
        liftOnNextFrame_ = false;
        if (fingerHeld_) {
            out.push_back(InputEvent::Finger(T::FingerUp, heldFinger_, heldAt_));
            fingerHeld_ = false;
            return;
        }
    }
    while (!steps_.empty()) {
        Step& step = steps_.front();
        // Worked out before Play(), as the step may be popped by the time the answer is needed.
        // Instant steps let the loop go on: two axis settings followed by a tap all send their
        // events in one frame.
        const bool instant = step.kind == Kind::Axis || (step.kind == Kind::Wait && step.frames == 0) ||
                             (step.kind == Kind::WaitUntilFrame && Time::frameCount() >= step.untilFrame);
        bool done = Play(step, out);
        if (done) {
            steps_.pop_front();
        }
        // A step that is not instant uses up the frame even when it ends at once, such as a
        // Release with no finger down.
        if (!instant) {
            return;  // one step-frame per frame
        }
    }
}

bool ScriptedInput::Play(Step& s, InputEvents& out) {
    using T = InputEvent::Type;
    // f is the number of frames this step has already played, so 0 marks its start.
    const int f = s.frame++;
    switch (s.kind) {
        case Kind::TapObject:
            if (f == 0) {
                // The position is looked up once and kept in s.from, so the lift lands where the
                // press did even if the object moves meanwhile. When nothing is found the step
                // ends with a warning and the script goes on.
                if (!FindObjectCenter(s.object, s.from)) {
                    Log::Warning("ScriptedInput: no active UI object '{0}' to tap", s.object);
                    return true;
                }
            }
            [[fallthrough]];
        case Kind::Tap:
            if (f == 0) {
                s.finger = NewFinger();
                out.push_back(InputEvent::Finger(T::FingerDown, s.finger, s.from));
                return false;
            }
            // With a hold of 3 the press is at f = 0 and the lift at f = 3, so the step spans four
            // frames.
            if (f >= s.frames) {
                out.push_back(InputEvent::Finger(T::FingerUp, s.finger, s.from));
                return true;
            }
            return false;
        case Kind::Drag:
            if (f == 0) {
                // An earlier drag may have left its finger down. It is lifted first, and the
                // counter is taken back so that the next frame is f = 0 again and does the press.
                if (fingerHeld_) {
                    out.push_back(InputEvent::Finger(T::FingerUp, heldFinger_, heldAt_));
                    fingerHeld_ = false;
                    --s.frame;  // press on the next frame
                    return false;
                }
                s.finger = NewFinger();
                fingerHeld_ = true;
                heldFinger_ = s.finger;
                heldAt_ = s.from;
                out.push_back(InputEvent::Finger(T::FingerDown, s.finger, s.from));
                return false;
            }
            if (f <= s.frames) {
                // Moves run from f = 1 to s.frames: with 10 frames, f = 5 is halfway and f = 10
                // reaches the target.
                heldAt_ = s.from + (s.to - s.from) * (static_cast<float>(f) / static_cast<float>(s.frames));
                out.push_back(InputEvent::Finger(T::FingerMove, s.finger, heldAt_));
                // Without release the step ends on the last move and fingerHeld_ stays true for
                // MoveTo and Release. With it, one more frame follows for the lift.
                return !s.release && f == s.frames;
            }
            out.push_back(InputEvent::Finger(T::FingerUp, s.finger, heldAt_));
            fingerHeld_ = false;
            return true;
        case Kind::MoveTo:
            if (!fingerHeld_) {
                return true;
            }
            // The start is read when the step begins, since the finger's place is not known while
            // the script is being queued.
            if (f == 0) {
                s.from = heldAt_;
            }
            // There is no press frame here, so the count starts at f + 1: over 4 frames the
            // fractions are 0.25, 0.5, 0.75 and 1.
            heldAt_ = s.from + (s.to - s.from) * (static_cast<float>(f + 1) / static_cast<float>(s.frames));
            out.push_back(InputEvent::Finger(T::FingerMove, heldFinger_, heldAt_));
            return f + 1 >= s.frames;
        case Kind::Release:
            if (fingerHeld_) {
                out.push_back(InputEvent::Finger(T::FingerUp, heldFinger_, heldAt_));
                fingerHeld_ = false;
            }
            return true;
        case Kind::Key:
            if (f == 0) {
                out.push_back(InputEvent::KeyEvent(T::KeyDown, s.key));
                return false;
            }
            if (f >= s.frames) {
                out.push_back(InputEvent::KeyEvent(T::KeyUp, s.key));
                return true;
            }
            return false;
        case Kind::Pad:
            if (f == 0) {
                // Scripted buttons and axes share the pad id -1, so they act as a single pad.
                out.push_back(InputEvent::Gamepad(T::GamepadButtonDown, -1, s.button));
                return false;
            }
            if (f >= s.frames) {
                out.push_back(InputEvent::Gamepad(T::GamepadButtonUp, -1, s.button));
                return true;
            }
            return false;
        case Kind::Axis:
            out.push_back(InputEvent::GamepadAxisEvent(-1, s.axis, s.value));
            return true;
        case Kind::Wait:
            // Wait(3) ends on its third frame, at f = 2, and the next step starts on the frame
            // after.
            return f + 1 >= s.frames;
        case Kind::WaitUntilFrame:
            return Time::frameCount() >= s.untilFrame;
        case Kind::WaitForObject: {
            Scene* scene = Scene::CurrentOrNull();
            // Finding the object still uses this frame, so a tap queued behind it starts on the
            // next one.
            if (scene && Usable(FindTapTarget(*scene, s.object))) {
                return true;
            }
            // Giving up also ends the step, so a missing object delays the script but does not
            // stop it.
            if (f + 1 >= s.frames) {
                Log::Warning("ScriptedInput: UI object '{0}' did not appear in {1} frames", s.object,
                             s.frames);
                return true;
            }
            return false;
        }
    }
    return true;
}

}  // namespace engine
