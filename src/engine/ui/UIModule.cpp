/*
 * The module ties layout, events and drawing to the frame. Layout runs before the events are
 * processed, so they work on the current screen size, and again before drawing, because the
 * updates in between may have moved things. The draw lists are built lazily and kept for the frame
 * in which they were built. Canvases are drawn in sorted order into the screen or world list, with
 * the focus frames added last.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OrientedLayout.h"

namespace engine::ui {
namespace {
UIModule* g_current = nullptr;
}

UIModule::UIModule() {
    g_current = this;
}

UIModule::~UIModule() {
    // A newer module may have taken over g_current already; destroying the older one must not
    // clear it.
    if (g_current == this) {
        g_current = nullptr;
    }
}

UIModule* UIModule::Current() {
    return g_current;
}

void UIModule::UpdateLayout() {
    // Without an application the canvases are fitted to the reference size.
    int w = static_cast<int>(Canvas::kReferenceWidth);
    int h = static_cast<int>(Canvas::kReferenceHeight);
    if (Application* app = Application::Current()) {
        w = app->screenWidth();
        h = app->screenHeight();
    }
    for (Canvas* c : Canvas::All()) {
        if (c->isActiveAndEnabled()) {
            c->UpdateForScreen(w, h);
        }
    }
    OrientedLayout::ApplyAll();
    LayoutGroup::ApplyAll();
}

void UIModule::OnBeforeUpdate() {
    UpdateLayout();
    events_.Process();
}

void UIModule::OnSceneUnloading() {
    events_.Reset();
}

void UIModule::BuildDrawLists() {
    UpdateLayout();
    screen_.Clear();
    world_.Clear();
    Canvas::SortedRoots(roots_);
    for (Canvas* canvas : roots_) {
        GraphicCollector::Draw(canvas->graphics(),
                               canvas->renderMode() == CanvasRenderMode::WorldSpace ? world_ : screen_);
    }
    DrawFocusFrames();
    // Also set when BuildDrawLists is called directly, so a later request in the same frame reuses
    // that build.
    builtFrame_ = Time::frameCount();
}

void UIModule::DrawFocusFrames() {
    // The keys' focus: a thick gold frame; the control under the mouse: a thin white one.
    const bool keys = events_.navigation().active();
    if (events_.navigation().FrameShown()) {
        DrawFrame(events_.currentSelectedGameObject(), 6.f, Color(1.f, 0.82f, 0.25f, 1.f));
    }
    GameObject* hovered = events_.hoveredGameObject();
    // While key navigation is active, a hovered control that is also the selected one gets no
    // white frame.
    if (hovered && !(keys && hovered == events_.currentSelectedGameObject())) {
        DrawFrame(hovered, 3.f, Color(1.f, 1.f, 1.f, 0.85f));
    }
}

// Accepts null, and draws only around an enabled, interactable Selectable. The frame lies outside
// the rectangle: for 100 by 40 at the origin and width 6 it spans (-6, -6) to (106, 46). The side
// strips stop short of the top and bottom ones, as a translucent colour would show darker or
// brighter where they overlapped.
void UIModule::DrawFrame(GameObject* go, float width, const Color& color) {
    auto* control = go ? go->GetComponent<Selectable>() : nullptr;
    auto* rt = control ? dynamic_cast<RectTransform*>(&go->transform()) : nullptr;
    if (!rt || !control->isActiveAndEnabled() || !control->IsInteractable()) {
        return;
    }
    const Rect r = rt->rect();
    const Vector2 lo(r.x - width, r.y - width);
    const Vector2 hi(r.x + r.width + width, r.y + r.height + width);
    UIMesh mesh(screen_, rt->localToWorldMatrix(), false, Rect{}, 1.f);
    mesh.SetTexture(nullptr);
    const Vector2 uv(0.f);
    mesh.AddQuad(lo, {hi.x, lo.y + width}, uv, uv, color);
    mesh.AddQuad({lo.x, hi.y - width}, hi, uv, uv, color);
    mesh.AddQuad({lo.x, lo.y + width}, {lo.x + width, hi.y - width}, uv, uv, color);
    mesh.AddQuad({hi.x - width, lo.y + width}, {hi.x, hi.y - width}, uv, uv, color);
}

// Changes made after the first request of a frame show up in the next frame, unless BuildDrawLists
// is called.
void UIModule::EnsureBuilt() {
    if (builtFrame_ != Time::frameCount()) {
        BuildDrawLists();
    }
}

const UIDrawList& UIModule::screenDrawList() {
    EnsureBuilt();
    return screen_;
}

const UIDrawList& UIModule::worldDrawList() {
    EnsureBuilt();
    return world_;
}

}  // namespace engine::ui
