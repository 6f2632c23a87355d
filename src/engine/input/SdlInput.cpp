/*
 * Translates SDL events into the engine's own input events. Translate is the way in: it maps
 * buttons, axes and scancodes through the small tables here and turns positions into drawable
 * pixels with y pointing up. That conversion uses the sizes last given to SetSizes, so they must
 * be kept up to date when the window changes. Opened controllers live in pads_ from their added
 * event until their removed event or the destructor.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL numbers left, middle and right 1, 2 and 3; here they become 0, 1 and 2. Other buttons give
// -1, which Translate drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_MIDDLE:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        default:
            return -1;
    }
}

// Leaves out untouched when it returns false, so a caller may read it only after true.
bool PadButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStick;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

bool PadAxis(Uint8 a, GamepadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::TriggerLeft;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::TriggerRight;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlInputTranslator::~SdlInputTranslator() {
    // SDL frees open controllers itself when their subsystem shuts down, so the translator has to
    // be destroyed before that.
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
}

void SdlInputTranslator::SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    // At least 1, since FromWindow divides by the window size.
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
}

void SdlInputTranslator::EnableGamepads() {
    // Skipped when the subsystem is already up. A failure is only logged, and the other devices go
    // on working. Once started, SDL reports controllers already plugged in as added events, so no
    // separate scan is needed.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Input: no game controller support: {0}", SDL_GetError());
    }
}

// Mouse positions come in window units, which on a high-density display differ from pixels, and
// with y down. With a 1000 by 500 window and a 2000 by 1000 drawable, (100, 50) scales to (200,
// 100) and flips to (200, 900).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
    float px = x * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    float py = y * static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    return {px, static_cast<float>(drawableHeight_) - py};
}

// Touch positions come as fractions of the window, so its size plays no part. On a 2000 by 1000
// drawable, (0.25, 0.1) gives (500, 900).
Vector2 SdlInputTranslator::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1.f - y) * static_cast<float>(drawableHeight_)};
}

Key SdlInputTranslator::KeyFromScancode(int sc) {
    // Scancodes name positions, not printed letters. The offset holds only while Key lists its
    // letters in the same unbroken order as SDL: D is 3 past A in both. The digit and function key
    // ranges below rely on the same.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    }
    // SDL puts 0 after 9 while Key puts Num0 before Num1, so 0 cannot join this range and has its
    // own case.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    }
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        // The keypad's Enter shares a key with Return, so game code cannot tell them apart.
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        default:
            return Key::None;
    }
}

// Appends at most one event for each SDL event and never clears out, so several calls can fill one
// list.
void SdlInputTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also makes up mouse events from touches. They are dropped here and for buttons
            // and wheel, since the finger events already carry the touch and it would count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                out.push_back(InputEvent::Mouse(T::MouseMove, 0, FromWindow(e.motion.x, e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = MouseButton(e.button.button);
            if (e.button.which != SDL_TOUCH_MOUSEID && b >= 0) {
                out.push_back(InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, b,
                                                FromWindow(e.button.x, e.button.y)));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                InputEvent w;
                w.type = T::MouseWheel;
                // A flipped wheel, as with natural scrolling, reports opposite signs; -1 turns
                // them back.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                w.wheel = Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip;
                out.push_back(w);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            T type = e.type == SDL_FINGERDOWN ? T::FingerDown
                                              : (e.type == SDL_FINGERUP ? T::FingerUp : T::FingerMove);
            out.push_back(
                InputEvent::Finger(type, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyFromScancode(e.key.keysym.scancode);
            // A held key sends further key-downs by auto-repeat; only the first is a press.
            if (key != Key::None && !e.key.repeat) {
                out.push_back(InputEvent::KeyEvent(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, key));
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one, and for buttons and
            // axes, it is the instance id. pads_ is keyed by the instance id so that those later
            // events match.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // SDL counts opens of the same controller, so this close gives back only the extra
                // one and the stored handle stays valid.
                if (pads_.count(id)) {
                    SDL_GameControllerClose(pad);
                } else {
                    pads_[id] = pad;
                    Log::Info("Input: game controller '{0}' connected",
                              SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
                    out.push_back(InputEvent::Gamepad(T::GamepadConnected, id, GamepadButton::A));
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            out.push_back(InputEvent::Gamepad(T::GamepadDisconnected, e.cdevice.which, GamepadButton::A));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            if (PadButton(e.cbutton.button, b)) {
                out.push_back(InputEvent::Gamepad(
                    e.type == SDL_CONTROLLERBUTTONDOWN ? T::GamepadButtonDown : T::GamepadButtonUp,
                    e.cbutton.which, b));
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis a;
            if (PadAxis(e.caxis.axis, a)) {
                // The raw range is -32768 to 32767, so the lowest value divides to slightly below
                // -1 and needs the clamp. Triggers run from 0 to 1.
                float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.f, -1.f, 1.f);
                // SDL's sticks point down for positive y; ours point up.
                if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) {
                    v = -v;
                }
                out.push_back(InputEvent::GamepadAxisEvent(e.caxis.which, a, v));
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A default-constructed event stands for the loss of focus; going to the
                // background, a mobile event, sends the same.
                out.push_back(InputEvent{});
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back(InputEvent{});
            break;
        default:
            break;
    }
}

}  // namespace engine
