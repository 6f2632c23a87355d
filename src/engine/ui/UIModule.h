#pragma once
// The UI service. Before each frame's updates it fits the canvases to the screen, lays out
// the layout groups and runs the event system on the frame's touches; on request it builds the
// frame's draw lists (screen space and world space) for a renderer. Add it after the input
// module.

#include <cstdint>
#include <vector>

#include "engine/app/Module.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
class GameObject;
struct Color;
}  // namespace engine

namespace engine::ui {

class Canvas;

class UIModule : public Module {
  public:
    UIModule();
    ~UIModule() override;
    UIModule(const UIModule&) = delete;
    UIModule& operator=(const UIModule&) = delete;

    static UIModule* Current();

    void OnBeforeUpdate() override;
    void OnSceneUnloading() override;

    EventSystem& eventSystem() { return events_; }

    // Canvases sized to the screen and layout groups applied, now.
    void UpdateLayout();
    // This frame's draw lists, built on the first request of the frame.
    const UIDrawList& screenDrawList();
    const UIDrawList& worldDrawList();
    // Builds both lists again from the current state.
    void BuildDrawLists();

  private:
    void EnsureBuilt();
    void DrawFocusFrames();
    void DrawFrame(GameObject* go, float width, const Color& color);

    EventSystem events_;
    UIDrawList screen_;
    UIDrawList world_;
    std::int64_t builtFrame_ = -1;
    std::vector<Canvas*> roots_;
};

}  // namespace engine::ui
