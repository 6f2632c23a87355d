#pragma once
// The desktop back end: an SDL2 window with an OpenGL 3.3 core context. Portrait 540 × 960 by
// default (shrunk to fit the screen), resizable, high-DPI aware (the screen size is the
// drawable size in pixels), vsync when the driver offers it, the target frame rate held by
// waiting when it does not, and fullscreen on F11 or Alt+Enter. A frame after a stall counts
// as one ordinary frame, so the game never jumps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Backend.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Horde Runner";
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // an explicit size is kept as it is; the default is fitted to the screen
    bool fullscreen = false;
    bool vsync = true;
};

class WindowedBackend : public Backend {
  public:
    // Opens the window and its GL context; on failure returns none and says why in `error`.
    static std::unique_ptr<WindowedBackend> Create(const WindowOptions& options, std::string* error);
    ~WindowedBackend() override;

    bool headless() const override { return false; }
    double Now() override;
    bool PollEvents() override;
    float NextFrameDelta() override;
    void EndFrame() override;
    int screenWidth() const override { return drawableWidth_; }
    int screenHeight() const override { return drawableHeight_; }

    void SwapBuffers();
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }
    // Window size in screen points (differs from the drawable size on high-DPI screens).
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    const char* videoDriver() const;

    // Other services (input) see every platform event after the window has handled it.
    using EventListener = std::function<void(const SDL_Event&)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

  private:
    WindowedBackend() = default;
    void RefreshSizes();
    // Fullscreen with no window manager to ask: a borderless window over the whole display,
    // and back to the size and place it had.
    void CoverDisplay(bool on);
    void HandleWindowEvent(const SDL_Event& event);
    void FeedGuiPointer(const SDL_Event& event);
    // Waits for the frame deadline (seconds since start): a precise sleep, then a short spin.
    void WaitUntil(double deadline);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    bool fullscreen_ = false;
    bool coveringDisplay_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } restoreRect_;
    bool vsync_ = false;
    double startCounter_ = 0.0;
    double lastFrameStart_ = -1.0;
    double fixedNow_ = 0.0;  // the browser's fixed clock (web build)
    struct Listener {
        int id;
        EventListener fn;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
