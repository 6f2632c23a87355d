#pragma once
// The parts every lobby select panel is built from: a dark backdrop that takes the taps, a
// framed window with a title, the gold display and a close button, a vertical scroll view
// whose content stacks the cards, and modal boxes on top.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/core/GlobalDefines.h"

namespace game {
class UILobbyPanel;
}

namespace game::content {

// The gap between two cards of a list.
inline constexpr float kListSpacing = 12.f;
// In landscape, the width of the column beside the list that holds a panel's own lines.
inline constexpr float kLandscapeSideColumn = 320.f;

struct LobbyFrame {
    engine::GameObject* backdrop = nullptr;
    engine::GameObject* frame = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* gold = nullptr;
    engine::ui::Button* close = nullptr;
    engine::GameObject* scrollView = nullptr;  // carries the ScrollRect; named for the list
    engine::GameObject* content = nullptr;     // the scrolled content, stacking the cards
};

// The whole panel on `root`; `headerHeight` leaves room above the list for the panel's own lines.
LobbyFrame BuildLobbyFrame(engine::GameObject& root, std::string_view scrollViewName, int titleTextId,
                           float headerHeight);

// A place in that column, `top` units under the frame's top edge.
ui::Layout SideColumn(float top, float height);

// Hands the frame's parts to the panel (the backdrop as its first part) and closes them.
void AttachPanel(UILobbyPanel& panel, const LobbyFrame& frame);

// A modal box: a full-screen dim layer that takes the taps, with a window of `size` on it.
// Returns the layer (shown and hidden as the box); `window` receives the window.
engine::GameObject* BuildModal(engine::Transform* parent, const char* name, engine::Vector2 size,
                               engine::Transform** window);

// A card's rounded background that is also its button when `asButton`.
engine::ui::Image* CardBack(engine::GameObject& root, engine::Vector2 size);

// The language table's text in English and in Japanese (a panel's two-language texts).
std::string TextIn(GlobalDefines::LANGUAGE language, int textId);

// The gold display: a coin and the amount.
engine::ui::Text* GoldDisplay(engine::Transform* parent, const ui::Layout& layout, int fontSize);

}  // namespace game::content
