#pragma once
// The input service: gathers the events that back ends and the script push, and at the start
// of every frame turns them into the state that Input reports. Add it before the UI module.
// Headless, or while a script plays, the first touch also drives the development GUI's pointer.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/app/Module.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class SdlInputTranslator;
class WindowedBackend;

// Told, every frame, of the events the frame consumed (a recorder).
class InputFrameObserver {
  public:
    virtual ~InputFrameObserver() = default;
    virtual void OnFrameInput(std::int64_t frame, const InputEvent* events, std::size_t count) = 0;
};

// Gives a frame its events instead of the window and the script (a replay).
class InputFrameSource {
  public:
    virtual ~InputFrameSource() = default;
    virtual void EventsOf(std::int64_t frame, InputEvents& out) = 0;
};

class InputModule : public Module {
  public:
    InputModule();
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    static InputModule* Current();

    void OnInput() override;

    // Takes the window's touches, mouse, keys and game controllers from now on.
    void ListenTo(WindowedBackend& window);

    // Queues a platform event for the next frame's state.
    void Push(const InputEvent& event) { pending_.push_back(event); }
    ScriptedInput& script() { return script_; }
    void SetObserver(InputFrameObserver* observer) { observer_ = observer; }
    // While a source is set, the window's and the script's events are dropped (the script still
    // runs, so whoever waits for it sees it move on).
    void SetSource(InputFrameSource* source) { source_ = source; }
    const InputState& state() const { return state_; }

  private:
    void FeedGuiPointer();

    InputEvents pending_;
    InputState state_;
    ScriptedInput script_;
    WindowedBackend* window_ = nullptr;
    int listener_ = 0;
    std::unique_ptr<SdlInputTranslator> translator_;
    std::vector<InputEvent> translated_;
    InputFrameObserver* observer_ = nullptr;
    InputFrameSource* source_ = nullptr;
    InputEvents sourced_;
    std::vector<InputEvent> frameEvents_;
};

}  // namespace engine
