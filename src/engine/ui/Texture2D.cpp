/*
 * Pixels live in one tightly packed byte array, and each write that lands inside the picture also
 * records which rows it touched and raises the version. A reader of the texture compares versions
 * to see that something changed, then takes the row range to see where. Single-pixel access
 * converts between float colours and bytes, while Blit copies bytes unconverted.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::ui {
namespace {
// Clamping comes first because the cast would wrap: 2.0 would become 510 and be stored as 254.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * bytesPerPixel(), 0) {
    // All rows start as changed, and version_ starts at 1 against 0 in GpuSlot, so a new texture
    // counts as not yet uploaded.
    dirtyY1_ = height_;
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> pixels, TextureFormat format)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)) {
    // Pads a short buffer with zero bytes and cuts a long one, so the array matches the size that
    // the pixel indexing relies on.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * bytesPerPixel(), 0);
    dirtyY1_ = height_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::Clear();
    }
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel()];
    if (format_ == TextureFormat::GreyAlpha8) {
        return Color(p[0] / 255.f, p[0] / 255.f, p[0] / 255.f, p[1] / 255.f);
    }
    return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * bytesPerPixel()];
    if (format_ == TextureFormat::GreyAlpha8) {
        p[0] = ToByte((c.r + c.g + c.b) / 3.f);
        p[1] = ToByte(c.a);
    } else {
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    MarkChanged(y, y + 1);
}

void Texture2D::Blit(int x, int y, int width, int height, const std::uint8_t* pixels, int pitch) {
    int x0 = std::max(x, 0);
    int y0 = std::max(y, 0);
    int x1 = std::min(x + width, width_);
    int y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int bpp = bytesPerPixel();
    for (int row = y0; row < y1; ++row) {
        // Skips the source rows and columns clipped off at the top and left: with x = -2 each row
        // starts two pixels in. The source must not overlap the destination, as memcpy requires.
        const std::uint8_t* src = pixels + static_cast<std::size_t>(row - y) * pitch + (x0 - x) * bpp;
        std::memcpy(&pixels_[(static_cast<std::size_t>(row) * width_ + x0) * bpp], src,
                    static_cast<std::size_t>(x1 - x0) * bpp);
    }
    MarkChanged(y0, y1);
}

void Texture2D::MarkChanged(int y0, int y1) {
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    if (y0 >= y1) {
        return;
    }
    // An empty range is replaced, not merged: after ClearChangedRows it is (0, 0), and min would
    // stretch it up to row 0. Merging keeps one range, so rows 2 and 8 give [2, 9).
    if (dirtyY0_ >= dirtyY1_) {
        dirtyY0_ = y0;
        dirtyY1_ = y1;
    } else {
        dirtyY0_ = std::min(dirtyY0_, y0);
        dirtyY1_ = std::max(dirtyY1_, y1);
    }
    ++version_;
}

void Texture2D::ClearChangedRows() const {
    dirtyY0_ = 0;
    dirtyY1_ = 0;
}

}  // namespace engine::ui
