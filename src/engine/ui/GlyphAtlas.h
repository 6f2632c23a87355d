#pragma once
// Glyph bitmaps packed into 1024 x 1024 grey-and-alpha pages (white with the coverage in alpha,
// clear around each glyph), shelf by shelf; a new page opens when one is full.

#include <memory>
#include <vector>

#include "engine/ui/Texture2D.h"

namespace engine::ui {

class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;

    struct Slot {
        Texture2D* page = nullptr;
        int x = 0;
        int y = 0;
    };
    // Room for a w x h bitmap (with a clear pixel around it), or no page when it cannot fit.
    Slot Allocate(int width, int height);
    const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

  private:
    struct Shelf {
        int y;
        int height;
        int x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool AllocateIn(std::size_t page, int w, int h, Slot& out);

    std::vector<std::shared_ptr<Texture2D>> pages_;
    std::vector<Page> layout_;
};

}  // namespace engine::ui
