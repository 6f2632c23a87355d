/*
 * Finds sprites by path through one store shared by the whole program. LoadSprite looks first in
 * the cache, then for an image file, which LoadFile reads and Decode unpacks, and last among the
 * registered makers; whatever comes out is cached, a null too. LoadTexture goes the same way,
 * while Register and ClearCache drop cached results so that the next load looks again.
 */
#include "engine/ui/SpriteStore.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/ShapeSprites.h"

namespace engine::ui {
namespace {

struct Store {
    std::map<std::string, std::function<std::shared_ptr<Sprite>()>, std::less<>> makers;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;  // null: not found or unreadable
    // Fills `makers` directly: calling SpriteStore::Register here would enter TheStore() again
    // while its static is still being built.
    Store() {
        ShapeSprites::RegisterAll([this](std::string path, auto make) { makers[path] = make; });
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

// Only a dot after the last slash counts: "a.b/icon" has no extension, "a/icon.png" has one.
bool HasExtension(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

std::string FileName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<Sprite> LoadFile(std::string_view path) {
    std::filesystem::path relative{std::string(path)};
    if (!HasExtension(path)) {
        relative += ".png";
    }
    std::filesystem::path file = Paths::FindAsset(relative);
    if (file.empty()) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    // A file that fails to open leaves this empty, which Decode reports as an error.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto texture = SpriteStore::Decode(bytes, FileName(path), &error);
    if (!texture) {
        Log::Error("SpriteStore: cannot read image {0}: {1}", file.string(), error);
        return nullptr;
    }
    auto sprite = Sprite::Create(texture);
    sprite->SetName(FileName(path));
    return sprite;
}

}  // namespace

std::shared_ptr<Texture2D> SpriteStore::Decode(const std::vector<std::uint8_t>& bytes, std::string name,
                                               std::string* error) {
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* pixels = bytes.empty() ? nullptr
                                    : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w,
                                                            &h, &channels, 4);
    if (!pixels) {
        if (error) {
            *error = bytes.empty() ? "empty file" : stbi_failure_reason();
        }
        return nullptr;
    }
    // Four channels were asked for whatever the file has, so the size is w * h * 4, not w * h *
    // channels. Widening `w` first keeps the product from overflowing int.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    auto texture = std::make_shared<Texture2D>(w, h, std::move(rgba));
    texture->SetName(std::move(name));
    return texture;
}

std::shared_ptr<Sprite> SpriteStore::LoadSprite(std::string_view path) {
    Store& store = TheStore();
    if (auto it = store.sprites.find(path); it != store.sprites.end()) {
        return it->second;
    }
    std::shared_ptr<Sprite> sprite = LoadFile(path);
    if (!sprite) {
        if (auto maker = store.makers.find(path); maker != store.makers.end()) {
            sprite = maker->second();
        }
    }
    // Storing null as well spares later calls the file search and keeps a decode error from being
    // logged again.
    store.sprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<Texture2D> SpriteStore::LoadTexture(std::string_view path) {
    auto sprite = LoadSprite(path);
    return sprite ? sprite->texture() : nullptr;
}

void SpriteStore::Register(std::string path, std::function<std::shared_ptr<Sprite>()> make) {
    Store& store = TheStore();
    // A cached result, such as a null from an earlier miss, would otherwise hide the new maker.
    if (auto it = store.sprites.find(path); it != store.sprites.end()) {
        store.sprites.erase(it);
    }
    store.makers[std::move(path)] = std::move(make);
}

bool SpriteStore::IsRegistered(std::string_view path) {
    const Store& store = TheStore();
    return store.makers.find(path) != store.makers.end();
}

void SpriteStore::ClearCache() {
    TheStore().sprites.clear();
}

}  // namespace engine::ui
