#include "engine/app/WindowedBackend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Gui.h"
#if defined(__EMSCRIPTEN__)
#include "engine/app/web/PageClock.h"
#endif

namespace engine {
namespace {

// A frame longer than this was a stall (a dragged window, a breakpoint, a slow load).
constexpr double kStallSeconds = 0.25;

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool OffscreenDriver() {
    // SDL returns null here while no video driver is initialised.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0;
}

// Shrinks the default size to 90 % of the usable screen height, keeping the aspect.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    if (OffscreenDriver() || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) {
        return;
    }
    double scale = std::min({1.0, usable.h * 0.9 / height, usable.w * 0.9 / width});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

#if defined(SDL_VIDEO_DRIVER_X11)
// The window named by `window`'s _NET_SUPPORTING_WM_CHECK property, or None.
Window SupportingWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &items, &after, &data);
    Window named = None;
    if (status == Success && type == XA_WINDOW && format == 32 && items == 1 && data) {
        named = *reinterpret_cast<Window*>(data);
    }
    if (data) {
        XFree(data);
    }
    return named;
}

int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}
#endif

// Whether a window manager runs now that can honour a fullscreen request. Under X11 without one
// (a bare X server, a kiosk, a window manager that has quit), SDL's desktop fullscreen only
// changes SDL's idea of the size: the window keeps its own, so the picture is cropped and the
// clicks miss. A window manager that quit leaves its root property behind, naming a window that
// is gone: the named window must exist and name itself, as a running one's does.
bool WindowManagerHonoursFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) {
            return false;
        }
        const Window named = SupportingWindow(display, DefaultRootWindow(display), check);
        if (named == None) {
            return false;
        }
        // Asking a window that is gone raises BadWindow: caught here, it only means "none".
        XSync(display, False);
        auto* previous = XSetErrorHandler(IgnoreXError);
        const Window self = SupportingWindow(display, named, check);
        XSync(display, False);
        XSetErrorHandler(previous);
        return self == named;
    }
#else
    (void)window;
#endif
    return true;
}

}  // namespace

std::unique_ptr<WindowedBackend> WindowedBackend::Create(const WindowOptions& options, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<WindowedBackend> {
        if (error) {
            *error = fmt::format("{}: {}", what, SDL_GetError());
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail("SDL video does not start");
    }
#if defined(HORDE_GLES)
    // OpenGL ES 3.0: WebGL 2 in the browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    int width = std::max(1, options.width);
    int height = std::max(1, options.height);
    if (!options.sizeGiven) {
        FitToScreen(width, height);
    }
    std::unique_ptr<WindowedBackend> backend(new WindowedBackend());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags);
    if (!backend->window_) {
        return fail("Can't open a window");
    }
    backend->context_ = SDL_GL_CreateContext(backend->window_);
    if (!backend->context_) {
#if defined(HORDE_GLES)
        return fail("Can't make an OpenGL ES 3.0 (WebGL 2) context");
#else
        return fail("Can't make an OpenGL 3.3 core context");
#endif
    }
    SDL_GL_MakeCurrent(backend->window_, backend->context_);
#if defined(__EMSCRIPTEN__)
    // The browser paces the frames to the display (animation frames): never wait on top of it.
    backend->vsync_ = true;
#else
    backend->vsync_ = options.vsync && !OffscreenDriver() && SDL_GL_SetSwapInterval(1) == 0;
#endif
    if (!backend->vsync_) {
        SDL_GL_SetSwapInterval(0);
    }
    if (options.fullscreen) {
        backend->SetFullscreen(true);
    }
    backend->RefreshSizes();
    backend->startCounter_ = Seconds();
    Log::Info("Window {}x{} (drawable {}x{}), video driver {}, vsync {}", backend->windowWidth_,
              backend->windowHeight_, backend->drawableWidth_, backend->drawableHeight_,
              backend->videoDriver(), backend->vsync_ ? "on" : "off");
    return backend;
}

WindowedBackend::~WindowedBackend() {
    // The context goes before the window it was made for, and both go before the video subsystem.
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* WindowedBackend::videoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "none";
}

double WindowedBackend::Now() {
#if defined(__EMSCRIPTEN__)
    if (web::FixedClock()) {
        return fixedNow_;
    }
#endif
    return Seconds() - startCounter_;
}

void WindowedBackend::RefreshSizes() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    // The drawable size is kept at 1 or more, while the window size stays as SDL reports it, which
    // is why FeedGuiPointer checks for zero before dividing.
    drawableWidth_ = std::max(1, drawableWidth_);
    drawableHeight_ = std::max(1, drawableHeight_);
}

void WindowedBackend::SetFullscreen(bool on) {
    if (on == fullscreen_) {
        return;
    }
    // Asked at every toggle: the window manager may have come or gone since the last one.
    const bool managed = WindowManagerHonoursFullscreen(window_);
    if (coveringDisplay_ || (on && !managed)) {
        CoverDisplay(on);
    } else if (on) {
        SDL_GetWindowPosition(window_, &restoreRect_.x, &restoreRect_.y);
        SDL_GetWindowSize(window_, &restoreRect_.w, &restoreRect_.h);
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
            fullscreen_ = true;
        } else {
            Log::Warning("Can't switch fullscreen on: {}", SDL_GetError());
        }
    } else if (SDL_SetWindowFullscreen(window_, 0) == 0) {
        fullscreen_ = false;
        if (!managed && restoreRect_.w > 0 && restoreRect_.h > 0) {
            // The window manager that made the window fullscreen has gone: nobody else puts
            // the window back to its size.
            SDL_SetWindowSize(window_, restoreRect_.w, restoreRect_.h);
            SDL_SetWindowPosition(window_, restoreRect_.x, restoreRect_.y);
        }
    } else {
        Log::Warning("Can't switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
    }
    // The layout follows the size the window really has now, not the screen's.
    SDL_PumpEvents();
    RefreshSizes();
}

void WindowedBackend::CoverDisplay(bool on) {
    if (on) {
        SDL_Rect bounds;
        // SDL gives a negative index when it can't tell the display; the first one is used then.
        // On failure nothing has changed yet, so the window simply stays as it was.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
            Log::Warning("Can't switch fullscreen on: {}", SDL_GetError());
            return;
        }
        // Saved before the border, position and size change, since these are the values that
        // switching back restores.
        SDL_GetWindowPosition(window_, &restoreRect_.x, &restoreRect_.y);
        SDL_GetWindowSize(window_, &restoreRect_.w, &restoreRect_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, restoreRect_.w, restoreRect_.h);
        SDL_SetWindowPosition(window_, restoreRect_.x, restoreRect_.y);
    }
    coveringDisplay_ = on;
    fullscreen_ = on;
}

void WindowedBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            RefreshSizes();
            break;
        default:
            break;
    }
}

void WindowedBackend::FeedGuiPointer(const SDL_Event& event) {
    // Window points to drawable pixels (they differ on high-DPI screens).
    float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / windowWidth_ : 1.f;
    float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / windowHeight_ : 1.f;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // On a window 720 points wide with 1440 drawable pixels, sx is 2, so a pointer at x =
            // 100 is passed on as 200.
            GUI::SetPointer(event.motion.x * sx, event.motion.y * sy,
                            (event.motion.state & SDL_BUTTON_LMASK) != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                GUI::SetPointer(event.button.x * sx, event.button.y * sy, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        default:
            break;
    }
}

bool WindowedBackend::PollEvents() {
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit request, so the events still queued reach the GUI
                // and the listeners.
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event);
                break;
            case SDL_KEYDOWN:
                // Key repeat is ignored, or holding the key down would keep switching back and
                // forth.
                if (!event.key.repeat &&
                    (event.key.keysym.sym == SDLK_F11 ||
                     (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullscreen();
                }
                break;
            default:
                break;
        }
        // Runs after the window handling above, so a resize earlier in the queue already counts in
        // the pointer scale.
        FeedGuiPointer(event);
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            listeners_[i].fn(event);
        }
    }
    return keepRunning;
}

float WindowedBackend::NextFrameDelta() {
#if defined(__EMSCRIPTEN__)
    if (web::FixedClock()) {
        // One nominal frame per animation frame, counted as the headless clock counts them.
        constexpr float kStep = 1.f / 60.f;
        fixedNow_ += kStep;
        return kStep;
    }
#endif
    double now = Now();
    double nominal = Time::targetFrameRate() > 0 ? 1.0 / Time::targetFrameRate() : 1.0 / 60.0;
    double delta = lastFrameStart_ < 0.0 ? nominal : now - lastFrameStart_;
    lastFrameStart_ = now;
    if (delta > kStallSeconds) {
        delta = nominal;
    }
    return static_cast<float>(std::max(delta, 0.0));
}

void WindowedBackend::EndFrame() {
    int target = Time::targetFrameRate();
    // With vsync the buffer swap already does the waiting.
    if (vsync_ || target <= 0 || lastFrameStart_ < 0.0) {
        return;
    }
    // Counted from the start of the frame, so its work is included: at 60 frames per second, 10 ms
    // of work leaves about 6.7 ms to wait.
    WaitUntil(lastFrameStart_ + 1.0 / target);
}

void WindowedBackend::WaitUntil(double deadline) {
    // Sleep to just short of the deadline, then spin the rest: the kernel wakes a sleeper within
    // ~0.1 ms, so the spin stays short and the pace stays even without burning a core.
    constexpr double kSpinSeconds = 0.0002;
    double left = deadline - Now();
    if (left > kSpinSeconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left - kSpinSeconds));
    }
    while (Now() < deadline) {
    }
}

void WindowedBackend::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

int WindowedBackend::AddEventListener(EventListener listener) {
    listeners_.push_back({nextListenerId_, std::move(listener)});
    // Ids only count up, so an id that was already removed can't match a later listener.
    return nextListenerId_++;
}

void WindowedBackend::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
