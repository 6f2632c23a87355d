#pragma once
// The input service: gathers the events that back ends and the script push, and at the start
// of every frame turns them into the state that Input reports. Add it before the UI module.

#include <deque>

#include "engine/app/Module.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class InputModule : public Module {
  public:
    InputModule();
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    static InputModule* Current();

    void OnInput() override;

    // Queues a platform event for the next frame's state.
    void Push(const InputEvent& event) { pending_.push_back(event); }
    ScriptedInput& script() { return script_; }
    const InputState& state() const { return state_; }

  private:
    std::deque<InputEvent> pending_;
    InputState state_;
    ScriptedInput script_;
};

}  // namespace engine
