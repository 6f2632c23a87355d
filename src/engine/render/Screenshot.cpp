/*
 * Checks that the pixel buffer covers the stated size, then hands it to stb_image_write as tightly
 * packed RGBA rows and reports a failure through the optional error string.
 */
#include "engine/render/Screenshot.h"

#include <cerrno>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const std::string& path, const PixelImage& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        if (error) {
            *error = "no picture to write";
        }
        return false;
    }
    // Cleared first so that a nonzero value after a failed write comes from this call and not an
    // earlier one.
    errno = 0;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) {
            *error = errno != 0 ? std::strerror(errno) : "the PNG writer failed";
        }
        return false;
    }
    return true;
}

}  // namespace engine
