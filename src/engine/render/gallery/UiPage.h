#pragma once
// The gallery's UI page ("gallery-ui"): buttons (usable, pressed and disabled), a toggle, fills
// at several amounts with each fill method, texts in English, Korean, Japanese and Chinese with
// outline and shadow, the code-drawn icons, a scroll list and the screen joystick, with live
// readouts of clicks and of the joystick's direction.

namespace engine {
class Scene;
}

namespace engine::gallery {

void BuildUiPage(Scene& scene);

// Names of the objects a test or script can find on the page.
inline constexpr const char* kUiPageButton = "PlayButton";
inline constexpr const char* kUiPageClicks = "ClickCount";
inline constexpr const char* kUiPageJoystick = "Joystick";
inline constexpr const char* kUiPageJoystickReadout = "JoystickReadout";
inline constexpr const char* kUiPageKorean = "TextKorean";
inline constexpr const char* kUiPageJapanese = "TextJapanese";

}  // namespace engine::gallery
