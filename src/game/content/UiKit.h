#pragma once
// Small builders for the game's UI panels: rectangles, labels, buttons and icons laid out on
// the 720 x 1280 reference canvas.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"

namespace game::ui {

struct Layout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0.f, 0.f};
    engine::Vector2 size{100.f, 100.f};

    // Centred on an anchor point of the parent.
    static Layout At(float ax, float ay, float x, float y, float w, float h);
    // Filling the parent, inset.
    static Layout Fill(float inset = 0.f);
    // A band across the top or bottom of the parent.
    static Layout Top(float height, float y = 0.f);
    static Layout Bottom(float height, float y = 0.f);
};

namespace palette {
inline constexpr engine::Color kPanel = engine::Color(0.09f, 0.11f, 0.13f, 0.88f);
inline constexpr engine::Color kPanelLight = engine::Color(0.17f, 0.2f, 0.23f, 0.94f);
inline constexpr engine::Color kAccent = engine::Color(0.95f, 0.55f, 0.16f, 1.f);
inline constexpr engine::Color kGood = engine::Color(0.36f, 0.74f, 0.38f, 1.f);
inline constexpr engine::Color kBad = engine::Color(0.86f, 0.29f, 0.26f, 1.f);
inline constexpr engine::Color kGold = engine::Color(1.f, 0.82f, 0.25f, 1.f);
inline constexpr engine::Color kText = engine::Color(0.96f, 0.95f, 0.92f, 1.f);
inline constexpr engine::Color kMuted = engine::Color(0.7f, 0.72f, 0.74f, 1.f);
}  // namespace palette

// The place of `go` in a landscape canvas (its portrait place is the one it was built with).
void Landscape(engine::GameObject& go, const Layout& layout);
template <class T>
void Landscape(T* part, const Layout& layout) {
    Landscape(part->gameObject(), layout);
}

engine::GameObject* Node(engine::Transform* parent, std::string name, const Layout& layout);
engine::ui::RectTransform& RectOf(engine::GameObject& go);
engine::ui::Image* Panel(engine::Transform* parent, std::string name, const Layout& layout,
                         const engine::Color& color,
                         engine::ui::SpriteShape shape = engine::ui::SpriteShape::RoundedRect);
// A plain full-size rectangle over everything behind it that takes every pointer press.
engine::ui::Image* Backdrop(engine::Transform* parent, std::string name, const engine::Color& color);
engine::ui::Text* Label(engine::Transform* parent, std::string name, const Layout& layout,
                        std::string_view text, int fontSize, const engine::Color& color = palette::kText,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::MiddleCenter);
engine::ui::Image* Icon(engine::Transform* parent, std::string name, const Layout& layout,
                        engine::ui::SpriteShape shape, const engine::Color& color);
// A rounded button with a centred label (the label is the child named "Text").
engine::ui::Button* MakeButton(engine::Transform* parent, std::string name, const Layout& layout,
                               std::string_view label, const engine::Color& color, int fontSize = 34);
engine::ui::Text* ButtonLabel(engine::ui::Button& button);
// Fills `text` from the language table (text id `id`) whenever its object is enabled.
void Localize(engine::ui::Text* text, int id);
// A button whose label is the language table's text `textId`.
engine::ui::Button* LocalizedButton(engine::Transform* parent, const char* name, const Layout& l, int textId,
                                    const engine::Color& c, int fontSize = 34);

}  // namespace game::ui
