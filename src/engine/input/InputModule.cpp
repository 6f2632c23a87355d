/*
 * Gathers events between frames and turns them into one input state per frame. Window events pass
 * through a translator into the pending queue. OnInput then adds the script's events, lets a
 * source replace the lot, and applies the result. The module registers itself and its state as
 * current when built, and withdraws both when destroyed.
 */
#include "engine/input/InputModule.h"

#include "engine/app/Application.h"
#include "engine/app/WindowedBackend.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Gui.h"

namespace engine {
namespace {
InputModule* g_current = nullptr;
}

InputModule::InputModule() {
    g_current = this;
    InputState::SetCurrent(&state_);
}

InputModule::~InputModule() {
    if (window_) {
        window_->RemoveEventListener(listener_);
    }
    // A module built later may have taken over, and its registration must survive this one's end.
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

void InputModule::ListenTo(WindowedBackend& window) {
    if (window_) {
        window_->RemoveEventListener(listener_);
    }
    window_ = &window;
    translator_ = std::make_unique<SdlInputTranslator>();
    translator_->EnableGamepads();
    listener_ = window.AddEventListener([this](const SDL_Event& event) {
        // The window can be resized between events, so the sizes are refreshed for each one.
        translator_->SetSizes(window_->screenWidth(), window_->screenHeight(), window_->windowWidth(),
                              window_->windowHeight());
        translated_.clear();
        translator_->Translate(event, translated_);
        pending_.insert(pending_.end(), translated_.begin(), translated_.end());
    });
}

void InputModule::OnInput() {
    // Read before EmitFrame, which may use up the script's last events.
    const bool scripted = !script_.idle();
    state_.BeginFrame();
    script_.EmitFrame(pending_);
    InputEvents& events = source_ ? sourced_ : pending_;
    if (source_) {
        pending_.clear();
        source_->EventsOf(Time::frameCount(), sourced_);
    }
    if (observer_) {
        // Copied before Apply, which removes what it consumes.
        frameEvents_.assign(events.begin(), events.end());
    }
    state_.Apply(events);
    if (observer_) {
        // Apply takes events from the front; what is left waits for the next frame.
        observer_->OnFrameInput(Time::frameCount(), frameEvents_.data(), frameEvents_.size() - events.size());
    }
    // A window feeds the GUI from its mouse itself.
    if (!window_ || scripted || source_) {
        FeedGuiPointer();
    }
}

void InputModule::FeedGuiPointer() {
    const Application* app = Application::Current();
    if (!app || state_.touches().empty()) {
        return;
    }
    const Touch& t = state_.touches().front();
    // The GUI counts from the top-left corner.
    GUI::SetPointer(t.position.x, static_cast<float>(app->screenHeight()) - t.position.y, !t.ended());
}

}  // namespace engine
