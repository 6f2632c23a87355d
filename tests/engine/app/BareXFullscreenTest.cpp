#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/WindowedBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"

// Xlib last: its macros (None, Status, ...) would clash with the engine's names.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace engine;

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;

// An X server with no window manager, as on a bare kiosk: nobody honours a fullscreen request.
class BareXServer {
  public:
    // With -displayfd Xvfb picks a free display and writes its number to the pipe once it is
    // ready, so the read below both learns the number and waits for the start.
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            // Reached only if Xvfb could not be run. _exit skips the exit handlers inherited from
            // the test process, and the closed pipe makes the parent's read return 0.
            _exit(127);
        }
        // The parent must drop its own write end, or the read would wait forever when the child
        // dies without writing.
        close(fds[1]);
        char buffer[16] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (pid_ <= 0 || n <= 0) {
            return false;
        }
        // The server writes the number with a newline, so "99\n" becomes ":99".
        display_ = ":" + std::string(buffer, static_cast<std::size_t>(n));
        while (!display_.empty() && (display_.back() == '\n')) {
            display_.pop_back();
        }
        return true;
    }
    ~BareXServer() {
        // The guard matters: with pid -1 kill would signal every process the user may signal. It
        // also covers a Start that failed after the fork. The wait reaps the child.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// The size the X server gives the window, not the one SDL believes in.
SDL_Point RealWindowSize(SDL_Window* window) {
    // SDL needs the version filled in before the query. A failed query gives 0 x 0, which matches
    // none of the expected sizes.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Point size{0, 0};
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return size;
    }
    XWindowAttributes attributes;
    // Waits until the server has handled the requests sent so far, so the attributes include a
    // resize just asked for.
    XSync(info.info.x11.display, False);
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        size = {attributes.width, attributes.height};
    }
    return size;
}

// What a window manager that has quit leaves behind: the root's _NET_SUPPORTING_WM_CHECK still
// names its check window, which is gone.
void LeaveAQuitWindowManagersMark(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE);
    Display* display = info.info.x11.display;
    const Window root = DefaultRootWindow(display);
    Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom atom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display, root, atom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
    XChangeProperty(display, check, atom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
    XDestroyWindow(display, check);
    XSync(display, False);
}

void FullscreenCoversTheScreen(bool windowManagerQuit) {
    BareXServer server;
    if (!server.Start()) {
        GTEST_SKIP() << "no Xvfb";
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    WindowOptions options;
    options.width = 400;
    options.height = 600;
    options.sizeGiven = true;
    options.vsync = false;
    std::string error;
    auto owned = WindowedBackend::Create(options, &error);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!owned) {
        GTEST_SKIP() << "no GL window on Xvfb: " << error;
    }
    WindowedBackend& window = *owned;
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    if (windowManagerQuit) {
        LeaveAQuitWindowManagersMark(sdl);
    }
    Application app(std::move(owned));
    auto& ui = app.AddModule<ui::UIModule>();
    ui::Canvas* canvas = ui::Canvas::Create("Canvas");
    ASSERT_NE(canvas, nullptr);
    app.Step();

    struct Case {
        bool fullscreen;
        int width;
        int height;
    };
    // On, off again (the window gets its old size back), and on once more.
    for (Case c : {Case{true, kScreenW, kScreenH}, Case{false, 400, 600}, Case{true, kScreenW, kScreenH}}) {
        SCOPED_TRACE(c.fullscreen ? "fullscreen" : "windowed");
        window.SetFullscreen(c.fullscreen);
        app.Step();
        EXPECT_EQ(window.fullscreen(), c.fullscreen);
        SDL_Point real = RealWindowSize(sdl);
        EXPECT_EQ(real.x, c.width);
        EXPECT_EQ(real.y, c.height);
        EXPECT_EQ(window.screenWidth(), c.width);
        EXPECT_EQ(window.screenHeight(), c.height);
        ui.UpdateLayout();
        // Expand fits the reference of the drawable area's orientation into it.
        const bool wide = c.width > c.height;
        const float refW = wide ? ui::Canvas::kLandscapeReferenceWidth : ui::Canvas::kReferenceWidth;
        const float refH = wide ? ui::Canvas::kLandscapeReferenceHeight : ui::Canvas::kReferenceHeight;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), std::min(c.width / refW, c.height / refH));
    }
}

TEST(BareXFullscreenTest, FullscreenCoversTheScreenAndTheLayoutFollowsTheDrawableSize) {
    FullscreenCoversTheScreen(false);
}

// The mark of a window manager that quit while the game ran is no window manager: F11 still
// covers the screen for real, so the picture is whole and the clicks land where they show.
TEST(BareXFullscreenTest, AWindowManagerThatQuitLeavesNoStaleFullscreen) {
    FullscreenCoversTheScreen(true);
}

}  // namespace
