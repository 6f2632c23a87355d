/*
 * Builds UI objects in code: a Layout describes the rectangle, Node creates the object and places
 * it, and Panel, Label and Icon each add one graphic to a Node. Backdrop and MakeButton start from
 * a Panel and change it. Graphics start out ignoring presses, and the backdrop and the button
 * background switch them back on. Localized buttons depend on the child name "Text": MakeButton
 * gives it, ButtonLabel finds it and Localize ties the found text to a table id.
 */
#include "game/content/UiKit.h"

#include "engine/ui/OrientedLayout.h"
#include "game/data/tables/LocalizedStaticText.h"

namespace game::ui {

using engine::Vector2;

Layout Layout::At(float ax, float ay, float x, float y, float w, float h) {
    return Layout{{ax, ay}, {ax, ay}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// The anchors span the whole parent, so the size is a difference from the parent's size: an inset
// of 8 gives -16 per axis, which leaves 8 free on each side.
Layout Layout::Fill(float inset) {
    return Layout{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-2.f * inset, -2.f * inset}};
}

// The pivot is on the top edge and y is negated, so a positive y moves the band inward: height 100
// with y 20 covers 20 to 120 below the parent's top. Bottom needs no negation, as up already leads
// inward there.
Layout Layout::Top(float height, float y) {
    return Layout{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -y}, {0.f, height}};
}

Layout Layout::Bottom(float height, float y) {
    return Layout{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, y}, {0.f, height}};
}

// The cast is unchecked, so `go` must already have a RectTransform, as objects made by Node do.
engine::ui::RectTransform& RectOf(engine::GameObject& go) {
    return static_cast<engine::ui::RectTransform&>(go.transform());
}

void Landscape(engine::GameObject& go, const Layout& l) {
    auto* oriented = go.GetComponent<engine::ui::OrientedLayout>();
    // An existing component is reused, so a second call changes the landscape place instead of
    // adding a rival component.
    if (!oriented) {
        oriented = go.AddComponent<engine::ui::OrientedLayout>();
    }
    oriented->SetLandscape({l.anchorMin, l.anchorMax, l.pivot, l.position, l.size});
}

engine::GameObject* Node(engine::Transform* parent, std::string name, const Layout& layout) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name));
    // The rect transform has to be in place first, because the parent and the layout are both set
    // on it.
    auto* rt = go->UseTransform<engine::ui::RectTransform>();
    if (parent) {
        rt->SetParent(parent, false);
    }
    rt->SetLayout(layout.anchorMin, layout.anchorMax, layout.pivot, layout.position, layout.size);
    return go;
}

engine::ui::Image* Panel(engine::Transform* parent, std::string name, const Layout& layout,
                         const engine::Color& color, engine::ui::SpriteShape shape) {
    engine::GameObject* go = Node(parent, std::move(name), layout);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::ShapeSprites::Get(shape));
    // Slicing keeps the rounded corners at their own size when the panel stretches; other shapes
    // keep the image's default type.
    if (shape == engine::ui::SpriteShape::RoundedRect) {
        image->SetType(engine::ui::ImageType::Sliced);
    }
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::ui::Image* Backdrop(engine::Transform* parent, std::string name, const engine::Color& color) {
    engine::ui::Image* image = Panel(parent, std::move(name), Layout::Fill(), color);
    // Panel's default shape left a sliced, rounded sprite; both settings are undone so the colour
    // reaches the corners.
    image->SetType(engine::ui::ImageType::Simple);
    image->SetSprite(nullptr);
    image->SetRaycastTarget(true);
    return image;
}

engine::ui::Text* Label(engine::Transform* parent, std::string name, const Layout& layout,
                        std::string_view text, int fontSize, const engine::Color& color,
                        engine::ui::TextAlignment alignment) {
    engine::GameObject* go = Node(parent, std::move(name), layout);
    auto* t = go->AddComponent<engine::ui::Text>();
    t->SetText(std::string(text));
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(alignment);
    t->SetRaycastTarget(false);
    t->SetResizeTextForBestFit(true);
    // Best fit may shrink long text to half the asked size, but not below 10: size 34 goes down to
    // 17, size 16 to 10.
    t->SetResizeTextMinSize(std::max(10, fontSize / 2));
    t->SetResizeTextMaxSize(fontSize);
    t->SetShadow(engine::Color(0.f, 0.f, 0.f, 0.45f), {2.f, -2.f});
    return t;
}

engine::ui::Image* Icon(engine::Transform* parent, std::string name, const Layout& layout,
                        engine::ui::SpriteShape shape, const engine::Color& color) {
    engine::GameObject* go = Node(parent, std::move(name), layout);
    auto* image = go->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::ShapeSprites::Get(shape));
    image->SetPreserveAspect(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::ui::Button* MakeButton(engine::Transform* parent, std::string name, const Layout& layout,
                               std::string_view label, const engine::Color& color, int fontSize) {
    engine::ui::Image* bg = Panel(parent, std::move(name), layout, color);
    // Panel turned presses off. The background must take them for the button, since the label on
    // top ignores them.
    bg->SetRaycastTarget(true);
    auto* button = bg->gameObject().AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(bg);
    Label(&bg->transform(), "Text", Layout::Fill(8.f), label, fontSize, palette::kText);
    return button;
}

// Returns null when there is no child "Text" or it has no Text component; Localize accepts that
// null and does nothing.
engine::ui::Text* ButtonLabel(engine::ui::Button& button) {
    engine::Transform* t = button.transform().Find("Text");
    return t ? t->gameObject().GetComponent<engine::ui::Text>() : nullptr;
}

void Localize(engine::ui::Text* text, int id) {
    if (!text) {
        return;
    }
    // Each call adds another component, so call this once per text.
    auto* loc = text->gameObject().AddComponent<LocalizedStaticText>();
    engine::Ref<engine::ui::Text> ref(text);
    loc->texts.push_back({id, [ref](const std::string& s) {
                              // The text is tested at each call, because this callback is stored
                              // and can run after the text is gone.
                              if (ref) {
                                  ref->SetText(s);
                              }
                          }});
}

engine::ui::Button* LocalizedButton(engine::Transform* parent, const char* name, const Layout& l, int textId,
                                    const engine::Color& c, int fontSize) {
    engine::ui::Button* b = MakeButton(parent, name, l, "", c, fontSize);
    Localize(ButtonLabel(*b), textId);
    return b;
}

}  // namespace game::ui
