#pragma once
// Sprites drawn by code: white shapes with soft edges (and grey inner details) that the
// images' colours tint. Each is made once per size. They are also available by resource path
// as "UI/Shapes/<name>" (for example "UI/Shapes/heart"). The rounded rectangle has nine-slice
// borders so it stretches to any panel; the arrow points up.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class SpriteShape {
    RoundedRect,
    Circle,
    Ring,
    Arrow,
    Heart,
    Coin,
    Bolt,
    Magnet,
    Bomb,
    Cloak,
    Gear,
    Play,
    Pause,
    Lock,
    Star,
    Check,
};

class ShapeSprites {
  public:
    static constexpr int kDefaultSize = 128;
    static constexpr int kShapeCount = static_cast<int>(SpriteShape::Check) + 1;

    static std::shared_ptr<Sprite> Get(SpriteShape shape, int pixelSize = kDefaultSize);
    // Draws a fresh texture (not cached).
    static std::shared_ptr<Texture2D> Draw(SpriteShape shape, int pixelSize);
    static std::string_view Name(SpriteShape shape);  // "rounded-rect", "heart", ...
    static std::string Path(SpriteShape shape);       // "UI/Shapes/heart"

    using Registrar = std::function<void(std::string path, std::function<std::shared_ptr<Sprite>()> make)>;
    static void RegisterAll(const Registrar& add);
};

}  // namespace engine::ui
