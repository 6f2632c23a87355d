#pragma once
// An engine service plugged into the frame loop (physics, renderer, input, audio, saving).
// The application calls each hook at its place in the frame order; modules run in the
// order they were added.

namespace engine {

class Module {
public:
    virtual ~Module() = default;
    // Step 1: collect input events.
    virtual void OnInput() {}
    // Step 2, inside each fixed step, after FixedUpdate: the physics step and contacts.
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Step 3, before Start/Update (for example: sync animation state).
    virtual void OnBeforeUpdate() {}
    // Step 3, after LateUpdate.
    virtual void OnAfterLateUpdate() {}
    // Step 4: rendering, then the immediate-mode GUI pass, then presenting the frame.
    virtual void OnRender() {}
    virtual void OnGUI() {}
    virtual void OnPresent() {}
    // Step 5, after deferred destruction and any scene load (for example: save preferences).
    virtual void OnEndFrame() {}
    // Just before a scene load destroys objects.
    virtual void OnSceneUnloading() {}
    virtual void OnShutdown() {}
};

}  // namespace engine
