#pragma once
// The immediate-mode GUI for development panels and debug displays: boxes, labels, buttons
// and textures, called from a component's OnGUI (with its GUI layout turned on). Rectangles
// are in screen pixels with the origin at the top left. Text uses a small built-in bitmap
// font (ASCII). Calls only record quads; the renderer draws them after the scene, in the GUI
// pass, and starts the next frame's list.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderTexture;

enum class TextAnchor { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter };

struct GUIStyle {
    float fontSize = 14.f;  // pixels
    Color textColor = Color::White();
    Color background = Color::Clear();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float padding = 4.f;
};

namespace detail {
struct GuiVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};
struct GuiCommand {
    unsigned texture;  // 0: solid colour
    std::uint32_t first;
    std::uint32_t count;
};
}  // namespace detail

class GUI {
  public:
    // Multiplies every colour drawn (like a global tint).
    static inline Color color = Color::White();

    static void Box(const Rect& r, std::string_view text);
    static void Box(const Rect& r, std::string_view text, const GUIStyle& style);
    static void Label(const Rect& r, std::string_view text);
    static void Label(const Rect& r, std::string_view text, const GUIStyle& style);
    // True on the frame a click that began inside the rectangle is released inside it.
    static bool Button(const Rect& r, std::string_view text);
    static bool Button(const Rect& r, std::string_view text, const GUIStyle& style);
    static void DrawRect(const Rect& r, const Color& c);
    static void DrawTexture(const Rect& r, const RenderTexture& texture);
    static float TextWidth(std::string_view text, float fontSize);

    static GUIStyle& boxStyle();
    static GUIStyle& labelStyle();
    static GUIStyle& buttonStyle();

    // The pointer (mouse or first touch) in screen pixels; platform back ends and scripted
    // input feed it.
    static void SetPointer(float x, float y, bool down);
    static float pointerX() { return pointerX_; }
    static float pointerY() { return pointerY_; }

    // Recording is on while a renderer draws the list; off (headless) calls draw nothing.
    static void SetRecording(bool on) { recording_ = on; }
    static const std::vector<detail::GuiVertex>& vertices() { return vertices_; }
    static const std::vector<detail::GuiCommand>& commands() { return commands_; }
    // Clears the list and the click edges of this frame.
    static void EndFrame();

  private:
    static void Quad(float x0, float y0, float x1, float y1, const Color& c, float u0 = 0.f, float v0 = 0.f,
                     float u1 = 1.f, float v1 = 1.f);
    static void Text(const Rect& r, std::string_view text, const GUIStyle& style);
    static void Use(unsigned texture);

    static inline std::vector<detail::GuiVertex> vertices_;
    static inline std::vector<detail::GuiCommand> commands_;
    static inline bool recording_ = false;
    static inline float pointerX_ = -1.f;
    static inline float pointerY_ = -1.f;
    static inline bool pointerDown_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline float pressX_ = -1.f;
    static inline float pressY_ = -1.f;
};

}  // namespace engine
