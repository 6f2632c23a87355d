#pragma once
// A headless application with the input and UI modules, a screen canvas and helpers to build
// UI objects, for the UI tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIModule.h"

namespace engine::ui::testing {

class UiFixture : public ::testing::Test {
  protected:
    explicit UiFixture(int width = 720, int height = 1280)
        : app_(MakeBackend(width, height)),
          input_(app_.AddModule<InputModule>()),
          ui_(app_.AddModule<UIModule>()) {
        canvas_ = Canvas::Create("Canvas");
        ui_.UpdateLayout();
    }

    static std::unique_ptr<Backend> MakeBackend(int width, int height) {
        auto backend = std::make_unique<HeadlessBackend>(width, height);
        return backend;
    }
    void Resize(int width, int height) {
        static_cast<HeadlessBackend&>(app_.backend()).SetScreenSize(width, height);
        ui_.UpdateLayout();
    }
    // A UI object laid out in `parent` (the canvas when null).
    RectTransform& Make(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 position, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = CreateUIObject(name, parent ? parent : &canvas_->transform());
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetLayout(anchorMin, anchorMax, pivot, position, size);
        return rt;
    }
    // A clipped scroll view at (100, 100), 300 x 400, whose content stacks its children 10 apart
    // from the top down.
    ScrollRect* MakeScrollList() {
        RectTransform& view = Make("view", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask2D>();
        auto* scroll = view.gameObject().AddComponent<ScrollRect>();
        RectTransform& content = Make("content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, &view);
        auto* layout = content.gameObject().AddComponent<LayoutGroup>();
        layout->SetSpacing(10);
        layout->SetFitContent(true);
        scroll->SetContent(&content);
        return scroll;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app_.Step();
        }
    }
    ScriptedInput& script() { return input_.script(); }

    Application app_;
    InputModule& input_;
    UIModule& ui_;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine::ui::testing
