#pragma once
// Runs a registered scene for a few frames in an offscreen window of a given size through the
// real renderer, and reads back its last frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/WindowedBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace test {

struct RenderedFrame {
    bool ok = false;
    engine::PixelImage image;
    engine::RenderStats stats;
};

// A window of that size without vsync (offscreen under SDL_VIDEODRIVER=offscreen); none, with a
// test failure, when it cannot be opened.
inline std::unique_ptr<engine::WindowedBackend> OpenTestWindow(int width, int height) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.sizeGiven = true;
    options.vsync = false;
    std::string error;
    auto window = engine::WindowedBackend::Create(options, &error);
    if (!window) {
        ADD_FAILURE() << "no window: " << error;
    }
    return window;
}

// `ok` is false (with a test failure) when there was no window or no picture.
inline RenderedFrame RenderScene(const std::string& scene, int width, int height, int frames) {
    RenderedFrame out;
    auto window = OpenTestWindow(width, height);
    if (!window) {
        return out;
    }
    engine::WindowedBackend& w = *window;
    engine::Application app(std::move(window));
    engine::Renderer& renderer = app.AddModule<engine::Renderer>(w);
    EXPECT_TRUE(renderer.ok());
    renderer.SetKeepLastFrame(true);
    EXPECT_TRUE(app.LoadFirstScene(scene)) << scene;
    app.Run({frames, -1.0});
    out.ok = renderer.ReadLastFrame(out.image);
    EXPECT_TRUE(out.ok) << "no picture of " << scene;
    out.stats = renderer.stats();
    return out;
}

}  // namespace test
