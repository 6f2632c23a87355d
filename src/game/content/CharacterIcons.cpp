/*
 * Paints the character pictures at run time with simple shapes and registers them by name with the
 * sprite store. A table pairs each play name with a draw function; DrawCharacterIcon looks the
 * name up, runs the function on a fresh painter and returns the finished sprite. Later shapes
 * cover earlier ones, so the order of the calls inside a vehicle matters as much as the
 * coordinates. The vehicles share helpers for the shadow, wheels, lamps and driver, face right and
 * stand on one common ground line.
 */
#include "game/content/CharacterIcons.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/SpriteStore.h"
#include "game/content/IconPainter.h"

namespace game::content {
namespace {

using engine::Color;
using V2 = IconPainter::V2;

constexpr int kWidth = 256;
constexpr int kHeight = 200;
// The y the wheels stand on. y grows downwards, so this leaves 12 pixels below the ground line for
// the shadow.
constexpr float kGround = 188.f;

const Color kTyre = Color::Hex(0x23262b);
// Slightly see-through, so a little of the body colour beneath tints the windows.
const Color kGlass = Color(0.62f, 0.82f, 0.94f, 0.95f);
const Color kDark = Color::Hex(0x2a2a2a);
const Color kLamp = Color::Hex(0xfff3b0);
const Color kTail = Color::Hex(0xc8302a);
const Color kSkinLight = Color::Hex(0xf1c9a5);
const Color kSkinTan = Color::Hex(0xd9a577);
const Color kSkinDark = Color::Hex(0x8d5a3b);

// Scales the colour channels and keeps the alpha. Nothing is clamped; the callers pass factors
// from 0.7 to 0.8, which darken.
Color Shade(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// Takes the vehicle's left and right ends and reaches 6 further on both sides: 26 and 234 give a
// centre of 130 and a half width of 110, so 20 to 240. Vertically it covers 183 to 197, still
// inside the 200 high canvas. Called first, so that the vehicle covers it.
void Shadow(IconPainter& p, float x0, float x1) {
    p.Ellipse({(x0 + x1) * 0.5f, kGround + 2.f}, {(x1 - x0) * 0.5f + 6.f, 7.f}, Color(0.f, 0.f, 0.f, 0.28f));
}

// The centre is derived from the radius, so a wheel of any size touches the ground: r = 25 puts it
// at y = 163. The ring's radius is r - 3, so r must stay above 3. Painted from the outside in,
// since each disc covers the middle of the one before.
void Wheel(IconPainter& p, float x, float r, const Color& hub) {
    const V2 c(x, kGround - r);
    p.Circle(c, r, kTyre);
    p.Ring(c, r - 3.f, 2.f, Color::Hex(0x3a3e45));
    p.Circle(c, r * 0.52f, hub);
    p.Circle(c, r * 0.2f, Shade(hub, 0.7f));
}

// front and back are the x of the vehicle's right and left ends; both lamps extend inwards from
// there. For the pickup, 234 and 26 give a headlamp from 225 to 234 and a tail lamp from 26 to 33.
// y is their upper edge.
void Lamps(IconPainter& p, float front, float back, float y) {
    p.Rect({front - 9.f, y}, {front, y + 10.f}, kLamp, 3.f);
    p.Rect({back, y}, {back + 7.f, y + 10.f}, kTail, 3.f);
}

// Shoulders and head; returns the head's centre for the outfit.
V2 Driver(IconPainter& p, V2 head, float r, const Color& skin, const Color& shirt, const Color& hair) {
    // Sizes follow the head radius: with r = 11 the shirt is 27.5 wide and runs from 7.7 to 26.4
    // below the head's centre. It comes first so that the head overlaps the collar.
    p.Rect({head.x - r * 1.25f, head.y + r * 0.7f}, {head.x + r * 1.25f, head.y + r * 2.4f}, shirt, r * 0.6f);
    p.Circle(head, r, skin);
    // Hair at the back of the head (the driver looks right).
    p.Ellipse({head.x - r * 0.35f, head.y - r * 0.45f}, {r * 0.8f, r * 0.55f}, hair);
    // The eye sits half a radius to the right, which makes the head face the way the vehicle
    // drives. The hair ends left of it at this height, so the two don't touch.
    p.Circle({head.x + r * 0.5f, head.y - r * 0.05f}, r * 0.13f, Color::Hex(0x1b1b1b));
    return head;
}

// ---- the ten vehicles --------------------------------------------------------------------

void Pickup(IconPainter& p) {
    // The colours used more than once are named first, then the picture is built from the back to
    // the front: shadow, body, cabin, glass, driver, trim, lamps, wheels.
    const Color red = Color::Hex(0xd63a2f);
    Shadow(p, 26.f, 234.f);
    p.Rect({26.f, 110.f}, {234.f, 158.f}, red, 10.f);
    p.Rect({26.f, 102.f}, {118.f, 112.f}, Shade(red, 0.75f), 3.f);
    p.Polygon({{118.f, 112.f}, {128.f, 68.f}, {182.f, 68.f}, {204.f, 112.f}}, red);
    p.Polygon({{132.f, 76.f}, {176.f, 76.f}, {192.f, 106.f}, {128.f, 106.f}}, kGlass);
    V2 h = Driver(p, {154.f, 90.f}, 11.f, kSkinTan, Color::Hex(0xf2f2f2), Color::Hex(0x2b2118));
    // Hats and other gear are placed relative to the head centre that Driver returned, so they
    // follow if the driver moves. The peak, the second piece, sticks out to the right because the
    // driver looks that way.
    p.Rect({h.x - 12.f, h.y - 13.f}, {h.x + 10.f, h.y - 4.f}, Color::Hex(0x2255aa), 5.f);
    p.Rect({h.x + 6.f, h.y - 7.f}, {h.x + 18.f, h.y - 3.f}, Color::Hex(0x2255aa), 2.f);
    p.Line({106.f, 104.f}, {112.f, 64.f}, 6.f, Color::Hex(0x9aa0a6));
    p.Rect({124.f, 58.f}, {186.f, 68.f}, Color::Hex(0x2a2a2a), 3.f);
    // The lights are centred at y = 56 with radius 6 and the bar starts at 58, so they overlap it
    // and rise above it.
    for (float x : {136.f, 155.f, 174.f}) {
        p.Circle({x, 56.f}, 6.f, Color::Hex(0xffa21f));
    }
    // Laid over the finished body but before the wheels, whose tops at 188 - 50 = 138 cut into it.
    p.Rect({26.f, 136.f}, {234.f, 142.f}, Shade(red, 0.8f));
    Lamps(p, 234.f, 26.f, 116.f);
    Wheel(p, 72.f, 25.f, Color::Hex(0xc9ced4));
    Wheel(p, 192.f, 25.f, Color::Hex(0xc9ced4));
}

void Cab(IconPainter& p) {
    const Color yellow = Color::Hex(0xf2c230);
    Shadow(p, 24.f, 236.f);
    p.Rect({24.f, 112.f}, {236.f, 158.f}, yellow, 12.f);
    p.Polygon({{72.f, 114.f}, {100.f, 72.f}, {172.f, 72.f}, {204.f, 114.f}}, yellow);
    // Two panes with 6 pixels between them, from 134 to 140; the yellow cabin left showing there
    // forms the door post. The driver sits behind the front pane's position.
    p.Polygon({{104.f, 80.f}, {134.f, 80.f}, {134.f, 108.f}, {86.f, 108.f}}, kGlass);
    p.Polygon({{140.f, 80.f}, {168.f, 80.f}, {192.f, 108.f}, {140.f, 108.f}}, kGlass);
    V2 h = Driver(p, {160.f, 93.f}, 11.f, kSkinLight, Color::Hex(0x3c8dde), Color::Hex(0x6b3a1e));
    p.Rect({h.x - 11.f, h.y - 7.f}, {h.x + 11.f, h.y - 2.f}, Color::Hex(0xe83e6c), 2.f);
    p.Circle({h.x - 12.f, h.y - 5.f}, 4.f, Color::Hex(0xe83e6c));
    // Twenty squares of 10 run from 30 to 230, which leaves 6 free at both ends of the body. The
    // lower row swaps the two colours, so light and dark alternate in both directions.
    for (int i = 0; i < 20; ++i) {
        const float x = 30.f + i * 10.f;
        p.Rect({x, 124.f}, {x + 10.f, 130.f}, i % 2 ? Color::Hex(0x1b1b1b) : Color::Hex(0xf5f5f5));
        p.Rect({x, 130.f}, {x + 10.f, 136.f}, i % 2 ? Color::Hex(0xf5f5f5) : Color::Hex(0x1b1b1b));
    }
    p.Rect({116.f, 54.f}, {158.f, 72.f}, Color::Hex(0xfff3c4), 4.f);
    p.Rect({116.f, 60.f}, {158.f, 66.f}, Color::Hex(0x1b1b1b));
    Lamps(p, 236.f, 24.f, 116.f);
    Wheel(p, 70.f, 23.f, Color::Hex(0xc9ced4));
    Wheel(p, 192.f, 23.f, Color::Hex(0xc9ced4));
}

void Racer(IconPainter& p) {
    const Color blue = Color::Hex(0x2f6fe0);
    const Color white = Color::Hex(0xf4f4f4);
    Shadow(p, 16.f, 244.f);
    // The strut comes before the wing and the body, so both hide its ends.
    p.Line({36.f, 98.f}, {42.f, 128.f}, 5.f, kDark);
    p.Rect({12.f, 86.f}, {62.f, 98.f}, blue, 3.f);
    p.Polygon({{18.f, 160.f},
               {22.f, 126.f},
               {96.f, 118.f},
               {150.f, 108.f},
               {204.f, 118.f},
               {244.f, 138.f},
               {244.f, 160.f}},
              blue);
    p.Polygon({{112.f, 114.f}, {146.f, 104.f}, {170.f, 114.f}}, kGlass);
    V2 h = Driver(p, {136.f, 104.f}, 12.f, kSkinLight, white, Color::Hex(0x111111));
    // At 13.5 the helmet is larger than the head's radius of 12 and covers the face; the visor,
    // reaching further to the right, then shows which way the driver looks.
    p.Circle(h, 13.5f, white);
    p.Rect({h.x - 1.f, h.y - 5.f}, {h.x + 13.f, h.y + 3.f}, Color::Hex(0x20242a), 3.f);
    p.Rect({h.x - 12.f, h.y - 12.f}, {h.x - 6.f, h.y + 6.f}, blue, 2.f);
    p.Polygon({{22.f, 132.f}, {244.f, 142.f}, {244.f, 148.f}, {20.f, 140.f}}, white);
    // A smaller white disc on the red one leaves a red ring 5 pixels wide.
    p.Circle({90.f, 138.f}, 12.f, Color::Hex(0xe0332f));
    p.Circle({90.f, 138.f}, 7.f, white);
    Lamps(p, 244.f, 18.f, 146.f);
    Wheel(p, 64.f, 22.f, Color::Hex(0xd0d4da));
    Wheel(p, 198.f, 22.f, Color::Hex(0xd0d4da));
}

void IceCreamVan(IconPainter& p) {
    const Color pink = Color::Hex(0xf48fb1);
    const Color mint = Color::Hex(0x8fe3c8);
    Shadow(p, 24.f, 234.f);
    p.Rect({24.f, 72.f}, {234.f, 158.f}, pink, 14.f);
    p.Rect({24.f, 128.f}, {234.f, 140.f}, mint);
    p.Rect({64.f, 86.f}, {170.f, 118.f}, Color::Hex(0xc2462d), 4.f);
    // Six strips of 19 make an awning from 60 to 174, which overhangs the hatch by 4 on both
    // sides. It is painted after the hatch to cover its upper edge.
    for (int i = 0; i < 6; ++i) {
        const float x = 60.f + i * 19.f;
        p.Rect({x, 80.f}, {x + 19.f, 90.f}, i % 2 ? Color::Hex(0xffffff) : mint, 2.f);
    }
    p.Polygon({{192.f, 80.f}, {222.f, 80.f}, {234.f, 114.f}, {192.f, 114.f}}, kGlass);
    V2 h = Driver(p, {208.f, 98.f}, 11.f, kSkinLight, mint, Color::Hex(0xc2462d));
    p.Ellipse({h.x - 2.f, h.y - 9.f}, {13.f, 6.f}, Color::Hex(0xfdfdfd));
    // The cone's tip is at y = 72, exactly on the roof. The scoops are stacked upwards and hide
    // the cone's rim, and the cherry at y = 5 with radius 5 reaches the canvas edge at 0, so there
    // is no room to raise the stack.
    p.Polygon({{108.f, 34.f}, {148.f, 34.f}, {128.f, 72.f}}, Color::Hex(0xc98a48));
    p.Line({116.f, 42.f}, {140.f, 42.f}, 2.f, Shade(Color::Hex(0xc98a48), 0.75f));
    p.Line({120.f, 52.f}, {136.f, 52.f}, 2.f, Shade(Color::Hex(0xc98a48), 0.75f));
    p.Circle({116.f, 30.f}, 14.f, mint);
    p.Circle({140.f, 30.f}, 14.f, Color::Hex(0xffc7da));
    p.Circle({128.f, 17.f}, 13.f, Color::Hex(0xfbf3e4));
    p.Circle({128.f, 5.f}, 5.f, Color::Hex(0xd9213a));
    Lamps(p, 234.f, 24.f, 144.f);
    Wheel(p, 70.f, 23.f, Color::Hex(0xf48fb1));
    Wheel(p, 192.f, 23.f, Color::Hex(0xf48fb1));
}

void GoldHauler(IconPainter& p) {
    const Color green = Color::Hex(0x2e6b4f);
    const Color gold = Color::Hex(0xe8b83a);
    Shadow(p, 22.f, 236.f);
    p.Rect({22.f, 84.f}, {236.f, 158.f}, green, 8.f);
    p.Polygon({{190.f, 92.f}, {222.f, 92.f}, {236.f, 118.f}, {190.f, 118.f}}, kGlass);
    V2 h = Driver(p, {206.f, 106.f}, 10.f, kSkinTan, Color::Hex(0x1d1d1d), Color::Hex(0x4a2e1a));
    p.Rect({h.x - 14.f, h.y - 12.f}, {h.x + 12.f, h.y - 8.f}, Color::Hex(0x1c1c1c), 2.f);
    p.Rect({h.x - 8.f, h.y - 30.f}, {h.x + 7.f, h.y - 10.f}, Color::Hex(0x1c1c1c), 2.f);
    p.Rect({h.x - 8.f, h.y - 16.f}, {h.x + 7.f, h.y - 12.f}, gold);
    p.Rect({22.f, 124.f}, {236.f, 130.f}, gold);
    // Places rivets at 34, 56 and so on up to 166, seven in each row; the next would be at 188,
    // too close to the window at 190.
    for (float x = 34.f; x < 180.f; x += 22.f) {
        p.Circle({x, 96.f}, 2.5f, gold);
        p.Circle({x, 146.f}, 2.5f, gold);
    }
    p.Rect({88.f, 96.f}, {150.f, 120.f}, Shade(green, 0.8f), 4.f);
    p.Circle({119.f, 108.f}, 8.f, gold);
    // Painted before the chest, which starts at y = 62, the coins' centre line. Only their upper
    // halves stay visible, so they look heaped inside.
    for (float x : {86.f, 100.f, 116.f, 132.f, 146.f}) {
        p.Circle({x, 62.f}, 7.f, gold);
    }
    p.Rect({76.f, 62.f}, {156.f, 84.f}, Color::Hex(0x7a4a26), 3.f);
    p.Rect({76.f, 70.f}, {156.f, 74.f}, gold);
    p.Rect({110.f, 66.f}, {122.f, 78.f}, gold, 2.f);
    Lamps(p, 236.f, 22.f, 134.f);
    Wheel(p, 68.f, 25.f, gold);
    Wheel(p, 192.f, 25.f, gold);
}

void Ambulance(IconPainter& p) {
    const Color white = Color::Hex(0xf4f6f8);
    const Color red = Color::Hex(0xd93636);
    Shadow(p, 22.f, 236.f);
    p.Rect({22.f, 62.f}, {172.f, 158.f}, white, 8.f);
    // Starts at 168 while the box behind it ends at 172; the overlap of 4 keeps a gap from showing
    // between the two white parts.
    p.Polygon({{168.f, 92.f}, {206.f, 92.f}, {236.f, 124.f}, {236.f, 158.f}, {168.f, 158.f}}, white);
    p.Polygon({{176.f, 98.f}, {202.f, 98.f}, {224.f, 122.f}, {176.f, 122.f}}, kGlass);
    V2 h = Driver(p, {194.f, 110.f}, 10.f, kSkinDark, Color::Hex(0xffffff), Color::Hex(0x1b1b1b));
    p.Rect({h.x - 9.f, h.y - 15.f}, {h.x + 8.f, h.y - 7.f}, Color::Hex(0xffffff), 2.f);
    p.Rect({h.x - 2.f, h.y - 14.f}, {h.x + 1.f, h.y - 8.f}, red);
    p.Rect({h.x - 4.f, h.y - 12.f}, {h.x + 3.f, h.y - 10.f}, red);
    p.Rect({22.f, 130.f}, {236.f, 138.f}, red);
    // The two bars form a cross: both are 44 long and 24 wide and share the centre (96, 100). Move
    // them together.
    p.Rect({84.f, 78.f}, {108.f, 122.f}, red, 2.f);
    p.Rect({74.f, 88.f}, {118.f, 112.f}, red, 2.f);
    p.Rect({176.f, 86.f}, {204.f, 92.f}, Color::Hex(0x9aa0a6), 2.f);
    p.Circle({183.f, 82.f}, 6.f, red);
    p.Circle({197.f, 82.f}, 6.f, Color::Hex(0x2f7cf6));
    Lamps(p, 236.f, 22.f, 140.f);
    Wheel(p, 68.f, 23.f, Color::Hex(0xc9ced4));
    Wheel(p, 196.f, 23.f, Color::Hex(0xc9ced4));
}

void MonsterTruck(IconPainter& p) {
    const Color grey = Color::Hex(0x7d848c);
    const Color lime = Color::Hex(0xb6e04a);
    Shadow(p, 14.f, 244.f);
    // These x values match the two wheels drawn at the end; change them as pairs.
    for (float x : {62.f, 196.f}) {
        for (int i = 0; i < 4; ++i) {
            const float y = 104.f + i * 7.f;
            p.Line({x - 9.f, y}, {x + 9.f, y + 3.5f}, 3.f, lime);
        }
    }
    p.Rect({22.f, 70.f}, {236.f, 108.f}, grey, 10.f);
    p.Polygon({{108.f, 72.f}, {124.f, 38.f}, {182.f, 38.f}, {202.f, 72.f}}, grey);
    p.Polygon({{130.f, 44.f}, {178.f, 44.f}, {192.f, 68.f}, {126.f, 68.f}}, kGlass);
    V2 h = Driver(p, {156.f, 56.f}, 10.f, kSkinTan, Color::Hex(0x6b7a3a), Color::Hex(0x9a9a9a));
    p.Ellipse({h.x - 1.f, h.y - 9.f}, {18.f, 3.5f}, Color::Hex(0x8b5a2b));
    p.Rect({h.x - 9.f, h.y - 20.f}, {h.x + 8.f, h.y - 9.f}, Color::Hex(0x8b5a2b), 4.f);
    p.Rect({22.f, 90.f}, {236.f, 96.f}, lime);
    p.Rect({94.f, 26.f}, {102.f, 72.f}, Color::Hex(0xc0c4c8), 2.f);
    p.Rect({84.f, 34.f}, {92.f, 72.f}, Color::Hex(0xc0c4c8), 2.f);
    Lamps(p, 236.f, 22.f, 76.f);
    // A radius of 40 puts the top of the tyre at 188 - 80 = 108, just where the body ends.
    Wheel(p, 62.f, 40.f, lime);
    Wheel(p, 196.f, 40.f, lime);
}

void Buggy(IconPainter& p) {
    const Color teal = Color::Hex(0x1fb5a6);
    const Color orange = Color::Hex(0xff8a3d);
    Shadow(p, 22.f, 240.f);
    p.Circle({48.f, 100.f}, 18.f, Color::Hex(0x33363b));
    // Three spokes of the spare wheel, 2.094 radians or about 120 degrees apart, turned by 0.4 so
    // that none lies level. They are 14 long inside a radius of 18, so a dark rim remains.
    for (int i = 0; i < 3; ++i) {
        const float a = i * 2.094f + 0.4f;
        p.Line({48.f, 100.f}, {48.f + std::cos(a) * 14.f, 100.f + std::sin(a) * 14.f}, 5.f,
               Color::Hex(0xc0c4c8));
    }
    // The driver comes before the body here, because the buggy is open: the body's upper edge at
    // 110 then hides the lower part of the shirt, which reaches down to 118.8.
    V2 h = Driver(p, {140.f, 90.f}, 12.f, kSkinDark, orange, Color::Hex(0x101010));
    p.Rect({h.x - 12.f, h.y - 6.f}, {h.x + 12.f, h.y - 2.f}, Color::Hex(0x3a2a1a), 2.f);
    p.Circle({h.x + 7.f, h.y - 4.f}, 5.f, Color::Hex(0xffb347));
    p.Polygon({{28.f, 122.f}, {62.f, 110.f}, {204.f, 110.f}, {240.f, 128.f}, {232.f, 150.f}, {34.f, 150.f}},
              teal);
    // The cage bars are added after the driver and the body, so they pass in front of both.
    p.Line({78.f, 112.f}, {96.f, 56.f}, 6.f, orange);
    p.Line({96.f, 56.f}, {172.f, 56.f}, 6.f, orange);
    p.Line({172.f, 56.f}, {190.f, 112.f}, 6.f, orange);
    p.Line({96.f, 56.f}, {118.f, 112.f}, 5.f, orange);
    p.Circle({112.f, 50.f}, 6.f, Color::Hex(0xfff07a));
    p.Circle({156.f, 50.f}, 6.f, Color::Hex(0xfff07a));
    Lamps(p, 240.f, 30.f, 124.f);
    Wheel(p, 70.f, 28.f, teal);
    Wheel(p, 200.f, 28.f, teal);
}

void Plow(IconPainter& p) {
    const Color orange = Color::Hex(0xf07c1e);
    const Color yellow = Color::Hex(0xf5d031);
    Shadow(p, 22.f, 250.f);
    p.Rect({22.f, 98.f}, {200.f, 156.f}, orange, 8.f);
    p.Polygon({{106.f, 100.f}, {116.f, 58.f}, {176.f, 58.f}, {192.f, 100.f}}, orange);
    p.Polygon({{124.f, 66.f}, {170.f, 66.f}, {182.f, 94.f}, {120.f, 94.f}}, kGlass);
    V2 h = Driver(p, {150.f, 80.f}, 11.f, kSkinLight, Color::Hex(0xf07c1e), Color::Hex(0x7a4a26));
    p.Ellipse({h.x, h.y - 7.f}, {12.f, 9.f}, yellow);
    p.Rect({h.x - 14.f, h.y - 5.f}, {h.x + 15.f, h.y - 2.f}, yellow, 1.5f);
    p.Circle({146.f, 52.f}, 7.f, Color::Hex(0xffa21f));
    // The arm bridges the gap between the body's end at 200 and the blade at 208. It runs on to
    // 214, and the blade, painted next, covers that end.
    p.Line({196.f, 140.f}, {214.f, 140.f}, 7.f, kDark);
    p.Rect({208.f, 100.f}, {250.f, 172.f}, yellow, 4.f);
    // Four stripes, 16 apart and 7 high, starting at 108; the last ends at 163, inside the blade's
    // lower edge at 172.
    for (int i = 0; i < 4; ++i) {
        const float y = 108.f + i * 16.f;
        p.Rect({208.f, y}, {250.f, y + 7.f}, Color::Hex(0x1b1b1b));
    }
    p.Rect({22.f, 126.f}, {200.f, 132.f}, Shade(orange, 0.8f));
    // The front value here is neither the body's end nor the blade's: at 206 the headlamp pokes
    // out 6 past the body and stops 2 short of the blade.
    Lamps(p, 206.f, 22.f, 104.f);
    Wheel(p, 66.f, 25.f, Color::Hex(0xc9ced4));
    Wheel(p, 170.f, 25.f, Color::Hex(0xc9ced4));
}

void RadarJeep(IconPainter& p) {
    const Color purple = Color::Hex(0x7b4bd6);
    const Color white = Color::Hex(0xeeeeee);
    Shadow(p, 8.f, 234.f);
    // The spare wheel spans 7 to 45 and the body starts at 30, so the body, painted later, covers
    // its right part and the wheel seems mounted on the back.
    p.Circle({26.f, 118.f}, 19.f, kTyre);
    p.Circle({26.f, 118.f}, 9.f, white);
    // Driver and headset come before the body, which hides the shirt below y = 106, as in an open
    // car.
    V2 h = Driver(p, {150.f, 88.f}, 11.f, kSkinTan, Color::Hex(0x7b4bd6), Color::Hex(0x23150f));
    p.Line({h.x - 12.f, h.y - 4.f}, {h.x + 2.f, h.y - 14.f}, 3.f, Color::Hex(0x26262b));
    p.Ellipse({h.x - 4.f, h.y}, {4.f, 7.f}, Color::Hex(0x26262b));
    p.Line({h.x - 4.f, h.y + 4.f}, {h.x + 10.f, h.y + 7.f}, 2.f, Color::Hex(0x26262b));
    p.Rect({30.f, 106.f}, {232.f, 154.f}, purple, 10.f);
    p.Polygon({{170.f, 106.f}, {182.f, 68.f}, {188.f, 68.f}, {178.f, 106.f}}, kGlass);
    p.Line({172.f, 106.f}, {184.f, 66.f}, 4.f, kDark);
    p.Line({84.f, 106.f}, {84.f, 62.f}, 5.f, Color::Hex(0x9aa0a6));
    p.Ellipse({84.f, 50.f}, {32.f, 13.f}, white);
    // The smaller grey ellipse sits 3 higher than the white one, which leaves a thicker white lip
    // below and makes the dish look open at the top.
    p.Ellipse({84.f, 47.f}, {24.f, 7.f}, Color::Hex(0xcfd3d8));
    p.Line({84.f, 48.f}, {84.f, 30.f}, 2.5f, Color::Hex(0x9aa0a6));
    p.Circle({84.f, 29.f}, 4.5f, Color::Hex(0xff5a5a));
    p.Rect({30.f, 126.f}, {232.f, 131.f}, white);
    Lamps(p, 232.f, 30.f, 112.f);
    Wheel(p, 74.f, 24.f, white);
    Wheel(p, 192.f, 24.f, white);
}

// The name views string literals, which live as long as the program, and the plain function
// pointer lets the whole table be constexpr.
struct Entry {
    std::string_view playName;
    void (*draw)(IconPainter&);
};

// A new character needs a draw function and a row here; lookup and registration both walk this
// table. Names must be unique, as the lookup stops at the first match.
constexpr Entry kEntries[] = {
    {"cha01", Pickup},     {"cha02", Cab},       {"cha03", Racer},        {"cha04", IceCreamVan},
    {"cha05", GoldHauler}, {"cha06", Ambulance}, {"cha07", MonsterTruck}, {"cha08", Buggy},
    {"cha09", Plow},       {"cha10", RadarJeep},
};

}  // namespace

// The match is exact, including case. Each call paints a new sprite, as nothing is cached here,
// and an unknown name returns null, which the caller has to expect.
std::shared_ptr<engine::ui::Sprite> DrawCharacterIcon(std::string_view playName) {
    for (const Entry& e : kEntries) {
        if (e.playName == playName) {
            IconPainter painter(kWidth, kHeight);
            e.draw(painter);
            return painter.FinishSprite();
        }
    }
    return nullptr;
}

void RegisterCharacterIcons() {
    for (const Entry& e : kEntries) {
        const std::string name(e.playName);
        // The lambda captures its own copy of the name, because the local string is gone after
        // this turn of the loop. For "cha01" the key is "UI/ChaIcon/cha01".
        engine::ui::SpriteStore::Register("UI/ChaIcon/" + name, [name] { return DrawCharacterIcon(name); });
    }
}

}  // namespace game::content
