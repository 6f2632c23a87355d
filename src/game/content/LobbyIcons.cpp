/*
 * Draws the lobby's round icons with code and registers a callback for each under its sprite path.
 * RegisterLobbyIcons walks a table of paths and drawing functions; a callback makes a fresh 160 by
 * 160 painter, runs its function and returns the finished sprite. The drawing functions share no
 * state beyond constants. Later shapes cover earlier ones, so the order of calls within a function
 * is part of the picture, and y grows downwards.
 */
#include "game/content/LobbyIcons.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/ui/SpriteStore.h"
#include "game/content/IconPainter.h"

namespace game::content {
namespace {

using engine::Color;
using V2 = IconPainter::V2;

constexpr int kSize = 160;
constexpr V2 kMid(80.f, 80.f);
const Color kWhite = Color::Hex(0xfbfaf6);
const Color kInk = Color::Hex(0x1c2024);

// A round badge in the mode's colour with a darker rim.
void Badge(IconPainter& p, const Color& c) {
    // The shadow is the same disc moved down by 4. Its lowest point is 80 + 4 + 74 = 158, which
    // still fits the 160 pixel canvas.
    p.Circle(kMid + V2(0.f, 4.f), 74.f, Color(0.f, 0.f, 0.f, 0.3f));
    p.Circle(kMid, 74.f, Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1.f));
    // The smaller disc leaves 74 - 66 = 8 pixels of the darkened colour showing as the rim.
    p.Circle(kMid, 66.f, c);
}

void FreeDrive(IconPainter& p) {
    Badge(p, Color::Hex(0x6c7a89));
    p.Ring(kMid, 38.f, 12.f, kWhite);
    p.Circle(kMid, 11.f, kWhite);
    p.Line(kMid, {80.f, 116.f}, 10.f, kWhite);
    p.Line(kMid, {46.f, 70.f}, 10.f, kWhite);
    p.Line(kMid, {114.f, 70.f}, 10.f, kWhite);
}

void Survival(IconPainter& p) {
    Badge(p, Color::Hex(0xe0892b));
    p.Rect({70.f, 22.f}, {90.f, 34.f}, kWhite, 3.f);
    p.Line({112.f, 40.f}, {120.f, 32.f}, 8.f, kWhite);
    p.Circle({80.f, 88.f}, 44.f, kWhite);
    p.Circle({80.f, 88.f}, 35.f, Color::Hex(0xfff1de));
    // A quarter of the time gone.
    p.Polygon({{80.f, 88.f}, {80.f, 53.f}, {104.f, 63.f}, {115.f, 88.f}}, Color::Hex(0xf6c48d));
    // The hands come after the tinted quarter so that they lie on top of it, and the hub comes
    // last to cover the point where they meet.
    p.Line({80.f, 88.f}, {80.f, 60.f}, 6.f, kInk);
    p.Line({80.f, 88.f}, {100.f, 100.f}, 6.f, kInk);
    p.Circle({80.f, 88.f}, 5.f, Color::Hex(0xd9442b));
}

void DashAttack(IconPainter& p) {
    Badge(p, Color::Hex(0xd6453a));
    for (int i = 0; i < 3; ++i) {
        // The streaks lie at y 60, 80 and 100. Their left ends move by 6 and their right ends by 4
        // per step, so they shorten from 32 to 30 to 28.
        const float y = 60.f + i * 20.f;
        p.Line({26.f + i * 6.f, y}, {58.f + i * 4.f, y}, 7.f, Color(1.f, 1.f, 1.f, 0.65f));
    }
    p.Polygon(
        {{92.f, 18.f}, {56.f, 88.f}, {80.f, 88.f}, {66.f, 142.f}, {116.f, 66.f}, {90.f, 66.f}, {108.f, 18.f}},
        Color::Hex(0xffd84a));
    // A paler, narrower bolt inside the first one leaves the darker yellow as an outline.
    p.Polygon(
        {{96.f, 26.f}, {66.f, 82.f}, {84.f, 82.f}, {78.f, 118.f}, {104.f, 72.f}, {86.f, 72.f}, {102.f, 26.f}},
        Color::Hex(0xfff3a8));
}

void Rescue(IconPainter& p) {
    Badge(p, Color::Hex(0x3f9d58));
    p.Circle({80.f, 44.f}, 15.f, kWhite);
    p.Rect({64.f, 62.f}, {96.f, 108.f}, kWhite, 10.f);
    p.Line({66.f, 70.f}, {40.f, 44.f}, 11.f, kWhite);
    p.Line({94.f, 70.f}, {120.f, 44.f}, 11.f, kWhite);
    p.Line({72.f, 104.f}, {64.f, 136.f}, 12.f, kWhite);
    p.Line({88.f, 104.f}, {96.f, 136.f}, 12.f, kWhite);
    p.Circle({80.f, 80.f}, 7.f, Color::Hex(0xe8485c));
}

void KillBoss(IconPainter& p) {
    Badge(p, Color::Hex(0x7b48c8));
    p.Polygon(
        {{44.f, 52.f}, {56.f, 22.f}, {70.f, 42.f}, {80.f, 16.f}, {90.f, 42.f}, {104.f, 22.f}, {116.f, 52.f}},
        Color::Hex(0xffcf3f));
    // The head starts at y 50 and the crown ends at 52, so the head must be drawn second to cover
    // the crown's base without a gap.
    p.Rect({42.f, 50.f}, {118.f, 118.f}, Color::Hex(0x9ccf6a), 26.f);
    p.Rect({60.f, 112.f}, {100.f, 134.f}, Color::Hex(0x9ccf6a), 8.f);
    p.Circle({62.f, 80.f}, 12.f, kInk);
    p.Circle({98.f, 80.f}, 12.f, kInk);
    p.Circle({64.f, 78.f}, 4.f, Color::Hex(0xff4040));
    p.Circle({100.f, 78.f}, 4.f, Color::Hex(0xff4040));
    for (int i = 0; i < 4; ++i) {
        // The teeth start at x 64, 74, 84 and 94, each 7 wide with 3 between them. They run from y
        // 110 to 124, across the head's lower edge at 118 and into the jaw.
        const float x = 64.f + i * 10.f;
        p.Rect({x, 110.f}, {x + 7.f, 124.f}, kInk, 2.f);
    }
}

void Escape(IconPainter& p) {
    Badge(p, Color::Hex(0x2a8fbf));
    p.Rect({36.f, 30.f}, {96.f, 132.f}, kWhite, 6.f);
    p.Rect({44.f, 38.f}, {88.f, 132.f}, Color::Hex(0x1d5f80), 3.f);
    // The door leaf's top edge drops from 38 at the hinge to 48 at its free side, which makes it
    // look swung open.
    p.Polygon({{44.f, 38.f}, {74.f, 48.f}, {74.f, 132.f}, {44.f, 132.f}}, Color::Hex(0x8fd0ec));
    p.Circle({66.f, 90.f}, 4.f, kInk);
    p.Line({88.f, 84.f}, {124.f, 84.f}, 12.f, Color::Hex(0xffd84a));
    // The arrow's head begins at x 118, before the shaft's end at 124, so the two join without a
    // seam.
    p.Polygon({{118.f, 62.f}, {146.f, 84.f}, {118.f, 106.f}}, Color::Hex(0xffd84a));
}

void Check(IconPainter& p) {
    p.Circle(kMid + V2(0.f, 4.f), 70.f, Color(0.f, 0.f, 0.f, 0.3f));
    p.Circle(kMid, 70.f, Color::Hex(0x2f8f46));
    p.Circle(kMid, 60.f, Color::Hex(0x45b25f));
    p.Ring(kMid, 54.f, 3.f, Color(1.f, 1.f, 1.f, 0.5f));
    p.Line({48.f, 84.f}, {70.f, 106.f}, 18.f, kWhite);
    // Both strokes share the point (70, 106) and the same width, which joins them into one tick.
    p.Line({70.f, 106.f}, {114.f, 56.f}, 18.f, kWhite);
}

struct Entry {
    std::string_view path;
    void (*draw)(IconPainter&);
};

// The paths are the keys the sprites are registered under, so renaming one here also means
// changing whoever loads it.
constexpr Entry kEntries[] = {
    {"UI/ModeIcon/Normal", FreeDrive},      {"UI/ModeIcon/Survival", Survival},
    {"UI/ModeIcon/DashAttack", DashAttack}, {"UI/ModeIcon/Rescue", Rescue},
    {"UI/ModeIcon/KillBoss", KillBoss},     {"UI/ModeIcon/Escape", Escape},
    {"UI/DailyRewardSprites/check", Check},
};

}  // namespace

void RegisterLobbyIcons() {
    for (const Entry& e : kEntries) {
        // The callback keeps its own copy of the function pointer and needs nothing from the loop.
        auto draw = e.draw;
        engine::ui::SpriteStore::Register(std::string(e.path), [draw] {
            IconPainter painter(kSize, kSize);
            draw(painter);
            return painter.FinishSprite();
        });
    }
}

}  // namespace game::content
