#include "engine/input/InputModule.h"

namespace engine {
namespace {
InputModule* g_current = nullptr;
}

InputModule::InputModule() {
    g_current = this;
    InputState::SetCurrent(&state_);
}

InputModule::~InputModule() {
    if (g_current == this) {
        g_current = nullptr;
    }
    if (InputState::Current() == &state_) {
        InputState::SetCurrent(nullptr);
    }
}

InputModule* InputModule::Current() {
    return g_current;
}

void InputModule::OnInput() {
    state_.BeginFrame();
    script_.EmitFrame(pending_);
    state_.Apply(pending_);
}

}  // namespace engine
