/*
 * Assembles ten vehicle bodies and ten driver outfits from coloured primitives, and lists them in
 * one table. Box, Ball and Rod forward to parts::Part, and the body and outfit functions call them
 * with positions local to the Transform they receive. In that space x runs across the vehicle, y
 * is up and +z is the front. Basics adds shared end and seat parts to six of the bodies, while the
 * other four place their own. VehicleSpecs stores the functions themselves beside each vehicle's
 * numbers and colours, so a body or outfit is built only when its function is called.
 */
#include "game/content/VehicleBodies.h"

#include "game/content/VehicleParts.h"

namespace game::content {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using parts::kChrome;
using parts::kDark;
using parts::kGlass;

// Shorthands for the parts of one body: local position, size, rotation.
void Box(Transform* t, const char* name, const Color& c, const Vector3& p, const Vector3& s,
         const Vector3& e = Vector3(0.f)) {
    // Rotations are in degrees about x, y and z, as the quarter turns of 90 used below show.
    parts::Part(t, name, PrimitiveType::Box, c, p, s, e);
}
// Takes no rotation. Unequal sizes give a flattened or stretched ball, and one that must also be
// tilted has to go through parts::Part, as the radar dish does.
void Ball(Transform* t, const char* name, const Color& c, const Vector3& p, const Vector3& s) {
    parts::Part(t, name, PrimitiveType::Sphere, c, p, s);
}
// A cylinder `length` long along y before `e` turns it.
void Rod(Transform* t, const char* name, const Color& c, const Vector3& p, float diameter, float length,
         const Vector3& e = Vector3(0.f)) {
    // The cylinder primitive is two units tall at scale 1, hence the half: a length of 0.9 becomes
    // a y scale of 0.45. The diameter is used unchanged for x and z.
    parts::Part(t, name, PrimitiveType::Cylinder, c, p, {diameter, length * 0.5f, diameter}, e);
}

// Lights, bumpers, a windshield and a bench: what every body has at its ends and its seat.
void Basics(Transform* t, float width, float length, float lampY, float seatY, float shieldZ, float shieldY,
            const Color& bumper = kDark) {
    // Everything at the ends is measured from half the length, so the body must be centred on z =
    // 0. A length of 4.4 gives 2.2: the front bumper is centred at 2.26 and spans 2.16 to 2.36,
    // which sinks it slightly into the body and leaves no gap.
    const float front = length * 0.5f;
    Box(t, "BumperFront", bumper, {0.f, lampY - 0.2f, front + 0.06f}, {width + 0.1f, 0.28f, 0.2f});
    Box(t, "BumperRear", bumper, {0.f, lampY - 0.2f, -front - 0.06f}, {width + 0.1f, 0.28f, 0.2f});
    // x is only a sign here, mirroring the lamps. At width 2.2 the headlights sit at 0.704 either
    // side of the middle and the taillights a little further out, at 0.792.
    for (float x : {-1.f, 1.f}) {
        Box(t, "Headlight", parts::kHeadlight, {x * width * 0.32f, lampY, front + 0.02f},
            {0.42f, 0.2f, 0.08f});
        Box(t, "Taillight", parts::kTaillight, {x * width * 0.36f, lampY, -front - 0.02f},
            {0.36f, 0.16f, 0.08f});
    }
    // A negative turn about x leans the top of the glass towards the rear.
    Box(t, "Windshield", kGlass, {0.f, shieldY, shieldZ}, {width * 0.88f, 0.62f, 0.07f}, {-25.f, 0.f, 0.f});
    // The bench follows the windshield, not the body: moving shieldZ moves the seat and its back
    // too. For the pickup, 0.78 puts the seat at -0.07 and the back at -0.42.
    Box(t, "Seat", kDark, {0.f, seatY, shieldZ - 0.85f}, {width * 0.8f, 0.22f, 0.6f});
    Box(t, "SeatBack", kDark, {0.f, seatY + 0.35f, shieldZ - 1.2f}, {width * 0.8f, 0.65f, 0.16f});
}

// 1: a red pickup with a roll bar and an orange light bar.
void Pickup(Transform* t) {
    const Color red = Color::Hex(0xd63a2f);
    Box(t, "Chassis", red, {0.f, 0.85f, 0.f}, {2.2f, 0.55f, 4.4f});
    Box(t, "Hood", red, {0.f, 1.22f, 1.5f}, {2.0f, 0.3f, 1.3f});
    Box(t, "Grille", kChrome, {0.f, 1.0f, 2.22f}, {1.1f, 0.3f, 0.05f});
    for (float x : {-1.05f, 1.05f}) {
        Box(t, "CabSide", red, {x, 1.32f, 0.15f}, {0.1f, 0.42f, 1.4f});
        Box(t, "BedSide", red, {x, 1.35f, -1.4f}, {0.12f, 0.45f, 1.6f});
        // The posts stand at x 0.903 either side and reach from 1.3 to 2.2, the height at which
        // RollTop crosses them.
        Rod(t, "RollPost", kDark, {x * 0.86f, 1.75f, -0.62f}, 0.12f, 0.9f);
    }
    Box(t, "Tailgate", red, {0.f, 1.35f, -2.15f}, {2.2f, 0.45f, 0.12f});
    // A quarter turn about z lays the rod across the vehicle. Its length of 1.85 slightly exceeds
    // the 1.806 between the post centres, so it covers both tops.
    Rod(t, "RollTop", kDark, {0.f, 2.2f, -0.62f}, 0.13f, 1.85f, {0.f, 0.f, 90.f});
    Box(t, "LightBar", Color::Hex(0x2a2a2a), {0.f, 2.34f, -0.62f}, {1.6f, 0.16f, 0.26f});
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        Ball(t, "Beacon", Color::Hex(0xffa21f), {x, 2.46f, -0.62f}, {0.3f, 0.22f, 0.3f});
    }
    // Left unturned, the tyre lies flat in the bed: its underside at 1.12 meets the chassis top at
    // 1.125.
    Rod(t, "SpareTyre", parts::kTyre, {0.f, 1.22f, -1.5f}, 0.9f, 0.2f);
    Basics(t, 2.2f, 4.4f, 0.95f, 1.12f, 0.78f, 1.58f);
}

// 2: a yellow cab with a checker stripe and a roof sign.
void Cab(Transform* t) {
    const Color yellow = Color::Hex(0xf2c230);
    Box(t, "Body", yellow, {0.f, 0.78f, 0.f}, {2.0f, 0.6f, 3.9f});
    Box(t, "Hood", yellow, {0.f, 1.18f, 1.35f}, {1.9f, 0.22f, 1.2f});
    Box(t, "Trunk", yellow, {0.f, 1.2f, -1.45f}, {1.9f, 0.3f, 0.95f});
    for (float x : {-1.01f, 1.01f}) {
        // Nine squares, each 0.4 long and 0.4 apart, join without gaps from z -1.8 to 1.8 on a
        // body that ends at 1.95. Even indices are white, so both ends of the row are white. At x
        // 1.01 the squares stand 0.03 proud of the body side.
        for (int i = 0; i < 9; ++i) {
            const Color c = (i % 2) ? Color::Hex(0x1b1b1b) : Color::Hex(0xf5f5f5);
            Box(t, "Checker", c, {x, 0.86f, -1.6f + i * 0.4f}, {0.04f, 0.18f, 0.4f});
        }
        Rod(t, "SignPost", kDark, {x * 0.4f, 1.9f, -0.55f}, 0.08f, 0.8f);
    }
    Box(t, "Sign", Color::Hex(0xfff3c4), {0.f, 2.38f, -0.55f}, {1.15f, 0.38f, 0.42f});
    // Slightly wider and deeper than the sign, so the band shows on all four sides instead of
    // sharing a surface with it.
    Box(t, "SignBand", Color::Hex(0x1b1b1b), {0.f, 2.38f, -0.55f}, {1.18f, 0.12f, 0.44f});
    Basics(t, 2.0f, 3.9f, 0.9f, 1.02f, 0.6f, 1.42f);
}

// 3: a low blue racer with white stripes, a number disc and a big rear wing.
void Racer(Transform* t) {
    // Basics is not used here: this body has a lower windscreen leaning 45 degrees, a front bumper
    // only and a seat without a back.
    const Color blue = Color::Hex(0x2f6fe0);
    const Color white = Color::Hex(0xf4f4f4);
    Box(t, "Body", blue, {0.f, 0.55f, 0.f}, {2.2f, 0.45f, 4.4f});
    // A positive turn about x dips the front edge. The headlights below use the same 8 degrees to
    // match this slope.
    Box(t, "Nose", blue, {0.f, 0.82f, 1.45f}, {2.0f, 0.28f, 1.5f}, {8.f, 0.f, 0.f});
    for (float x : {-1.f, 1.f}) {
        Box(t, "SidePod", blue, {x * 1.02f, 0.78f, -0.4f}, {0.36f, 0.4f, 2.1f});
        Box(t, "Stripe", white, {x * 0.26f, 0.8f, 0.f}, {0.28f, 0.03f, 4.4f});
        // Turned about z, the discs face sideways, and being symmetrical they need no separate
        // angle for each side. The layers are stepped outwards: the pod ends at 1.20, the white
        // disc at 1.23 and the red one at 1.24, so the smaller disc stays visible on the larger.
        Rod(t, "NumberDisc", white, {x * 1.21f, 0.78f, -0.3f}, 0.72f, 0.04f, {0.f, 0.f, 90.f});
        Rod(t, "Number", Color::Hex(0xe0332f), {x * 1.22f, 0.78f, -0.3f}, 0.34f, 0.04f, {0.f, 0.f, 90.f});
        Box(t, "WingStrut", kDark, {x * 0.7f, 1.08f, -2.0f}, {0.1f, 0.55f, 0.12f});
        Box(t, "WingPlate", white, {x * 1.22f, 1.36f, -2.05f}, {0.06f, 0.4f, 0.75f});
        Rod(t, "Exhaust", kChrome, {x * 0.45f, 0.6f, -2.25f}, 0.18f, 0.3f, {90.f, 0.f, 0.f});
    }
    // Reaches x 1.2 on both sides, just into the end plates, whose inner faces are at 1.19.
    Box(t, "Wing", blue, {0.f, 1.38f, -2.05f}, {2.4f, 0.08f, 0.62f});
    Box(t, "WingLip", white, {0.f, 1.43f, -2.3f}, {2.4f, 0.06f, 0.12f});
    Box(t, "Windscreen", kGlass, {0.f, 1.0f, 0.45f}, {1.3f, 0.34f, 0.06f}, {-45.f, 0.f, 0.f});
    Box(t, "Bumper", kDark, {0.f, 0.4f, 2.25f}, {2.2f, 0.2f, 0.14f});
    for (float x : {-0.7f, 0.7f}) {
        Box(t, "Headlight", parts::kHeadlight, {x, 0.78f, 2.18f}, {0.42f, 0.12f, 0.08f}, {8.f, 0.f, 0.f});
        Box(t, "Taillight", parts::kTaillight, {x, 0.65f, -2.21f}, {0.4f, 0.12f, 0.06f});
    }
    Box(t, "Seat", kDark, {0.f, 0.8f, -0.45f}, {0.8f, 0.2f, 0.6f});
}

// 4: a pink ice-cream van with a giant cone on its roof.
void IceCreamVan(Transform* t) {
    const Color pink = Color::Hex(0xf48fb1);
    const Color mint = Color::Hex(0x8fe3c8);
    Box(t, "Chassis", pink, {0.f, 0.8f, 0.f}, {2.2f, 0.5f, 4.5f});
    Box(t, "Hood", pink, {0.f, 1.18f, 1.7f}, {2.0f, 0.3f, 1.1f});
    Box(t, "Van", pink, {0.f, 1.8f, -0.85f}, {2.3f, 1.5f, 2.8f});
    // The trim boxes enclose the whole van and are larger by a few hundredths, which leaves a thin
    // raised band on every side.
    Box(t, "Stripe", mint, {0.f, 1.42f, -0.85f}, {2.33f, 0.24f, 2.83f});
    Box(t, "RoofTrim", mint, {0.f, 2.57f, -0.85f}, {2.36f, 0.08f, 2.86f});
    // The serving side is +x only; there is no mirrored window. The awning's turn of -20 about z
    // drops its outer edge.
    Box(t, "Window", kDark, {1.16f, 1.95f, -0.8f}, {0.04f, 0.62f, 1.4f});
    Box(t, "Awning", mint, {1.32f, 2.36f, -0.8f}, {0.46f, 0.06f, 1.6f}, {0.f, 0.f, -20.f});
    // Called directly because none of the shorthands makes a cone. The half turn about x puts the
    // point at the bottom.
    parts::Part(t, "Cone", PrimitiveType::Cone, Color::Hex(0xc98a48), {0.f, 3.12f, -0.85f},
                {1.0f, 1.1f, 1.0f}, {180.f, 0.f, 0.f});
    // Each ball overlaps the one beneath: the first scoop tops out at 4.295 and the second starts
    // at 4.04, then ends at 4.76 with the cherry starting at 4.7. Changing one height means
    // shifting those above it.
    Ball(t, "Scoop", pink, {0.f, 3.82f, -0.85f}, {1.12f, 0.95f, 1.12f});
    Ball(t, "Scoop2", mint, {0.f, 4.4f, -0.85f}, {0.82f, 0.72f, 0.82f});
    Ball(t, "Cherry", Color::Hex(0xd9213a), {0.f, 4.85f, -0.85f}, {0.3f, 0.3f, 0.3f});
    Basics(t, 2.2f, 4.5f, 0.95f, 1.05f, 1.15f, 1.6f);
}

// 5: a dark green armoured van with gold trim and a chest of gold on the roof.
void GoldHauler(Transform* t) {
    const Color green = Color::Hex(0x2e6b4f);
    const Color gold = Color::Hex(0xe8b83a);
    Box(t, "Chassis", green, {0.f, 0.88f, 0.f}, {2.2f, 0.6f, 4.5f});
    Box(t, "Hood", green, {0.f, 1.3f, 1.65f}, {2.0f, 0.3f, 1.1f});
    Box(t, "Vault", green, {0.f, 1.72f, -0.9f}, {2.2f, 1.1f, 2.6f});
    // The two bands run around the bottom and top edges of the vault, which spans 1.17 to 2.27.
    // The upper one also covers the roof, ending at 2.29.
    for (float y : {1.22f, 2.24f}) {
        Box(t, "Trim", gold, {0.f, y, -0.9f}, {2.24f, 0.1f, 2.64f});
    }
    Rod(t, "VaultWheel", gold, {0.f, 1.72f, -2.22f}, 0.6f, 0.06f, {90.f, 0.f, 0.f});
    Box(t, "Chest", Color::Hex(0x7a4a26), {0.f, 2.56f, -0.9f}, {1.25f, 0.55f, 0.8f});
    // The cylinder is as thick as the chest is deep (0.8) and as long as it is wide (1.25). Its
    // centre lies at the chest's top edge, so the lower half is hidden inside and the upper half
    // forms a rounded lid.
    Rod(t, "Lid", Color::Hex(0x8f5a2e), {0.f, 2.84f, -0.9f}, 0.8f, 1.25f, {0.f, 0.f, 90.f});
    Box(t, "ChestBand", gold, {0.f, 2.7f, -0.9f}, {0.16f, 0.9f, 0.84f});
    // Four coins lie on the roof, their undersides at 2.29 where the upper trim ends. The fifth
    // rests on the crown of the lid, which peaks at 3.24.
    const Vector3 coins[] = {{-0.8f, 2.32f, -0.2f},
                             {0.75f, 2.32f, -1.6f},
                             {0.7f, 2.32f, -0.1f},
                             {-0.6f, 2.32f, -1.8f},
                             {0.f, 3.22f, -0.9f}};
    for (const Vector3& p : coins) {
        Rod(t, "Coin", gold, p, 0.36f, 0.06f);
    }
    // Passes gold for the bumpers in place of the default dark colour.
    Basics(t, 2.2f, 4.5f, 1.02f, 1.15f, 1.1f, 1.7f, gold);
}

// 6: a white ambulance with a red cross and a siren.
void Ambulance(Transform* t) {
    const Color white = Color::Hex(0xf4f6f8);
    const Color red = Color::Hex(0xd93636);
    Box(t, "Chassis", white, {0.f, 0.8f, 0.f}, {2.2f, 0.55f, 4.6f});
    Box(t, "Hood", white, {0.f, 1.2f, 1.75f}, {2.0f, 0.3f, 1.1f});
    Box(t, "Box", white, {0.f, 1.78f, -0.8f}, {2.3f, 1.45f, 2.9f});
    Box(t, "Stripe", red, {0.f, 1.36f, -0.8f}, {2.33f, 0.2f, 2.93f});
    // The two bars share one height and overlap in the middle; having the same colour, they read
    // as one cross. The box roof is at 2.505, so they rise to 2.54 above it.
    Box(t, "CrossA", red, {0.f, 2.52f, -0.8f}, {1.2f, 0.04f, 0.38f});
    Box(t, "CrossB", red, {0.f, 2.52f, -0.8f}, {0.38f, 0.04f, 1.2f});
    for (float x : {-1.16f, 1.16f}) {
        Box(t, "SideCrossA", red, {x, 1.9f, -0.8f}, {0.03f, 0.7f, 0.22f});
        Box(t, "SideCrossB", red, {x, 1.9f, -0.8f}, {0.03f, 0.22f, 0.7f});
    }
    // Sits at the front edge of the box roof, which ends at z 0.65, ahead of the roof cross.
    Box(t, "SirenBase", kDark, {0.f, 2.56f, 0.52f}, {1.3f, 0.1f, 0.3f});
    Ball(t, "SirenBlue", Color::Hex(0x2f7cf6), {-0.42f, 2.7f, 0.52f}, {0.34f, 0.3f, 0.34f});
    Ball(t, "SirenRed", red, {0.42f, 2.7f, 0.52f}, {0.34f, 0.3f, 0.34f});
    Basics(t, 2.2f, 4.6f, 0.95f, 1.05f, 1.2f, 1.62f);
}

// 7: a grey monster truck on huge wheels, with springs and exhaust stacks.
void MonsterTruck(Transform* t) {
    const Color grey = Color::Hex(0x7d848c);
    const Color lime = Color::Hex(0xb6e04a);
    // The body rides well above the frame, so lamps, glass and seat are placed by hand at that
    // height instead of through Basics.
    Box(t, "Frame", kDark, {0.f, 1.35f, 0.f}, {1.5f, 0.3f, 3.6f});
    for (float x : {-0.95f, 0.95f}) {
        for (float z : {-1.45f, 1.45f}) {
            // The springs run from 1.3 to 1.8 and end inside the body, whose underside is at 1.63.
            // Their z values of 1.45 and -1.45 equal the last two floats before the vector in this
            // vehicle's row of VehicleSpecs.
            Rod(t, "Spring", kChrome, {x, 1.55f, z}, 0.26f, 0.5f);
        }
        Box(t, "Flame", lime, {x * 1.22f, 2.0f, 0.7f}, {0.04f, 0.22f, 1.7f});
        Box(t, "Flame2", lime, {x * 1.22f, 2.14f, 0.4f}, {0.04f, 0.12f, 1.0f});
        Rod(t, "Stack", kChrome, {x * 0.78f, 2.85f, -0.35f}, 0.22f, 0.9f);
        // A little wider than the stack and overlapping its top end, so it reads as a dark rim.
        Rod(t, "StackTip", kDark, {x * 0.78f, 3.32f, -0.35f}, 0.24f, 0.08f);
    }
    Box(t, "Body", grey, {0.f, 1.98f, 0.f}, {2.4f, 0.7f, 3.9f});
    Box(t, "Grille", kDark, {0.f, 1.95f, 1.96f}, {1.6f, 0.45f, 0.06f});
    Box(t, "Windshield", kGlass, {0.f, 2.62f, 0.55f}, {2.1f, 0.6f, 0.07f}, {-25.f, 0.f, 0.f});
    Box(t, "Seat", kDark, {0.f, 2.45f, -0.3f}, {1.9f, 0.22f, 0.6f});
    for (float x : {-0.75f, 0.75f}) {
        Box(t, "Headlight", parts::kHeadlight, {x, 2.1f, 1.97f}, {0.4f, 0.2f, 0.06f});
        Box(t, "Taillight", parts::kTaillight, {x, 2.0f, -1.97f}, {0.36f, 0.16f, 0.06f});
    }
}

// 8: a teal dune buggy with an orange roll cage and a rear engine whose fan spins.
void Buggy(Transform* t) {
    const Color teal = Color::Hex(0x1fb5a6);
    const Color orange = Color::Hex(0xff8a3d);
    Box(t, "Tub", teal, {0.f, 0.78f, 0.f}, {1.6f, 0.5f, 2.9f});
    Box(t, "Nose", teal, {0.f, 0.95f, 1.55f}, {1.4f, 0.3f, 0.95f}, {15.f, 0.f, 0.f});
    for (float x : {-0.75f, 0.75f}) {
        // The posts end at 2.0, the height of the rails and cross bars. A rail spans z -0.745 to
        // 0.505 and so passes over both posts at -0.7 and 0.45.
        Rod(t, "CagePostF", orange, {x, 1.5f, 0.45f}, 0.1f, 1.0f);
        Rod(t, "CagePostR", orange, {x, 1.5f, -0.7f}, 0.1f, 1.0f);
        Rod(t, "CageRail", orange, {x, 2.0f, -0.12f}, 0.1f, 1.25f, {90.f, 0.f, 0.f});
        Ball(t, "Spotlight", Color::Hex(0xfff07a), {x * 0.6f, 2.12f, 0.45f}, {0.26f, 0.26f, 0.26f});
        Box(t, "Headlight", parts::kHeadlight, {x * 0.6f, 1.0f, 2.0f}, {0.3f, 0.16f, 0.06f});
    }
    for (float z : {0.45f, -0.7f}) {
        Rod(t, "CageBar", orange, {0.f, 2.0f, z}, 0.1f, 1.6f, {0.f, 0.f, 90.f});
    }
    Box(t, "Engine", kDark, {0.f, 1.2f, -1.55f}, {1.0f, 0.62f, 0.8f});
    // The ring and blades hang from one node at the hub, just behind the engine's rear face at
    // -1.95. Turning that node about z spins them together, and since they sit at its origin they
    // do not wobble.
    engine::GameObject* fan = parts::Node(t, "Fan", {0.f, 1.2f, -1.98f});
    Rod(&fan->transform(), "FanRing", kChrome, Vector3(0.f), 0.62f, 0.06f, {90.f, 0.f, 0.f});
    Box(&fan->transform(), "Blade", kDark, Vector3(0.f), {0.56f, 0.1f, 0.08f});
    Box(&fan->transform(), "Blade2", kDark, Vector3(0.f), {0.1f, 0.56f, 0.08f});
    Box(t, "Seat", kDark, {0.f, 0.98f, -0.2f}, {0.75f, 0.2f, 0.6f});
    Box(t, "SeatBack", kDark, {0.f, 1.3f, -0.55f}, {0.75f, 0.6f, 0.14f});
}

// 9: an orange plow truck with a yellow hazard-striped blade.
void Plow(Transform* t) {
    const Color orange = Color::Hex(0xf07c1e);
    const Color yellow = Color::Hex(0xf5d031);
    // This chassis is centred at z -0.2, so its rear is at -2.1 and its front at 1.7. Basics
    // assumes a body centred on zero, and the lamps are therefore placed individually.
    Box(t, "Chassis", orange, {0.f, 0.85f, -0.2f}, {2.1f, 0.6f, 3.8f});
    Box(t, "Hood", orange, {0.f, 1.4f, 0.95f}, {1.8f, 0.5f, 1.2f});
    Box(t, "Blade", yellow, {0.f, 0.8f, 2.35f}, {2.9f, 0.95f, 0.2f}, {-15.f, 0.f, 0.f});
    // Six stripes, 0.48 apart, run from x -1.2 to 1.2 across a blade that reaches 1.45. They need
    // the same -15 degree lean as the blade to stay parallel to its face, and a larger z to lie in
    // front of it.
    for (int i = 0; i < 6; ++i) {
        Box(t, "Hazard", Color::Hex(0x1b1b1b), {-1.2f + i * 0.48f, 0.8f, 2.47f}, {0.2f, 0.88f, 0.04f},
            {-15.f, 0.f, 0.f});
    }
    for (float x : {-0.8f, 0.8f}) {
        Box(t, "BladeArm", kDark, {x, 0.75f, 1.85f}, {0.16f, 0.16f, 0.9f});
        // The posts stand at x 0.96 either side and rise to 2.4, ending inside the roof slab,
        // which spans 2.38 to 2.46.
        Rod(t, "CabPost", kDark, {x * 1.2f, 1.75f, -0.1f}, 0.1f, 1.3f);
        Box(t, "Taillight", parts::kTaillight, {x, 0.95f, -2.12f}, {0.36f, 0.16f, 0.06f});
        // Mounted on the front of the hood at height 1.5, which keeps them above the top of the
        // raised blade.
        Box(t, "Headlight", parts::kHeadlight, {x * 0.7f, 1.5f, 1.56f}, {0.32f, 0.16f, 0.06f});
    }
    Box(t, "CabRoof", orange, {0.f, 2.42f, -0.1f}, {2.1f, 0.08f, 0.5f});
    Ball(t, "Beacon", Color::Hex(0xffa21f), {0.f, 2.58f, -0.1f}, {0.34f, 0.3f, 0.34f});
    Box(t, "Seat", kDark, {0.f, 1.22f, -0.45f}, {1.7f, 0.22f, 0.6f});
    Box(t, "SeatBack", kDark, {0.f, 1.56f, -0.8f}, {1.7f, 0.6f, 0.16f});
}

// 10: a purple jeep with a spare tyre and a radar dish that turns.
void RadarJeep(Transform* t) {
    const Color purple = Color::Hex(0x7b4bd6);
    const Color white = Color::Hex(0xeeeeee);
    Box(t, "Body", purple, {0.f, 0.92f, 0.f}, {2.1f, 0.7f, 4.0f});
    // The fenders' z values, 1.35 and -1.35, equal the last two floats before the vector in this
    // vehicle's row of VehicleSpecs.
    for (float x : {-1.f, 1.f}) {
        for (float z : {-1.35f, 1.35f}) {
            Box(t, "Fender", kDark, {x * 1.0f, 1.32f, z}, {0.5f, 0.1f, 1.15f});
        }
    }
    Box(t, "ShieldFrame", white, {0.f, 1.95f, 0.5f}, {1.95f, 0.08f, 0.08f});
    // Turned about x so that the tyre stands upright against the rear face at z -2.0, unlike the
    // pickup's, which lies flat.
    Rod(t, "SpareTyre", parts::kTyre, {0.f, 1.1f, -2.1f}, 0.9f, 0.22f, {90.f, 0.f, 0.f});
    Rod(t, "Mast", white, {0.55f, 1.75f, -1.15f}, 0.12f, 0.7f);
    // The node shares the mast's x and z and sits just above its top at 2.1, so a turn about y
    // swings the dish around the mast. The parts below are positioned relative to this node, not
    // to the jeep.
    engine::GameObject* radar = parts::Node(t, "Radar", {0.55f, 2.15f, -1.15f});
    Transform* r = &radar->transform();
    // A flattened sphere stands in for the dish. It goes through parts::Part because Ball cannot
    // tilt; the feed rod uses the same -60 degrees and so keeps to the dish's axis.
    parts::Part(r, "Dish", PrimitiveType::Sphere, white, {0.f, 0.25f, 0.12f}, {1.15f, 0.22f, 1.15f},
                {-60.f, 0.f, 0.f});
    Rod(r, "Feed", kDark, {0.f, 0.45f, 0.3f}, 0.06f, 0.5f, {-60.f, 0.f, 0.f});
    Ball(r, "FeedTip", Color::Hex(0xff5a5a), {0.f, 0.65f, 0.45f}, {0.14f, 0.14f, 0.14f});
    Basics(t, 2.1f, 4.0f, 1.05f, 1.2f, 0.5f, 1.62f);
}

// Outfits: what each driver wears on the head.
void Cap(Transform* h) {
    // Outfit coordinates are local to the head, with the face towards +z: the peak is pushed
    // forward to 0.55, while the bow of the headband sits behind at -0.55.
    Ball(h, "Cap", Color::Hex(0x2255aa), {0.f, 0.32f, 0.f}, {1.08f, 0.5f, 1.08f});
    Box(h, "Peak", Color::Hex(0x2255aa), {0.f, 0.22f, 0.55f}, {0.8f, 0.08f, 0.5f});
}
void Headband(Transform* h) {
    Rod(h, "Band", Color::Hex(0xe83e6c), {0.f, 0.2f, 0.f}, 1.08f, 0.22f);
    Ball(h, "Bow", Color::Hex(0xe83e6c), {0.f, 0.3f, -0.55f}, {0.5f, 0.3f, 0.3f});
}
void Helmet(Transform* h) {
    Ball(h, "Helmet", Color::Hex(0xf4f4f4), {0.f, 0.05f, 0.f}, {1.22f, 1.2f, 1.22f});
    // The box reaches z 0.65 while the helmet's surface ends at 0.61, so the visor shows through
    // the front of the shell.
    Box(h, "Visor", Color::Hex(0x20242a), {0.f, 0.05f, 0.5f}, {0.9f, 0.32f, 0.3f});
    Box(h, "HelmetStripe", Color::Hex(0x2f6fe0), {0.f, 0.35f, 0.f}, {0.22f, 0.4f, 1.1f});
}
void Beret(Transform* h) {
    Ball(h, "Beret", Color::Hex(0xfdfdfd), {0.05f, 0.4f, 0.f}, {1.2f, 0.4f, 1.2f});
}
void TopHat(Transform* h) {
    Rod(h, "Brim", Color::Hex(0x1c1c1c), {0.f, 0.38f, 0.f}, 1.4f, 0.06f);
    // The crown starts at 0.4, inside the brim, and rises to 1.2. The hat band is 0.02 wider than
    // the crown, which keeps it visible around the base.
    Rod(h, "Crown", Color::Hex(0x1c1c1c), {0.f, 0.8f, 0.f}, 0.9f, 0.8f);
    Rod(h, "HatBand", Color::Hex(0xe8b83a), {0.f, 0.5f, 0.f}, 0.92f, 0.14f);
}
void NurseCap(Transform* h) {
    Box(h, "NurseCap", Color::Hex(0xffffff), {0.f, 0.45f, 0.1f}, {0.8f, 0.3f, 0.45f});
    Box(h, "CapCross", Color::Hex(0xd93636), {0.f, 0.48f, 0.34f}, {0.3f, 0.1f, 0.02f});
}
void CowboyHat(Transform* h) {
    Rod(h, "Brim", Color::Hex(0x8b5a2b), {0.f, 0.35f, 0.f}, 1.8f, 0.06f);
    Rod(h, "Crown", Color::Hex(0x8b5a2b), {0.f, 0.6f, 0.f}, 0.95f, 0.5f);
}
void Goggles(Transform* h) {
    // The strap is a short cylinder around the whole head, and the lenses are flattened balls set
    // into its front.
    Rod(h, "Strap", Color::Hex(0x3a2a1a), {0.f, 0.1f, 0.f}, 1.06f, 0.2f);
    for (float x : {-0.22f, 0.22f}) {
        Ball(h, "Lens", Color::Hex(0xffb347), {x, 0.12f, 0.48f}, {0.32f, 0.3f, 0.2f});
    }
}
void HardHat(Transform* h) {
    Ball(h, "HardHat", Color::Hex(0xf5d031), {0.f, 0.3f, 0.f}, {1.15f, 0.75f, 1.15f});
    Rod(h, "HatBrim", Color::Hex(0xf5d031), {0.f, 0.12f, 0.f}, 1.35f, 0.05f);
}
void Headset(Transform* h) {
    Box(h, "Arc", Color::Hex(0x26262b), {0.f, 0.5f, 0.f}, {1.1f, 0.12f, 0.16f});
    for (float x : {-0.52f, 0.52f}) {
        Ball(h, "Ear", Color::Hex(0x26262b), {x, 0.f, 0.f}, {0.25f, 0.42f, 0.42f});
    }
    // A single boom on the +x side; turning it 60 degrees about x makes it slope, with its upper
    // end forward.
    Rod(h, "Mic", Color::Hex(0x26262b), {0.35f, -0.25f, 0.35f}, 0.06f, 0.5f, {60.f, 0.f, 0.f});
}

}  // namespace

// Hands out a reference to a table that lives until the program ends, so callers may keep the
// reference or pointers into it.
const std::vector<VehicleSpec>& VehicleSpecs() {
    const Color skinLight = Color::Hex(0xf1c9a5);
    const Color skinTan = Color::Hex(0xd9a577);
    const Color skinDark = Color::Hex(0x8d5a3b);
    // Built once, on the first call. Rows are filled by position, and several neighbours have the
    // same type (five floats, then four colours), so two swapped values would still compile. The y
    // of each row's second vector repeats the seat height used in its body function, for example
    // 1.12 for the pickup and 2.45 for the monster truck; raising a seat means changing both.
    static const std::vector<VehicleSpec> specs = {
        {"cha01",
         {2.3f, 1.7f, 4.6f},
         0.95f,
         0.45f,
         1.0f,
         1.45f,
         -1.4f,
         {-0.45f, 1.12f, -0.05f},
         skinTan,
         Color::Hex(0xf2f2f2),
         Color::Hex(0x2b2118),
         kChrome,
         Pickup,
         Cap},
        {"cha02",
         {2.1f, 1.6f, 4.1f},
         0.8f,
         0.4f,
         0.95f,
         1.3f,
         -1.3f,
         {-0.4f, 1.02f, -0.2f},
         skinLight,
         Color::Hex(0x3c8dde),
         Color::Hex(0x6b3a1e),
         kChrome,
         Cab,
         Headband},
        {"cha03",
         {2.3f, 1.2f, 4.6f},
         0.82f,
         0.55f,
         1.05f,
         1.55f,
         -1.5f,
         {0.f, 0.8f, -0.4f},
         skinLight,
         Color::Hex(0x2f6fe0),
         Color::Hex(0x111111),
         Color::Hex(0xd0d4da),
         Racer,
         Helmet},
        {"cha04",
         {2.3f, 2.6f, 4.6f},
         0.85f,
         0.45f,
         1.0f,
         1.5f,
         -1.45f,
         {-0.45f, 1.05f, 0.3f},
         skinLight,
         Color::Hex(0x8fe3c8),
         Color::Hex(0xc2462d),
         Color::Hex(0xf48fb1),
         IceCreamVan,
         Beret},
        {"cha05",
         {2.3f, 2.2f, 4.6f},
         0.95f,
         0.5f,
         1.05f,
         1.55f,
         -1.5f,
         {-0.45f, 1.15f, 0.25f},
         skinTan,
         Color::Hex(0x1d1d1d),
         Color::Hex(0x4a2e1a),
         Color::Hex(0xe8b83a),
         GoldHauler,
         TopHat},
        {"cha06",
         {2.3f, 2.4f, 4.7f},
         0.85f,
         0.45f,
         1.0f,
         1.6f,
         -1.5f,
         {-0.45f, 1.05f, 0.35f},
         skinDark,
         Color::Hex(0xffffff),
         Color::Hex(0x1b1b1b),
         kChrome,
         Ambulance,
         NurseCap},
        {"cha07",
         {2.6f, 2.6f, 4.6f},
         1.7f,
         0.75f,
         1.35f,
         1.45f,
         -1.45f,
         {-0.45f, 2.45f, -0.3f},
         skinTan,
         Color::Hex(0x6b7a3a),
         Color::Hex(0x9a9a9a),
         Color::Hex(0xb6e04a),
         MonsterTruck,
         CowboyHat},
        {"cha08",
         {2.2f, 1.8f, 4.0f},
         0.95f,
         0.6f,
         1.05f,
         1.35f,
         -1.25f,
         {0.f, 0.98f, -0.2f},
         skinDark,
         Color::Hex(0xff8a3d),
         Color::Hex(0x101010),
         Color::Hex(0x1fb5a6),
         Buggy,
         Goggles},
        {"cha09",
         {2.5f, 2.0f, 4.6f},
         1.0f,
         0.55f,
         1.05f,
         1.2f,
         -1.45f,
         {-0.35f, 1.22f, -0.45f},
         skinLight,
         Color::Hex(0xf07c1e),
         Color::Hex(0x7a4a26),
         Color::Hex(0xf5d031),
         Plow,
         HardHat},
        {"cha10",
         {2.2f, 1.8f, 4.2f},
         0.95f,
         0.5f,
         1.0f,
         1.35f,
         -1.35f,
         {-0.45f, 1.2f, -0.25f},
         skinTan,
         Color::Hex(0x7b4bd6),
         Color::Hex(0x23150f),
         Color::Hex(0xeeeeee),
         RadarJeep,
         Headset},
    };
    return specs;
}

}  // namespace game::content
