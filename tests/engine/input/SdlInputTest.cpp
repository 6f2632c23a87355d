/*
 * Feeds hand-built SDL events to the translator and checks the engine events it appends. A test
 * keeps one output list across its calls, so the final size also shows which events were dropped.
 * Pointer positions depend on the sizes set beforehand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/SdlInput.h"

using namespace engine;

namespace {

using T = InputEvent::Type;

TEST(SdlInputTest, PointerEventsLandInDrawablePixelsWithYUp) {
    SdlInputTranslator tr;
    tr.SetSizes(1080, 1920, 540, 960);  // a high-DPI window: two pixels per point
    std::vector<InputEvent> out;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    tr.Translate(e, out);
    // The copy SDL makes of a touch is dropped: the finger event stands for it.
    e.button.which = SDL_TOUCH_MOUSEID;
    tr.Translate(e, out);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 42;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;
    tr.Translate(f, out);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, T::MouseDown);
    EXPECT_EQ(out[0].id, 0);
    // Points double to pixels, then y flips: 200 * 2 = 400 down from the top is 1520 up from the
    // bottom.
    EXPECT_EQ(out[0].position, Vector2(200, 1920 - 400));
    EXPECT_EQ(out[1].type, T::FingerDown);
    EXPECT_EQ(out[1].id, 42);
    // SDL gives finger positions as fractions of the window: 0.25 * 1080 = 270 and (1 - 0.75) *
    // 1920 = 480.
    EXPECT_EQ(out[1].position, Vector2(270, 480));
}

TEST(SdlInputTest, KeysAndGamepad) {
    SdlInputTranslator tr;
    std::vector<InputEvent> out;
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    tr.Translate(k, out);
    k.key.repeat = 1;  // auto-repeat is not a new press
    tr.Translate(k, out);
    k.key.repeat = 0;
    k.key.keysym.scancode = SDL_SCANCODE_W;
    tr.Translate(k, out);
    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest 16-bit value; SDL's y axis is negative upwards, so the sign flips.
    a.caxis.value = -32768;
    tr.Translate(a, out);

    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].key, Key::Back);
    EXPECT_EQ(out[1].key, Key::W);
    EXPECT_EQ(out[2].axis, GamepadAxis::LeftY);
    EXPECT_FLOAT_EQ(out[2].value, 1.f);  // pushed up
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_ESCAPE), Key::Escape);
    // SDL numbers the 0 key after 9, so digits do not map by one plain offset from 0.
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_0), Key::Num0);
}

}  // namespace
