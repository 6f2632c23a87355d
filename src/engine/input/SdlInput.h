#pragma once
// Turns SDL's input events into the engine's: fingers (in drawable pixels, y up), the mouse
// (ignoring the copies SDL makes of touches), keys by scancode (Escape and the AC Back key
// are the back key), and game controllers, which it opens as they are plugged in.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInputTranslator {
  public:
    SdlInputTranslator() = default;
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // Drawable size in pixels and window size in points (they differ on high-DPI screens).
    void SetSizes(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    // Starts SDL's game controller support; pads already plugged in then announce themselves.
    void EnableGamepads();

    // Appends what the event means for input (nothing for other events).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    static Key KeyFromScancode(int scancode);

  private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;

    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::map<std::int32_t, _SDL_GameController*> pads_;
};

}  // namespace engine
