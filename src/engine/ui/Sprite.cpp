/*
 * Builds sprites over a shared texture and converts their pixel rectangle to texture coordinates.
 * Create returns null without a texture, so a sprite it does return has one for the coordinate
 * methods to divide by.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       Vector4 border) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    if (rect.width <= 0.f || rect.height <= 0.f) {
        rect = Rect{0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->border_ = border;
    sprite->name_ = texture->name();
    // Moved last, because the size and name above are still read through the parameter, which is
    // null afterwards.
    sprite->texture_ = std::move(texture);
    return sprite;
}

float Sprite::u0() const {
    return rect_.x / static_cast<float>(texture_->width());
}
float Sprite::u1() const {
    return rect_.xMax() / static_cast<float>(texture_->width());
}
float Sprite::vTop() const {
    return rect_.y / static_cast<float>(texture_->height());
}
float Sprite::vBottom() const {
    return rect_.yMax() / static_cast<float>(texture_->height());
}

}  // namespace engine::ui
