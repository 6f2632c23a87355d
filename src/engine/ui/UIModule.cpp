#include "engine/ui/UIModule.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {
UIModule* g_current = nullptr;
}

UIModule::UIModule() {
    g_current = this;
}

UIModule::~UIModule() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

UIModule* UIModule::Current() {
    return g_current;
}

void UIModule::UpdateLayout() {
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
        GraphicCollector::Collect(*canvas, entries_);
        GraphicCollector::Draw(entries_,
                               canvas->renderMode() == CanvasRenderMode::WorldSpace ? world_ : screen_);
    }
    builtFrame_ = Time::frameCount();
}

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
