/*
 * Draws the tutorial's pictures in code and registers them as sprites under "UI/TutorialImage/".
 * Small helpers paint the parts (road, car, figure, bolt, arrow, clock, exit), each picture
 * function arranges them on a Painter, and Add wraps that function in a callback that makes the
 * sprite. Later shapes cover earlier ones, so the order of calls within a picture is part of the
 * drawing. Positions are in pixels with y growing downward, which is why heads have negative
 * offsets.
 */
#include "game/content/TutorialPictures.h"

#include <functional>
#include <string>

#include "engine/ui/SpriteStore.h"
#include "game/content/Painter.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vector2;

// The drawings use fixed coordinates made for these sizes. Changing a constant changes the canvas
// but does not scale what is on it.
constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kControllerSize = 240;

const Color kGround = Color(0.2f, 0.23f, 0.2f, 1.f);
const Color kRoad = Color(0.3f, 0.32f, 0.33f, 1.f);
const Color kCar = Color(0.95f, 0.55f, 0.16f, 1.f);
const Color kZombie = Color(0.45f, 0.7f, 0.3f, 1.f);
const Color kHuman = Color(0.35f, 0.6f, 0.95f, 1.f);
const Color kBoss = Color(0.6f, 0.3f, 0.7f, 1.f);
const Color kFever = Color(1.f, 0.82f, 0.25f, 1.f);
const Color kWhite = Color(0.96f, 0.95f, 0.92f, 1.f);
const Color kDark = Color(0.08f, 0.09f, 0.1f, 1.f);
const Color kExit = Color(0.36f, 0.74f, 0.38f, 1.f);

// Paints over the whole canvas, so it has to come first in a picture. The dashes start at 20, 90
// and so on up to 440, and the last ends at 476, inside the 480. They run along y 190, the middle
// of the road, where the cars are placed.
void Field(Painter& p) {
    p.Fill(kGround);
    p.Box({0.f, 150.f}, {480.f, 230.f}, 0.f, kRoad);
    for (float x = 20.f; x < 480.f; x += 70.f) {
        p.Box({x, 186.f}, {x + 36.f, 194.f}, 2.f, kWhite);
    }
}

// `at` is the middle of the body. The wheels come first so that the body hides their inner halves;
// 9 pixels of each stick out. The window lies right of the middle, so the car faces right, toward
// what the pictures put ahead of it.
void Car(Painter& p, Vector2 at, float scale = 1.f) {
    const Vector2 half(44.f * scale, 22.f * scale);
    for (float dx : {-26.f, 26.f}) {
        for (float dy : {-22.f, 22.f}) {
            p.Circle(at + Vector2(dx, dy) * scale, 9.f * scale, kDark);
        }
    }
    p.Box(at - half, at + half, 10.f * scale, kCar);
    p.Box(at + Vector2(4.f, -15.f) * scale, at + Vector2(26.f, 15.f) * scale, 5.f * scale, kDark);
}

// `at` lies near the neck, not at the feet or the middle: the figure reaches from 31 above it to
// 36 below. At scale 2.2 that is about 68 and 79, so a boss at y 130 covers roughly 62 to 209.
void Figure(Painter& p, Vector2 at, const Color& c, float scale = 1.f) {
    p.Box(at + Vector2(-13.f, -4.f) * scale, at + Vector2(13.f, 36.f) * scale, 8.f * scale, c);
    p.Circle(at + Vector2(0.f, -18.f) * scale, 13.f * scale, c);
    p.Circle(at + Vector2(-5.f, -20.f) * scale, 2.5f * scale, kDark);
    p.Circle(at + Vector2(5.f, -20.f) * scale, 2.5f * scale, kDark);
}

// The second triangle is the first turned half a circle around `at`, with each offset negated.
// They overlap in the middle, which joins them into one zigzag.
void Bolt(Painter& p, Vector2 at, float scale = 1.f) {
    p.Triangle(at + Vector2(6.f, -30.f) * scale, at + Vector2(-16.f, 6.f) * scale,
               at + Vector2(4.f, 2.f) * scale, kFever);
    p.Triangle(at + Vector2(-6.f, 30.f) * scale, at + Vector2(16.f, -6.f) * scale,
               at + Vector2(-4.f, -2.f) * scale, kFever);
}

// `to` is the tip. The two points must differ, since a zero length cannot be normalized. The shaft
// stops 14 short of the tip so its blunt end stays inside the head, which is 24 long and 28 wide.
void Arrow(Painter& p, Vector2 from, Vector2 to, const Color& c) {
    const Vector2 d = glm::normalize(to - from);
    const Vector2 n(-d.y, d.x);
    p.Line(from, to - d * 14.f, 8.f, c);
    p.Triangle(to, to - d * 24.f + n * 14.f, to - d * 24.f - n * 14.f, c);
}

void Clock(Painter& p, Vector2 at) {
    p.Circle(at, 44.f, kDark);
    p.Ring(at, 38.f, 8.f, kWhite);
    p.Line(at, at + Vector2(0.f, -26.f), 6.f, kWhite);
    p.Line(at, at + Vector2(18.f, 8.f), 6.f, kWhite);
}

void Exit(Painter& p, Vector2 at) {
    p.Box(at - Vector2(34.f, 46.f), at + Vector2(34.f, 46.f), 6.f, kExit);
    // The opening shares its lower edge with the frame, so the door stands open down to the
    // ground.
    p.Box(at - Vector2(22.f, 34.f), at + Vector2(22.f, 46.f), 4.f, kDark);
    Arrow(p, at + Vector2(-16.f, 10.f), at + Vector2(16.f, 10.f), kWhite);
}

void Survival(Painter& p) {
    Field(p);
    Car(p, {110.f, 190.f});
    Figure(p, {250.f, 178.f}, kZombie);
    Figure(p, {300.f, 170.f}, kZombie);
    p.Circle({275.f, 150.f}, 10.f, kFever);  // the two collide and are stunned
    Clock(p, {400.f, 80.f});
}

void DashAttack(Painter& p) {
    Field(p);
    // Drawn before the car, so the car stays on top. The radius of 58 clears the body's corners,
    // which are about 49 from the centre.
    p.Ring({130.f, 190.f}, 58.f, 8.f, kFever);
    Car(p, {130.f, 190.f});
    Bolt(p, {130.f, 80.f}, 1.3f);
    Arrow(p, {200.f, 190.f}, {280.f, 190.f}, kFever);
    Figure(p, {330.f, 176.f}, kZombie);
    Figure(p, {400.f, 170.f}, kZombie);
}

void Rescue(Painter& p) {
    Field(p);
    Car(p, {110.f, 190.f});
    Arrow(p, {180.f, 170.f}, {300.f, 120.f}, kFever);
    Figure(p, {360.f, 100.f}, kHuman, 1.3f);
}

void KillBoss(Painter& p) {
    Field(p);
    p.Ring({120.f, 190.f}, 58.f, 8.f, kFever);
    Car(p, {120.f, 190.f});
    Arrow(p, {190.f, 180.f}, {270.f, 160.f}, kFever);
    Figure(p, {350.f, 130.f}, kBoss, 2.2f);
    Bolt(p, {250.f, 70.f});
}

void NormalMode(Painter& p) {
    Field(p);
    Car(p, {90.f, 190.f});
    Figure(p, {230.f, 110.f}, kHuman, 1.1f);
    Figure(p, {300.f, 200.f}, kZombie);
    Exit(p, {410.f, 110.f});
}

void Boss(Painter& p) {
    Field(p);
    Car(p, {90.f, 190.f});
    Figure(p, {280.f, 130.f}, kBoss, 2.2f);
    Exit(p, {420.f, 100.f});
}

// The one-handed control: the joystick at the bottom of the screen steers.
void ControllerNormal(Painter& p) {
    // Clears to transparent first, so the picture has see-through corners around the rounded
    // plate.
    p.Fill(Color(0.f, 0.f, 0.f, 0.f));
    p.Box({8.f, 8.f}, {232.f, 232.f}, 24.f, Color(0.12f, 0.14f, 0.16f, 1.f));
    p.Ring({120.f, 126.f}, 66.f, 10.f, kWhite);
    // The knob is pushed 30 right and 16 up from the ring's centre, about 34 in all. With its
    // radius of 28 it reaches 62 and stays inside the ring's 66.
    p.Circle({150.f, 110.f}, 28.f, kWhite);
    for (Vector2 d : {Vector2(0.f, -1.f), Vector2(1.f, 0.f), Vector2(0.f, 1.f), Vector2(-1.f, 0.f)}) {
        // These arrows are 24 long, just the length of the head, so they show as plain triangles.
        // The lowest tip is at 126 + 104 = 230, barely inside the plate's edge at 232.
        Arrow(p, Vector2(120.f, 126.f) + d * 80.f, Vector2(120.f, 126.f) + d * 104.f, kFever);
    }
}

// The two-handed control: a touch on the left half turns left, on the right half right.
void ControllerDual(Painter& p) {
    p.Fill(Color(0.f, 0.f, 0.f, 0.f));
    p.Box({8.f, 8.f}, {232.f, 232.f}, 24.f, Color(0.12f, 0.14f, 0.16f, 1.f));
    // Two halves of 88 with a gap of 8; the touch marks sit on their middles, x 72 and 168.
    p.Box({28.f, 28.f}, {116.f, 212.f}, 10.f, Color(0.22f, 0.25f, 0.28f, 1.f));
    p.Box({124.f, 28.f}, {212.f, 212.f}, 10.f, Color(0.22f, 0.25f, 0.28f, 1.f));
    p.Circle({72.f, 150.f}, 24.f, kWhite);
    p.Circle({168.f, 150.f}, 24.f, kWhite);
    Arrow(p, {96.f, 80.f}, {46.f, 80.f}, kFever);
    Arrow(p, {144.f, 80.f}, {194.f, 80.f}, kFever);
}

// The boss stage: the fever button beside the joystick starts the ramming.
void ControllerBoss(Painter& p) {
    p.Fill(Color(0.f, 0.f, 0.f, 0.f));
    p.Box({8.f, 8.f}, {232.f, 232.f}, 24.f, Color(0.12f, 0.14f, 0.16f, 1.f));
    // The dark circle over the yellow one leaves a rim 14 wide. The bolt at scale 1.6 reaches
    // about 49 from the centre and stays within the dark 64.
    p.Circle({120.f, 120.f}, 78.f, kFever);
    p.Circle({120.f, 120.f}, 64.f, kDark);
    Bolt(p, {120.f, 120.f}, 1.6f);
}

// The callback keeps its own copies of the path, size and function pointer, because it can run
// after Add has returned. Painting happens inside it, not at registration. A draw function must
// therefore depend on nothing but its Painter and constants.
void Add(const std::string& name, int w, int h, void (*draw)(Painter&)) {
    const std::string path = "UI/TutorialImage/" + name;
    engine::ui::SpriteStore::Register(path, [path, w, h, draw] {
        Painter p(w, h);
        draw(p);
        return engine::ui::Sprite::Create(p.Finish(path));
    });
}

}  // namespace

// Only the rescue picture and the three controller pictures have a _JP name. Each shares its draw
// function with the plain one, so an edit changes both.
void RegisterTutorialPictures() {
    Add("TutorialImg_Survival", kWidth, kHeight, Survival);
    Add("TutorialImg_DashAttack", kWidth, kHeight, DashAttack);
    // The pictures carry no writing, so the Japanese ones look the same.
    Add("TutorialImg_Rescue", kWidth, kHeight, Rescue);
    Add("TutorialImg_Rescue_JP", kWidth, kHeight, Rescue);
    Add("TutorialImg_KillBoss", kWidth, kHeight, KillBoss);
    Add("TutorialImg_NormalMode", kWidth, kHeight, NormalMode);
    Add("TutorialImg_Boss", kWidth, kHeight, Boss);
    Add("TutorialController_Normal", kControllerSize, kControllerSize, ControllerNormal);
    Add("TutorialController_Normal_JP", kControllerSize, kControllerSize, ControllerNormal);
    Add("TutorialController_Dual", kControllerSize, kControllerSize, ControllerDual);
    Add("TutorialController_Dual_JP", kControllerSize, kControllerSize, ControllerDual);
    Add("TutorialController_Boss", kControllerSize, kControllerSize, ControllerBoss);
    Add("TutorialController_Boss_JP", kControllerSize, kControllerSize, ControllerBoss);
}

}  // namespace game::content
