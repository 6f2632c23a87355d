/*
 * Keeps a registry of the enabled canvases and fits the screen-space roots among them to the
 * window. Enabling puts a canvas in the registry, and disabling or destroying takes it out.
 * UpdateForScreen chooses the reference from the window's shape, gets a factor from ScaleFor and
 * writes scale, size and position into the RectTransform, skipping the write when nothing differs.
 * SortedRoots filters the registry and sorts it by sortingOrder, then by the number handed out in
 * Awake.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {
namespace {
// Built on first use, so it does not depend on the order in which other files' statics are set up.
// The pointers own nothing.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t g_nextOrder = 1;
std::uint64_t g_orientationChanges = 0;

// A square window counts as portrait, and a reference with either side at zero turns landscape
// off.
bool UsesLandscape(const Vector2& landscapeReference, int screenW, int screenH) {
    return screenW > screenH && landscapeReference.x > 0.f && landscapeReference.y > 0.f;
}
}  // namespace

std::uint64_t Canvas::orientationChanges() {
    return g_orientationChanges;
}

// At 1920 x 1080 the landscape reference gives min(1920/1024, 1080/720) = min(1.875, 1.5) = 1.5.
// At 1080 x 1920 the portrait one gives min(1.5, 1.5) = 1.5. Expand ignores the match and constant
// arguments.
float Canvas::DefaultScaleFor(int screenW, int screenH) {
    const Vector2 landscape(kLandscapeReferenceWidth, kLandscapeReferenceHeight);
    const Vector2 reference =
        UsesLandscape(landscape, screenW, screenH) ? landscape : Vector2(kReferenceWidth, kReferenceHeight);
    return ScaleFor(CanvasScaleMode::Expand, reference, 0.f, 1.f, screenW, screenH);
}

Canvas* Canvas::Create(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->UseTransform<RectTransform>();
    return go->AddComponent<Canvas>();
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name));
    go->UseTransform<RectTransform>();
    if (parent) {
        go->transform().SetParent(parent, false);
    }
    return go;
}

void Canvas::Awake() {
    // rectTransform() casts without checking, so a plain transform is swapped here while the
    // object has no children. With children it stays in place and an error is logged.
    if (!dynamic_cast<RectTransform*>(&transform())) {
        if (transform().childCount() == 0) {
            gameObject().UseTransform<RectTransform>();
        } else {
            Log::Error("Canvas::Awake() - {0} has no RectTransform", gameObject().name());
        }
    }
    // Not renewed in OnEnable, so a canvas that is switched off and on keeps its rank among those
    // with the same sortingOrder.
    order_ = g_nextOrder++;
}

void Canvas::OnEnable() {
    Register();
}
void Canvas::OnDisable() {
    Unregister();
}
void Canvas::OnDestroy() {
    // Does nothing when OnDisable has already removed the canvas.
    Unregister();
}

void Canvas::Register() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) {
        all.push_back(this);
        lastWidth_ = -1;  // lay out again on the next update
    }
}

void Canvas::Unregister() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::SortedRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            out.push_back(c);
        }
    }
    // order_ is unique, so the order is total and an in-place sort needs no buffer.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) {
            return a->sortingOrder_ < b->sortingOrder_;
        }
        return a->order_ < b->order_;
    });
}

RectTransform& Canvas::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

const UIGraphicList& Canvas::graphics() const {
    // The list is a mutable cache brought up to date on each call. The reference stays the same,
    // but a later call may change what it holds.
    GraphicCollector::Refresh(*this, graphics_);
    return graphics_;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent and looks past disabled canvases, so disabling the outer canvas can
    // turn a nested one into a root.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) {
            return false;
        }
    }
    return true;
}

float Canvas::ScaleFor(CanvasScaleMode mode, const Vector2& reference, float match, float constant,
                       int screenW, int screenH) {
    // UpdateForScreen divides by the result, so a window without area must not yield zero.
    if (screenW <= 0 || screenH <= 0) {
        return 1.f;
    }
    float rw = static_cast<float>(screenW) / std::max(reference.x, 1.f);
    float rh = static_cast<float>(screenH) / std::max(reference.y, 1.f);
    switch (mode) {
        case CanvasScaleMode::Expand:
            return std::min(rw, rh);
        case CanvasScaleMode::MatchWidthOrHeight: {
            float m = std::clamp(match, 0.f, 1.f);
            // Blending logarithms treats doubling and halving as equal and opposite: rw = 2 and rh
            // = 0.5 at m = 0.5 give 2^0 = 1, where a plain average would give 1.25.
            return std::exp2(std::log2(rw) * (1.f - m) + std::log2(rh) * m);
        }
        case CanvasScaleMode::ConstantPixelSize:
            return constant > 0.f ? constant : 1.f;
    }
    return 1.f;
}

void Canvas::SetOrientation(CanvasOrientation o) {
    if (orientation_ != o) {
        orientation_ = o;
        ++g_orientationChanges;
    }
}

void Canvas::UpdateForScreen(int screenWidth, int screenHeight) {
    if (renderMode_ == CanvasRenderMode::WorldSpace || !isRootCanvas()) {
        scaleFactor_ = 1.f;
        SetOrientation(CanvasOrientation::Portrait);
        return;
    }
    const bool landscape = UsesLandscape(landscapeReference_, screenWidth, screenHeight);
    SetOrientation(landscape ? CanvasOrientation::Landscape : CanvasOrientation::Portrait);
    float s = ScaleFor(scaleMode_, landscape ? landscapeReference_ : referenceResolution_, match_,
                       constantScale_, screenWidth, screenHeight);
    RectTransform& rt = rectTransform();
    const Vector3 center(screenWidth * 0.5f, screenHeight * 0.5f, 0.f);
    // The position is compared too, so a canvas that something else has moved is put back at the
    // centre even if the window kept its size.
    bool changed = screenWidth != lastWidth_ || screenHeight != lastHeight_ || s != scaleFactor_ ||
                   rt.position() != center;
    if (!changed) {
        return;
    }
    scaleFactor_ = s;
    lastWidth_ = screenWidth;
    lastHeight_ = screenHeight;
    Vector3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vector3(1.f);
    // Dividing by the parent's scale leaves the world scale at s: under a parent scaled by 2, s =
    // 1.5 becomes a local 0.75.
    rt.SetLocalScale({s / parentScale.x, s / parentScale.y, 1.f});
    rt.SetLocalRotation(math::kIdentity);
    // The size is in canvas units: 1920 x 1080 at s = 1.5 becomes 1280 x 720. The old anchored
    // position is passed through, so the centre is set afterwards.
    rt.SetLayout({0.f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f}, rt.anchoredPosition(),
                 {static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s});
    rt.SetPosition(center);
}

}  // namespace engine::ui
