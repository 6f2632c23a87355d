#pragma once
// A picture held in memory, top row first: PNG sprites and sprites drawn by code as RGBA8, the
// glyph atlases of the fonts as grey and alpha (two bytes a pixel, drawn as grey, grey, grey,
// alpha). The renderer uploads it when it first draws it and again (only the changed rows)
// after it changed; without a renderer it stays a CPU image.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine::ui {

enum class FilterMode { Point, Bilinear };
enum class TextureFormat { Rgba8, GreyAlpha8 };

class Texture2D {
  public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba8);  // fully transparent
    Texture2D(int width, int height, std::vector<std::uint8_t> pixels,
              TextureFormat format = TextureFormat::Rgba8);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 2; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* mutableData() { return pixels_.data(); }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);  // grey and alpha keep the mean of r, g and b
    // Copies a block of rows in this texture's format (`pitch` bytes apart) to (x, y) and marks
    // it changed.
    void Blit(int x, int y, int width, int height, const std::uint8_t* pixels, int pitch);

    // Call after writing pixels through mutableData(); rows [y0, y1) changed.
    void MarkChanged(int y0, int y1);
    void MarkChanged() { MarkChanged(0, height_); }
    // Grows on every change; the renderer compares it with what it uploaded.
    std::uint64_t version() const { return version_; }
    // The rows changed since ClearChangedRows() (empty when y0 >= y1); the uploader clears them.
    int changedRowBegin() const { return dirtyY0_; }
    int changedRowEnd() const { return dirtyY1_; }
    void ClearChangedRows() const;

    // The renderer's upload of this texture (owned here so it dies with the texture).
    struct GpuSlot {
        std::shared_ptr<void> handle;
        std::uint64_t version = 0;
    };
    GpuSlot& gpu() const { return gpu_; }

  private:
    int width_;
    int height_;
    TextureFormat format_ = TextureFormat::Rgba8;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::uint64_t version_ = 1;
    mutable int dirtyY0_ = 0;
    mutable int dirtyY1_ = 0;
    mutable GpuSlot gpu_;
};

}  // namespace engine::ui
