/*
 * Drives the immediate-mode GUI with a simulated pointer and checks clicks, recorded vertices and
 * text widths. The GUI state is static, so the fixture resets it around each test; EndFrame closes
 * a frame, dropping its click and its recorded quads.
 */
#include <gtest/gtest.h>

#include "engine/render/Gui.h"

using namespace engine;

namespace {

struct GuiFrame : ::testing::Test {
    void SetUp() override {
        GUI::SetRecording(true);
        // Parks the pointer outside the button and released, so that no press carries over from an
        // earlier test.
        GUI::SetPointer(-1.f, -1.f, false);
        GUI::EndFrame();
    }
    void TearDown() override {
        GUI::SetRecording(false);
        GUI::EndFrame();
    }
    const Rect button{10.f, 10.f, 100.f, 30.f};
};

}  // namespace

TEST_F(GuiFrame, ButtonClicksOnReleaseOfAPressThatBeganInside) {
    GUI::SetPointer(20.f, 20.f, true);
    EXPECT_FALSE(GUI::Button(button, "Original")) << "pressing is not a click";
    GUI::EndFrame();
    GUI::SetPointer(25.f, 22.f, false);
    EXPECT_TRUE(GUI::Button(button, "Original"));
    EXPECT_FALSE(GUI::Button(Rect{200.f, 10.f, 50.f, 30.f}, "Other"));
    GUI::EndFrame();
    EXPECT_FALSE(GUI::Button(button, "Original")) << "one click, one frame";
}

TEST_F(GuiFrame, PressOutsideOrReleaseOutsideIsNoClick) {
    // Press and release both arrive before the button is drawn, so the GUI has to remember where
    // the press began.
    GUI::SetPointer(300.f, 300.f, true);
    GUI::SetPointer(20.f, 20.f, false);  // dragged in, released inside
    EXPECT_FALSE(GUI::Button(button, "A"));
    GUI::EndFrame();
    GUI::SetPointer(20.f, 20.f, true);
    // The button spans x from 10 to 110, so a release at 300 is outside it.
    GUI::SetPointer(300.f, 20.f, false);  // dragged out
    EXPECT_FALSE(GUI::Button(button, "A"));
}

TEST_F(GuiFrame, DrawingRecordsQuadsOnlyWhileRecording) {
    GUI::Box(Rect{0.f, 0.f, 200.f, 50.f}, "Camera Information");
    GUI::Label(Rect{0.f, 60.f, 200.f, 20.f}, "Position : x:0, y:22, z:-15.2");
    std::size_t recorded = GUI::vertices().size();
    EXPECT_GT(recorded, 6u * 20u) << "a background and the glyph quads";
    // A quad is two triangles of three vertices each.
    EXPECT_EQ(recorded % 6, 0u);
    GUI::EndFrame();
    EXPECT_TRUE(GUI::vertices().empty());

    GUI::SetRecording(false);
    GUI::Box(Rect{0.f, 0.f, 200.f, 50.f}, "hidden");
    EXPECT_TRUE(GUI::vertices().empty());
}

TEST_F(GuiFrame, TextWidthGrowsWithLengthAndFontSize) {
    EXPECT_GT(GUI::TextWidth("Setting1", 14.f), GUI::TextWidth("Set", 14.f));
    EXPECT_NEAR(GUI::TextWidth("Setting1", 28.f), 2.f * GUI::TextWidth("Setting1", 14.f), 1e-3f);
}
