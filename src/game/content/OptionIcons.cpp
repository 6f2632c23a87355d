/*
 * Draws the music and sound icons on a 128 pixel canvas and registers a painting callback for
 * each. The on and off versions share one symbol function and differ in its colour and in the
 * strike-through added afterwards.
 */
#include "game/content/OptionIcons.h"

#include <functional>

#include "engine/ui/SpriteStore.h"
#include "game/content/Painter.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kSize = 128;
const Color kOn = Color(1.f, 1.f, 1.f, 1.f);
const Color kOff = Color(0.55f, 0.57f, 0.6f, 1.f);
const Color kSlash = Color(0.9f, 0.3f, 0.26f, 1.f);

void Note(Painter& p, const Color& c) {
    p.Circle({42.f, 94.f}, 16.f, c);
    p.Circle({94.f, 82.f}, 16.f, c);
    p.Line({54.f, 94.f}, {54.f, 30.f}, 9.f, c);
    p.Line({106.f, 82.f}, {106.f, 18.f}, 9.f, c);
    p.Line({54.f, 30.f}, {106.f, 18.f}, 16.f, c);
}

void Speaker(Painter& p, const Color& c) {
    p.Box({16.f, 48.f}, {46.f, 80.f}, 4.f, c);
    p.Triangle({40.f, 52.f}, {74.f, 20.f}, {74.f, 108.f}, c);
    // Overlaps both the body and the cone, closing the gap between them.
    p.Box({40.f, 48.f}, {74.f, 80.f}, 0.f, c);
    p.Line({86.f, 46.f}, {94.f, 64.f}, 7.f, c);
    p.Line({94.f, 64.f}, {86.f, 82.f}, 7.f, c);
    p.Line({100.f, 32.f}, {112.f, 64.f}, 7.f, c);
    p.Line({112.f, 64.f}, {100.f, 96.f}, 7.f, c);
}

// The off look: the symbol greyed and struck through.
void Slash(Painter& p) {
    // The dark stroke is 16 wide and the red one 9, which leaves a border of 3.5 on each side that
    // sets the slash off from the symbol.
    p.Line({20.f, 108.f}, {108.f, 20.f}, 16.f, Color(0.08f, 0.09f, 0.1f, 1.f));
    p.Line({20.f, 108.f}, {108.f, 20.f}, 9.f, kSlash);
}

void Add(const char* name, const std::function<void(Painter&)>& draw) {
    const std::string path = std::string("UI/OptionSprites/") + name;
    // Path and drawing function are captured by value, since the callback can outlive this call.
    // The path also becomes the texture's name.
    engine::ui::SpriteStore::Register(path, [path, draw] {
        Painter p(kSize, kSize);
        draw(p);
        return engine::ui::Sprite::Create(p.Finish(path));
    });
}

}  // namespace

void RegisterOptionIcons() {
    Add("New_Icon_MusicOn", [](Painter& p) { Note(p, kOn); });
    Add("New_Icon_MusicOff", [](Painter& p) {
        Note(p, kOff);
        Slash(p);
    });
    Add("New_Icon_SFXOn", [](Painter& p) { Speaker(p, kOn); });
    Add("New_Icon_SFXOff", [](Painter& p) {
        Speaker(p, kOff);
        Slash(p);
    });
}

}  // namespace game::content
