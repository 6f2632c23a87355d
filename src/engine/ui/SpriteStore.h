#pragma once
// Textures and sprites by resource path, as the game names them ("UI/ModeIcon/Survival"):
// a PNG file under the asset roots (the ".png" is optional in the path) or, when there is
// none, a sprite registered under that path by code. Every load is cached; a file that cannot
// be decoded is logged once and yields nothing, as does a path that is not found (the caller
// decides how to report a missing asset).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

class SpriteStore {
  public:
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    // The whole texture as a sprite with its pivot in the middle.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    // A sprite drawn by code, made on first use. A PNG at the same path wins.
    static void Register(std::string path, std::function<std::shared_ptr<Sprite>()> make);
    static bool IsRegistered(std::string_view path);

    // Decodes PNG (or any image stb_image reads) bytes into RGBA8.
    static std::shared_ptr<Texture2D> Decode(const std::vector<std::uint8_t>& bytes, std::string name,
                                             std::string* error);

    // Forgets every cached load (registrations stay).
    static void ClearCache();
};

}  // namespace engine::ui
