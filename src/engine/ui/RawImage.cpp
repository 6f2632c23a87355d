#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::Populate(UIMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) {
        return;
    }
    Rect r = rt->rect();
    mesh.SetTexture(texture_.get());
    // Stored rows run from the top, so v flips.
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {uvRect_.x, 1.f - uvRect_.y},
                 {uvRect_.xMax(), 1.f - uvRect_.yMax()}, drawColor());
}

}  // namespace engine::ui
