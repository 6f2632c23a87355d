#pragma once
// The renderer: an engine module that draws every enabled camera in order of depth (shadow
// map first), then the immediate-mode GUI, then presents the frame. It needs the window's GL
// context; headless runs have no renderer at all.

#include <memory>
#include <string>

#include "engine/app/Module.h"
#include "engine/render/PassTimes.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Screenshot.h"

namespace engine {

class WindowedBackend;

struct RenderStats {
    int objects = 0;
    int drawCalls = 0;
    int triangles = 0;  // mesh triangles over every pass (shadow map included)
    int particles = 0;
    int cameras = 0;
};

class Renderer : public Module {
  public:
    explicit Renderer(WindowedBackend& window);
    ~Renderer() override;

    // False when the GL programs could not be built (the cause was logged).
    bool ok() const;

    void OnRender() override;
    void OnGUI() override;
    void OnPresent() override;
    void OnShutdown() override;

    // Keeps a copy of every presented frame so the last one can be saved after the run.
    void SetKeepLastFrame(bool on);
    bool ReadLastFrame(PixelImage& out);
    bool SaveLastFrame(const std::string& path);
    // Waits for the GPU after each frame (timed runs measure the whole frame).
    void SetFinishEachFrame(bool on);
    // Times the passes on the GPU (see PassTimes); false when the driver has no timer queries.
    bool SetTimePasses(bool on);
    // The latest frame whose pass times have come back (a few frames behind the one drawn).
    const PassTimes& passTimes() const;

    const RenderStats& stats() const;

    // The size the 3D passes draw at, against the window's (see RenderScale).
    RenderScale& renderScale();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
