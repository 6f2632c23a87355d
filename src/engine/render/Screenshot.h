#pragma once
// Writes pixels as a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
};

// Returns false and says why in `error` (a folder that does not exist, a full disk...).
bool WritePng(const std::string& path, const PixelImage& image, std::string* error = nullptr);

}  // namespace engine
