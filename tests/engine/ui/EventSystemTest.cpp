#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

class EventSystemTest : public UiFixture {
  protected:
    struct Made {
        Button* button;
        int* clicks;
    };
    Button* MakeButton(const std::string& name, Vector2 center, Vector2 size, int& clicks,
                       Transform* parent = nullptr) {
        RectTransform& rt = Make(name, {0, 0}, {0, 0}, {0.5f, 0.5f}, center, size, parent);
        rt.gameObject().AddComponent<Image>();
        auto* button = rt.gameObject().AddComponent<Button>();
        button->onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    EventSystem& events() { return ui_.eventSystem(); }
};

TEST_F(EventSystemTest, ATapReachesTheTopmostButtonOnly) {
    int below = 0;
    int above = 0;
    MakeButton("below", {360, 640}, {300, 300}, below);
    Button* top = MakeButton("above", {360, 640}, {100, 100}, above);

    script().Tap({360, 640});
    Step(3);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // Outside the top button the one below takes it.
    script().Tap({250, 640});
    Step(3);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // A button that cannot be used still covers what lies beneath.
    top->SetInteractable(false);
    script().Tap({360, 640});
    Step(3);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // One that does not catch touches lets them through.
    top->targetGraphic()->SetRaycastTarget(false);
    script().TapObject("above");
    Step(3);
    EXPECT_EQ(below, 2);

    // A canvas group that blocks no raycasts does the same; an inactive object catches nothing.
    top->targetGraphic()->SetRaycastTarget(true);
    top->gameObject().SetActive(false);
    script().Tap({360, 640});
    Step(3);
    EXPECT_EQ(below, 3);
}

TEST_F(EventSystemTest, ClicksNeedTheReleaseOverTheSameButton) {
    int clicks = 0;
    MakeButton("b", {200, 200}, {100, 100}, clicks);
    // Pressed, dragged off and released elsewhere: no click.
    script().Drag({200, 200}, {500, 500}, 5);
    Step(10);
    EXPECT_EQ(clicks, 0);
    // Dragged within the button: still a click (a button does not drag).
    script().Drag({180, 200}, {220, 210}, 5);
    Step(10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedTintAndSelection) {
    int clicks = 0;
    Button* button = MakeButton("b", {200, 200}, {100, 100}, clicks);
    Graphic* g = button->targetGraphic();
    ColorBlock instant = button->colors();
    instant.fadeDuration = 0.f;
    button->SetColors(instant);

    script().Hold({200, 200}, 5);
    Step(2);
    EXPECT_TRUE(events().IsPointerOverGameObject());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(g->tint(), instant.pressedColor);
    EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());
    Step(5);
    EXPECT_FALSE(events().IsPointerOverGameObject());
    EXPECT_EQ(clicks, 1);
    // It stays selected until something else is pressed: here empty screen.
    EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());
    script().Tap({600, 1000});
    Step(3);
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    EXPECT_EQ(g->tint(), instant.normalColor);

    button->SetInteractable(false);
    Step();
    EXPECT_EQ(g->tint(), instant.disabledColor);

    // Disabled by a canvas group above.
    button->SetInteractable(true);
    canvas_->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Step();
    EXPECT_FALSE(button->IsInteractable());
    script().Tap({200, 200});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAListUnderAButtonScrollsInsteadOfClicking) {
    ScrollRect* scroll = MakeScrollList();
    RectTransform& content = *scroll->content();
    scroll->SetInertia(false);
    int clicks[5] = {};
    for (int i = 0; i < 5; ++i) {
        MakeButton("item" + std::to_string(i), {0, 0}, {300, 150}, clicks[i], &content);
    }
    ui_.UpdateLayout();
    EXPECT_NEAR(content.size().y, 5 * 150 + 4 * 10, 1e-3f);
    // The first card hangs from the top of the view.
    EXPECT_NEAR(content.GetChild(0)->position().y, 500 - 75, 1e-3f);

    // Drag up by 200 pixels starting on the first card.
    script().Drag({250, 450}, {250, 650}, 10);
    Step(14);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_NEAR(content.anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 200.f / (790.f - 400.f), 1e-3f);

    // Far past the end, the content stops at its bottom edge.
    script().Drag({250, 150}, {250, 1150}, 10);
    Step(14);
    EXPECT_NEAR(content.anchoredPosition().y, 390, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-3f);

    // A card is still clickable with a plain tap, and only inside the view (the mask clips it).
    script().Tap({250, 300});
    Step(3);
    int total = 0;
    for (int c : clicks) {
        total += c;
    }
    EXPECT_EQ(total, 1);
    script().Tap({250, 50});
    Step(3);
    int after = 0;
    for (int c : clicks) {
        after += c;
    }
    EXPECT_EQ(after, 1);
}

TEST_F(EventSystemTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas_->gameObject().AddComponent<ToggleGroup>();
    Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        RectTransform& rt =
            Make("t" + std::to_string(i), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100.f + 200 * i, 100}, {80, 80});
        rt.gameObject().AddComponent<Image>();
        toggles[i] = rt.gameObject().AddComponent<Toggle>();
        toggles[i]->SetGroup(group);
    }
    int changes = 0;
    toggles[0]->onValueChanged.Subscribe([&](bool) { ++changes; });
    toggles[0]->SetIsOn(true);
    script().Tap({300, 100});
    Step(3);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, 2);
    // Tapping the one that is on leaves it on.
    script().Tap({300, 100});
    Step(3);
    EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace

// The canvas keeps its list of targets between frames: every change of its tree must reach it.
TEST_F(EventSystemTest, TheTargetsKeptByTheCanvasFollowEveryChangeOfItsTree) {
    RectTransform& below = Make("below", {0, 0}, {0, 0}, {0.5f, 0.5f}, {360, 640}, {300, 300});
    below.gameObject().AddComponent<Image>();
    RectTransform& top = Make("top", {0, 0}, {0, 0}, {0.5f, 0.5f}, {360, 640}, {100, 100});
    auto* topImage = top.gameObject().AddComponent<Image>();
    const Vector2 point(360, 640);
    auto hit = [&] {
        GameObject* go = events().Raycast(point).gameObject.get();
        return go ? go->name() : std::string("none");
    };
    ASSERT_EQ(hit(), "top");

    top.gameObject().SetActive(false);
    EXPECT_EQ(hit(), "below");
    top.gameObject().SetActive(true);
    EXPECT_EQ(hit(), "top");

    topImage->SetEnabled(false);
    EXPECT_EQ(hit(), "below");
    topImage->SetEnabled(true);

    top.SetAsFirstSibling();
    EXPECT_EQ(hit(), "below");
    top.SetAsLastSibling();
    EXPECT_EQ(hit(), "top");

    auto* group = top.gameObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(hit(), "top");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(hit(), "below");
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(hit(), "top");

    // Under a mask away from the point; then the mask moves over it (a pose change only).
    RectTransform& mask = Make("mask", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    mask.gameObject().AddComponent<RectMask2D>();
    top.SetParent(&mask);
    EXPECT_EQ(hit(), "below");
    mask.SetAnchoredPosition({360, 640});
    top.SetPosition({360, 640, 0});
    EXPECT_EQ(hit(), "top");
    top.SetParent(&canvas_->transform());

    // A new graphic on top; a destroyed one is gone after the frame.
    RectTransform& added = Make("added", {0, 0}, {0, 0}, {0.5f, 0.5f}, {360, 640}, {20, 20});
    added.gameObject().AddComponent<Image>();
    EXPECT_EQ(hit(), "added");
    app_.scene().Destroy(&added.gameObject());
    Step();
    EXPECT_EQ(hit(), "top");
    app_.scene().Destroy(topImage);
    Step();
    EXPECT_EQ(hit(), "below");
}
