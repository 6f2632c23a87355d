/*
 * Packs rectangles into shelves, trying the existing pages in order before opening another. pages_
 * and layout_ run in parallel, one entry each per page, and must grow together. Space is not given
 * back.
 */
#include "engine/ui/GlyphAtlas.h"

#include <string>

namespace engine::ui {

bool GlyphAtlas::AllocateIn(std::size_t index, int w, int h, Slot& out) {
    Page& page = layout_[index];
    for (Shelf& shelf : page.shelves) {
        // A shelf takes glyphs up to its height, not much shorter (keeps shelves dense).
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= kPageSize) {
            out = {pages_[index].get(), shelf.x, shelf.y};
            shelf.x += w;
            return true;
        }
    }
    if (page.nextY + h > kPageSize || w > kPageSize) {
        return false;
    }
    page.shelves.push_back(Shelf{page.nextY, h, w});
    out = {pages_[index].get(), 0, page.nextY};
    page.nextY += h;
    return true;
}

GlyphAtlas::Slot GlyphAtlas::Allocate(int width, int height) {
    // One border pixel on each side keeps neighbours from bleeding in when sampled; the +1 below
    // steps past it. The largest bitmap is thus 1022 pixels a side.
    const int w = width + 2;
    const int h = height + 2;
    Slot slot;
    if (w > kPageSize || h > kPageSize) {
        return slot;
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (AllocateIn(i, w, h, slot)) {
            slot.x += 1;
            slot.y += 1;
            return slot;
        }
    }
    auto page = std::make_shared<Texture2D>(kPageSize, kPageSize, TextureFormat::GreyAlpha8);
    page->SetName("glyphs-" + std::to_string(pages_.size()));
    pages_.push_back(page);
    layout_.emplace_back();
    // Cannot fail: the page is empty and the size was checked above.
    AllocateIn(pages_.size() - 1, w, h, slot);
    slot.x += 1;
    slot.y += 1;
    return slot;
}

}  // namespace engine::ui
