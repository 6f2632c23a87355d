// Menu keys and the marks of the focus and of the hovering mouse.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

// Drives the menu by scripted keys and reads the outcome as the name of the selected object, as
// click counts or as the number of vertices drawn. Within the tests the plain name Key means the
// helper method, so the key type has to be written as engine::Key.
class MenuNavigationTest : public UiFixture {
  protected:
    // The centre is in screen pixels as long as the parent's bottom-left corner is the screen's.
    // The counter is captured by reference and has to outlive the clicks.
    Button* MakeButton(const std::string& name, Vector2 center, int& clicks, Transform* parent = nullptr) {
        RectTransform& rt = Make(name, {0, 0}, {0, 0}, {0.5f, 0.5f}, center, {160, 80}, parent);
        rt.gameObject().AddComponent<Image>();
        auto* button = rt.gameObject().AddComponent<Button>();
        button->onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    void Key(engine::Key key) {
        script().PressKey(key);
        Step(2);
    }
    // With nothing selected this avoids a null dereference, and a comparison with a button's name
    // simply fails.
    std::string Focus() {
        GameObject* go = ui_.eventSystem().currentSelectedGameObject();
        return go ? go->name() : "";
    }
    // Rebuilds first, so the count reflects the current focus and hover instead of the last build.
    std::size_t DrawnVertices() {
        ui_.BuildDrawLists();
        return ui_.screenDrawList().vertices.size();
    }
};

TEST_F(MenuNavigationTest, ArrowsMoveToTheNearestButtonThatWayAndEnterPressesIt) {
    // A 2 x 2 grid.
    int clicks[4] = {};
    MakeButton("TopLeft", {200, 900}, clicks[0]);
    MakeButton("TopRight", {520, 900}, clicks[1]);
    MakeButton("BottomLeft", {200, 500}, clicks[2]);
    MakeButton("BottomRight", {520, 500}, clicks[3]);
    Step();
    Key(engine::Key::Return);
    EXPECT_EQ(Focus(), "TopLeft") << "the first key only shows the focus";
    EXPECT_EQ(clicks[0], 0);
    struct Case {
        engine::Key key;
        const char* focus;
    };
    // The cases form a chain, each starting from the focus the one before left. The second Down
    // has nothing below it and must stay put. Tab, unlike Right, goes on from the end of one row
    // to the start of the next.
    for (Case c : {Case{engine::Key::Right, "TopRight"}, Case{engine::Key::Down, "BottomRight"},
                   Case{engine::Key::Down, "BottomRight"}, Case{engine::Key::Left, "BottomLeft"},
                   Case{engine::Key::Up, "TopLeft"}, Case{engine::Key::Tab, "TopRight"},
                   Case{engine::Key::Tab, "BottomLeft"}}) {
        Key(c.key);
        EXPECT_EQ(Focus(), c.focus);
    }
    // The chain ended on BottomLeft, so this and the Space below both add to clicks[2].
    script().PressGamepadButton(GamepadButton::A);
    Step(2);
    EXPECT_EQ(clicks[2], 1);
    Key(engine::Key::Space);
    EXPECT_EQ(clicks[2], 2);
}

TEST_F(MenuNavigationTest, AModalPanelKeepsTheFocusAndHudButtonsNeverTakeIt) {
    int lobby = 0;
    int yes = 0;
    int no = 0;
    int hud = 0;
    MakeButton("Lobby", {360, 300}, lobby);
    MakeButton("Hud", {600, 1200}, hud)->SetKeyboardFocus(false);
    RectTransform& modal = Make("Modal", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    modal.gameObject().AddComponent<Image>();  // a backdrop over everything that takes the taps
    MakeButton("No", {260, 640}, no, &modal);
    MakeButton("Yes", {460, 640}, yes, &modal);
    Step();
    // Four presses over two buttons are enough to wrap round, where the focus could slip out to
    // the lobby behind. The order of the two is left open.
    for (int i = 0; i < 4; ++i) {
        Key(engine::Key::Tab);
        EXPECT_TRUE(Focus() == "No" || Focus() == "Yes") << Focus();
    }
    modal.gameObject().SetActive(false);
    Step();
    Key(engine::Key::Tab);
    EXPECT_EQ(Focus(), "Lobby") << "the hidden box's button lost the focus; the HUD's never gets it";
    // Lobby is now the sole candidate, so moving on comes back to it.
    Key(engine::Key::Tab);
    EXPECT_EQ(Focus(), "Lobby");
}

TEST_F(MenuNavigationTest, TheKeysScrollAListToTheCardTheyFocus) {
    // A view 400 high over five cards of 150: two and a half show at a time.
    ScrollRect* scroll = MakeScrollList();
    RectTransform& content = *scroll->content();
    int clicks[5] = {};
    Transform* cards[5] = {};
    for (int i = 0; i < 5; ++i) {
        RectTransform& rt =
            Make("item" + std::to_string(i), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {300, 150}, &content);
        rt.gameObject().AddComponent<Image>();
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        rt.gameObject().AddComponent<Button>()->onClick.Subscribe([&clicks, i] { ++clicks[i]; });
        cards[i] = &rt;
    }
    Step();
    // The first press shows the focus on item0 and each later one moves a card down, so press i
    // lands on item i.
    for (int i = 0; i < 5; ++i) {
        Key(engine::Key::Down);
        ASSERT_EQ(Focus(), "item" + std::to_string(i));
        // The view spans y 100 to 500 and a card reaches 75 either side of its centre. Unscrolled,
        // item2 would span 30 to 180, so the list has to move by at least 70 to show it.
        const float y = cards[i]->position().y;
        EXPECT_GE(y - 75.f, 100.f - 0.5f) << "card " << i << " shows whole";
        EXPECT_LE(y + 75.f, 500.f + 0.5f) << "card " << i << " shows whole";
    }
    Key(engine::Key::Return);
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(MenuNavigationTest, TheFocusAndTheHoveredButtonAreFramed) {
    int a = 0;
    int b = 0;
    MakeButton("A", {200, 640}, a);
    MakeButton("B", {520, 640}, b);
    Step();
    // Counted before any key or mouse event, so this baseline holds no frame.
    const std::size_t plain = DrawnVertices();
    Key(engine::Key::Tab);
    const std::size_t focused = DrawnVertices();
    // Each bar is a quad of four vertices, so one frame adds 16.
    EXPECT_EQ(focused, plain + 16) << "four bars around the focus";
    // The mouse over the other button, with no button held: a second frame.
    input_.Push(InputEvent::Mouse(InputEvent::Type::MouseMove, 0, {520, 640}));
    Step();
    EXPECT_EQ(DrawnVertices(), focused + 16);
    // A press hides the keys' frame until the next key.
    script().Tap({520, 640});
    Step(3);
    // Proves that the tap reached the button and did more than clear the frame.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(DrawnVertices(), plain + 16) << "only the hover frame is left";
}

}  // namespace
