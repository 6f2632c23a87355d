/*
 * Assembles the common skeleton of the lobby panels out of UiKit pieces and returns the parts that
 * a panel still has to fill or wire. A panel's builder calls BuildLobbyFrame first, adds cards or
 * a list component to the content object, and then calls AttachPanel, which hands over the scroll
 * view, frame and close button and hides the panel. Modal boxes are built after the frame so that
 * they lie over it. Title, gold and content are not passed on by AttachPanel, so a builder that
 * needs them takes them from the LobbyFrame.
 */
#include "game/content/LobbyPanelKit.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/tables/TableLanguage.h"
#include "game/ui/lobby/UILobbyPanel.h"

namespace game::content {

using engine::Color;
using engine::Transform;
using engine::ui::SpriteShape;
using engine::ui::TextAlignment;
using ui::Layout;
namespace pal = ui::palette;

namespace {

// Fills the parent with a near-black dim. The panel's sprite is dropped so that the dim reaches
// the corners, and raycasts stay on so that taps stop here instead of reaching what lies behind.
engine::ui::Image* Backdrop(engine::Transform* parent, const char* name, float alpha) {
    engine::ui::Image* dim = ui::Panel(parent, name, Layout::Fill(), Color(0.02f, 0.03f, 0.04f, alpha));
    dim->SetType(engine::ui::ImageType::Simple);
    dim->SetSprite(nullptr);
    dim->SetRaycastTarget(true);
    return dim;
}

// The button's own text is left empty and the cross is a separate label, which lets it have its
// own size and weight.
engine::ui::Button* CloseButton(engine::Transform* parent) {
    engine::ui::Button* close = ui::MakeButton(
        parent, "CloseBtn", Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-18.f, -18.f}, {84.f, 84.f}}, "",
        Color(0.78f, 0.27f, 0.24f, 1.f));
    engine::ui::Text* x = ui::Label(&close->transform(), "X", Layout::Fill(), "\u00D7", 64, pal::kText);
    x->SetFontStyle(engine::ui::FontStyle::Bold);
    return close;
}

}  // namespace

// Sizes everything from the layout's height, so `layout.size.y` must be a real height and not a
// stretch offset. For 240 by 58 the coin is 46 wide and spans 8 to 54, and the amount spans 66 to
// 232. The amount label is returned, not the box; callers reach the box as the label's parent, so
// the label must stay its direct child.
engine::ui::Text* GoldDisplay(engine::Transform* parent, const Layout& layout, int fontSize) {
    engine::GameObject* box = ui::Node(parent, "Gold", layout);
    ui::Panel(&box->transform(), "Back", Layout::Fill(), Color(0.f, 0.f, 0.f, 0.35f));
    const float h = layout.size.y;
    ui::Icon(&box->transform(), "Coin",
             Layout{{0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.5f}, {8.f, 0.f}, {h - 12.f, h - 12.f}},
             SpriteShape::Coin, pal::kGold);
    return ui::Label(&box->transform(), "Amount",
                     Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {h * 0.5f, 0.f}, {-h - 16.f, 0.f}}, "0",
                     fontSize, pal::kGold, TextAlignment::MiddleRight);
}

// `top` counts downwards and is negated because y points up here. The column starts 24 in from the
// frame's left edge, which leaves 296 of its 320 units.
Layout SideColumn(float top, float height) {
    return Layout{{0.f, 1.f}, {0.f, 1.f}, {0.f, 1.f}, {24.f, -top}, {kLandscapeSideColumn - 24.f, height}};
}

// Builds from back to front: backdrop, window, header parts, then the list. A positive
// `headerHeight` does two things: it pushes the list down in portrait, and in landscape it widens
// the frame and moves the gold display and the list apart into two columns.
LobbyFrame BuildLobbyFrame(engine::GameObject& root, std::string_view scrollViewName, int titleTextId,
                           float headerHeight) {
    LobbyFrame f;
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    Transform* t = &root.transform();
    f.backdrop = &Backdrop(t, "Backdrop", 0.45f)->gameObject();

    engine::ui::Image* window =
        ui::Panel(t, "Frame", Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -10.f}, {680.f, 1180.f}},
                  Color(0.08f, 0.1f, 0.12f, 0.96f));
    window->SetRaycastTarget(true);
    // In landscape the frame takes the canvas's height and the list inside it scrolls; a panel
    // with lines of its own above the list gets a wider frame with those lines in a column
    // beside the list.
    const bool sideColumn = headerHeight > 0.f;
    ui::Landscape(window, Layout{{0.5f, 0.f},
                                 {0.5f, 1.f},
                                 {0.5f, 0.5f},
                                 {0.f, 0.f},
                                 {sideColumn ? 680.f + kLandscapeSideColumn : 680.f, -24.f}});
    f.frame = &window->gameObject();
    Transform* w = &window->transform();
    ui::Panel(w, "Header", Layout::Top(110.f), Color(0.95f, 0.55f, 0.16f, 0.95f));
    // The title runs from 30 inside the left edge to 110 short of the right one, which keeps it 8
    // units clear of the close button.
    f.title =
        ui::Label(w, "Title", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {-40.f, -14.f}, {-140.f, 84.f}}, "",
                  50, pal::kText, TextAlignment::MiddleLeft);
    f.title->SetFontStyle(engine::ui::FontStyle::Bold);
    f.title->SetOutline(Color(0.35f, 0.15f, 0.02f, 0.8f), 2.f);
    // With an id of 0 or less the title stays empty, for the caller to write.
    if (titleTextId > 0) {
        ui::Localize(f.title, titleTextId);
    }
    f.close = CloseButton(w);
    f.gold = GoldDisplay(w, Layout{{1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-24.f, -126.f}, {240.f, 58.f}}, 34);
    if (sideColumn) {
        ui::Landscape(f.gold->transform().parent()->gameObject(), SideColumn(126.f, 58.f));
    }

    // The list begins 8 units under `top` and ends 28 above the frame's foot. With no extra header
    // `top` is 110, so the offset is -45 and the size -146, which puts the edges at -118 and 28.
    const float top = 110.f + headerHeight;
    engine::GameObject* view = ui::Node(
        w, std::string(scrollViewName),
        Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -top * 0.5f + 10.f}, {-32.f, -top - 36.f}});
    if (sideColumn) {
        // Right of the side column, from under the header to the frame's foot.
        const engine::Vector2 lo(kLandscapeSideColumn + 16.f, 16.f);
        // `lo` and `hi` are offsets from the parent's lower left and upper right corners. Their
        // difference is the stretch size, -352 by -138, and the middle point, 160 and -53, is the
        // position for a centred pivot.
        const engine::Vector2 hi(-16.f, -122.f);
        const engine::Vector2 size = hi - lo;
        ui::Landscape(*view, Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, lo + size * 0.5f, size});
    }
    auto* viewImage = view->AddComponent<engine::ui::Image>();
    viewImage->SetColor(Color(0.f, 0.f, 0.f, 0.22f));
    viewImage->SetSprite(engine::ui::ShapeSprites::Get(SpriteShape::RoundedRect));
    viewImage->SetType(engine::ui::ImageType::Sliced);
    view->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    f.scrollView = view;

    // The content hangs from the view's top edge with its pivot there, so it grows downwards as
    // cards are added. Its height starts at 0 and comes from the layout group's fit.
    engine::GameObject* content = ui::Node(
        &view->transform(), "Content", Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}});
    auto* layout = content->AddComponent<engine::ui::LayoutGroup>();
    layout->SetAxis(engine::ui::LayoutGroup::Axis::Vertical);
    layout->SetSpacing(kListSpacing);
    layout->SetPadding({0.f, 0.f, 12.f, 12.f});
    layout->SetAlignment(engine::ui::LayoutGroup::Alignment::Center);
    layout->SetFitContent(true);
    scroll->SetContent(&ui::RectOf(*content));
    f.content = content;
    return f;
}

// Overwrites `childobjs`, so a panel with more parts must set its own list after this call, as
// BuildModeSelect does. Both backdrop and frame are left inactive.
void AttachPanel(UILobbyPanel& panel, const LobbyFrame& f) {
    panel.ScrollContentPanel = f.scrollView;
    panel.frame = f.frame;
    panel.closeButton = f.close;
    panel.childobjs = {f.backdrop};
    f.backdrop->SetActive(false);
    f.frame->SetActive(false);
}

// `window` is written without a check and must not be null. The layer comes back inactive, and the
// caller fills the window while it is hidden.
engine::GameObject* BuildModal(engine::Transform* parent, const char* name, engine::Vector2 size,
                               engine::Transform** window) {
    engine::ui::Image* layer = Backdrop(parent, name, 0.6f);
    engine::ui::Image* box =
        ui::Panel(&layer->transform(), "Window", Layout::At(0.5f, 0.5f, 0.f, 0.f, size.x, size.y),
                  Color(0.17f, 0.2f, 0.23f, 1.f));
    box->SetRaycastTarget(true);
    *window = &box->transform();
    layer->gameObject().SetActive(false);
    return &layer->gameObject();
}

// Adds the picture only; BuildModeUnit turns raycasts on and adds the button itself. `root` must
// not have an Image yet. The position is left at zero for the list's layout group to set.
engine::ui::Image* CardBack(engine::GameObject& root, engine::Vector2 size) {
    auto* rt = root.UseTransform<engine::ui::RectTransform>();
    rt->SetLayout({0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, size);
    auto* back = root.AddComponent<engine::ui::Image>();
    back->SetSprite(engine::ui::ShapeSprites::Get(SpriteShape::RoundedRect));
    back->SetType(engine::ui::ImageType::Sliced);
    back->SetColor(Color(0.2f, 0.24f, 0.28f, 0.98f));
    return back;
}

// Gives an empty string both when the table is not there and when it has no text for the id, so
// callers cannot tell the two apart.
std::string TextIn(GlobalDefines::LANGUAGE language, int textId) {
    if (TableLanguage* table = TableLanguage::Instance()) {
        if (auto text = table->GetLocalizedString(language, textId)) {
            return *text;
        }
    }
    return {};
}

}  // namespace game::content
