#pragma once
// The window of the rendered benchmarks: 540 x 960 unless asked for another size, no vsync
// (offscreen unless a video driver is chosen), so a frame costs what it costs.

#include <memory>
#include <string>

#include "engine/app/WindowedBackend.h"

namespace bench {

inline std::unique_ptr<engine::WindowedBackend> OpenBenchWindow(std::string& error, int width = 540,
                                                                int height = 960) {
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.sizeGiven = true;
    options.vsync = false;
    return engine::WindowedBackend::Create(options, &error);
}

}  // namespace bench
