#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiFixture;

namespace {

void ExpectVec(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// A touch area that passes drags and releases on to the joystick, as the play screen does.
class TouchArea : public Component,
                  public IDragHandler,
                  public IPointerUpHandler,
                  public IPointerDownHandler {
  public:
    // Not owned, and used by the handlers without a check, so it has to be set before the first
    // event arrives.
    VirtualJoystick* joystick = nullptr;
    Vector3 releasedWith{0.f};
    void OnDrag(PointerEventData& e) override { joystick->OnDrag(e); }
    // The press is not passed on, so a relayed joystick first hears of the finger through OnDrag.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData& e) override {
        joystick->OnPointerUp(e);
        // Read after the joystick has handled the release, so this records what a listener sees at
        // that moment: the resting direction and not the last dragged one.
        releasedWith = joystick->InputDirection();
    }
};

class VirtualJoystickTest : public UiFixture {
  protected:
    // On this screen a canvas unit is 0.75 pixels, so a mix-up of units and pixels shows in the
    // results.
    VirtualJoystickTest() : UiFixture(540, 960) {}

    // A 200 x 200 unit background centred at (200, 300) units: 150 x 150 pixels at (150, 225).
    VirtualJoystick* MakeJoystick() {
        RectTransform& bg = Make("Joystick", {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 300}, {200, 200});
        bg.gameObject().AddComponent<Image>();
        RectTransform& knob = Make("Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}, &bg);
        // The knob takes no pointer hits, which leaves the background to receive them even when
        // the knob is under the finger.
        knob.gameObject().AddComponent<Image>()->SetRaycastTarget(false);
        knob_ = &knob;
        return bg.gameObject().AddComponent<VirtualJoystick>();
    }
    RectTransform* knob_ = nullptr;
};

TEST_F(VirtualJoystickTest, DragGivesTheDirectionAndReleaseGivesBackward) {
    VirtualJoystick* joystick = MakeJoystick();
    ExpectVec(joystick->InputDirection(), {0, 0, -1}, "before any drag");
    EXPECT_FALSE(VirtualJoystick::IsDragActive());
    EXPECT_FALSE(joystick->HasInput());

    const Vector2 centre(150, 225);
    // Half way to the right edge, then up to the top edge, then far beyond the corner.
    script().Drag(centre, centre + Vector2(37.5f, 0), 3, false);
    Step(5);
    ExpectVec(joystick->InputDirection(), {0.5f, 0, 0}, "half right");
    EXPECT_TRUE(VirtualJoystick::IsDragActive());
    // The knob sits under the finger.
    EXPECT_NEAR(knob_->position().x, centre.x + 37.5f, 1e-3f);
    EXPECT_NEAR(knob_->position().y, centre.y, 1e-3f);

    script().MoveTo(centre + Vector2(0, 75), 2);
    Step(3);
    ExpectVec(joystick->InputDirection(), {0, 0, 1}, "top edge");

    script().MoveTo(centre + Vector2(300, -300), 2);
    Step(3);
    const float d = 1.f / std::sqrt(2.f);
    ExpectVec(joystick->InputDirection(), {d, 0, -d}, "shortened to length 1");
    // The knob stops at the background's edge.
    EXPECT_NEAR(knob_->position().x, centre.x + 75 * d, 1e-3f);
    EXPECT_NEAR(knob_->position().y, centre.y - 75 * d, 1e-3f);

    // Straight down reads as the released joystick does, but it is held.
    script().MoveTo(centre + Vector2(0, -75), 2);
    Step(3);
    ExpectVec(joystick->InputDirection(), {0, 0, -1}, "bottom edge");
    EXPECT_TRUE(joystick->HasInput());

    script().Release();
    Step(2);
    ExpectVec(joystick->InputDirection(), {0, 0, -1}, "after release");
    EXPECT_FALSE(VirtualJoystick::IsDragActive());
    EXPECT_FALSE(joystick->HasInput());
    EXPECT_NEAR(knob_->position().x, centre.x, 1e-3f);
}

TEST_F(VirtualJoystickTest, ATouchAreaCanRelayTheEvents) {
    // The anchors stretch the area over the lower left quarter of the screen, 270 x 480 pixels,
    // which contains the whole drag.
    RectTransform& area = Make("Area", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.gameObject().AddComponent<Image>();
    auto* relay = area.gameObject().AddComponent<TouchArea>();
    VirtualJoystick* joystick = MakeJoystick();
    // With its raycast off the background takes no hits, so the drag can reach the joystick only
    // through the relay.
    joystick->background()->SetRaycastTarget(false);
    relay->joystick = joystick;

    // The area's drag starts past the event system's threshold.
    script().Drag({150, 225}, {150 - 75, 225}, 4, false);
    Step(6);
    ExpectVec(joystick->InputDirection(), {-1, 0, 0}, "relayed drag");
    EXPECT_TRUE(VirtualJoystick::IsDragActive());
    script().Release();
    Step(2);
    ExpectVec(relay->releasedWith, {0, 0, -1}, "value seen on release");
    EXPECT_FALSE(VirtualJoystick::IsDragActive());
}

}  // namespace
