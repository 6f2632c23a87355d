/*
 * Works out a graphic's final colour and finds its rectangle and canvas.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Clamping before the tint matters: 255 with tint 0.5 gives 0.5, whereas 127.5 clamped afterwards
// would be 1 and lose the tint.
Color Graphic::drawColor() const {
    auto clamp = [](float v) { return std::clamp(v, 0.f, 1.f); };
    return Color(clamp(clamp(color_.r) * tint_.r), clamp(clamp(color_.g) * tint_.g),
                 clamp(clamp(color_.b) * tint_.b), clamp(clamp(color_.a) * tint_.a));
}

RectTransform* Graphic::rectTransform() const {
    Transform& t = transform();
    return t.kind() & kRectTransformKind ? static_cast<RectTransform*>(&t) : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace engine::ui
