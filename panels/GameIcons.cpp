/*
 * Turns a GAME_NAME into a display name or a list of shapes, each through a switch. Small helpers
 * build the parts that icons share: Stick joins two points, Ball, Tank and Stickman return whole
 * pictures, and Add layers one picture over another. Coordinates are centred on 0 with y pointing
 * up, and a list runs from back to front, so its order decides what covers what. An icon is built
 * anew on each call.
 */
#include "panels/GameIcons.h"

#include <vector>

#include "panels/Icons.h"
#include "platform/draw/Shape.h"

namespace cp::GameIcons {

namespace {

const Color kWhite = Color::White();
const Color kInk = Color::Hex(0x1E2240);
const Color kBlue = Color::Hex(0x2F80ED), kRed = Color::Hex(0xEB5757), kYellow = Color::Hex(0xF2C94C),
            kGreen = Color::Hex(0x27AE60), kOrange = Color::Hex(0xFF8A3D), kBrown = Color::Hex(0x9C6B3F),
            kGrey = Color::Hex(0x8A93C0), kSky = Color::Hex(0x56CCF2), kPink = Color::Hex(0xF0609E);

// The outline is a fixed 0.03, not a share of the shape, so large and small parts carry the same
// line weight.
Shape Out(Shape s) { return s.Outlined(0.03f); }

// A round-ended bar from a to b. The capsule is t longer than the distance, so its ends reach t /
// 2 past both points and bars that share a point join without a notch. From (-0.34, -0.3) to (0.1,
// -0.3) with t 0.16, it is 0.6 long and centred at (-0.12, -0.3).
Shape Stick(Vec2 a, Vec2 b, float t, Color c) {
    Vec2 d = b - a;
    return Shape::Capsule({d.Length() + t, t}, c).At((a + b) * 0.5f, Vec2::Angle(d));
}

// Details scale with r. The pentagon's corners start at 90 degrees and the dots at 126, which puts
// a dot midway between two corners. A dot reaches 0.78 + 0.16 = 0.94 of the radius, so it stays
// inside the edge.
Picture Ball(Color c, float r = 0.3f, Vec2 at = {}) {
    std::vector<Vec2> pentagon;
    for (int i = 0; i < 5; ++i) pentagon.push_back(at + Vec2::FromAngle(90 + 72.0f * i) * (r * 0.38f));
    Picture p{Out(Shape::Circle(r, c).At(at)), Shape::Polygon(pentagon, kInk)};
    for (int i = 0; i < 5; ++i)
        p.shapes.push_back(Shape::Circle(r * 0.16f, kInk).At(at + Vec2::FromAngle(126 + 72.0f * i) * (r * 0.78f)));
    return p;
}

// The turret value is the barrel's angle in degrees; tracks, hull and dome ignore it. At 0 the
// barrel spans x -0.02 to 0.38, so its inner end overlaps the dome.
Picture Tank(Color c, float turret) {
    return {Out(Shape::RoundedRect({0.76f, 0.2f}, 0.1f, Color::Hex(0x4A5280))).At({0, -0.24f}),
            Out(Shape::RoundedRect({0.66f, 0.26f}, 0.06f, c)).At({0, -0.04f}),
            Out(Shape::Circle(0.16f, c)).At({-0.02f, 0.12f}),
            Out(Shape::RoundedRect({0.4f, 0.09f}, 0.04f, c.Darker(0.2f))).At({0.18f, 0.22f}, turret)};
}

// Offsets are relative to at, and the one arm ends at at + (0.16, 0.02). STICK_WARRIOR relies on
// that: with at (-0.1, 0) the hand is at (0.06, 0.02), exactly where its blade starts, so moving
// the arm means moving the sword too.
Picture Stickman(Color c, Vec2 at) {
    return {Shape::Circle(0.09f, c).At(at + Vec2{0, 0.3f}), Stick(at + Vec2{0, 0.2f}, at + Vec2{0, -0.08f}, 0.06f, c),
            Stick(at + Vec2{0, -0.08f}, at + Vec2{-0.12f, -0.32f}, 0.06f, c),
            Stick(at + Vec2{0, -0.08f}, at + Vec2{0.12f, -0.32f}, 0.06f, c),
            Stick(at + Vec2{0, 0.12f}, at + Vec2{0.16f, 0.02f}, 0.06f, c)};
}

// Takes a by value, so the caller's picture is left as it was; the shapes of b end up on top.
Picture Add(Picture a, const Picture& b) {
    for (const Shape& s : b.shapes) a.shapes.push_back(s);
    return a;
}

}  // namespace

// The names are written out because they differ from the enumerators, as with PINBAL and
// "Pinball". The result points to a string literal, so the caller must not free it.
const char* Title(GAME_NAME game) {
    switch (game) {
        case GAME_NAME::BOUNCY_TANK: return "Bouncy Tank";
        case GAME_NAME::FUN_BOWNMAN: return "Fun Bowman";
        case GAME_NAME::FUN_GUN: return "Fun Gun";
        case GAME_NAME::FARTY_DINO: return "Farty Dino";
        case GAME_NAME::IMPOSTER_RUN: return "Imposter Run";
        case GAME_NAME::STICK_WARRIOR: return "Stick Warrior";
        case GAME_NAME::RACING_CAR: return "Racing Car";
        case GAME_NAME::PINBAL: return "Pinball";
        case GAME_NAME::MINI_TANK: return "Mini Tank";
        case GAME_NAME::SOCCER: return "Soccer";
        case GAME_NAME::KNIFE_SHOOTER: return "Knife Shooter";
        case GAME_NAME::HOCKEY_4: return "Hockey";
        case GAME_NAME::PONG: return "Pong";
        case GAME_NAME::STICK_ARCHERY: return "Stick Archery";
        case GAME_NAME::CUTE_BIRD: return "Cute Bird";
        case GAME_NAME::CAT_JUMP: return "Cat Jump";
        case GAME_NAME::HUNGRY_SNAKE: return "Hungry Snake";
        case GAME_NAME::ODDY_SOCCER: return "Odd Soccer";
    }
    // Reached for a value without a case, such as a number cast to GAME_NAME; the caller gets an
    // empty string, not null.
    return "";
}

Picture Icon(GAME_NAME game) {
    switch (game) {
        case GAME_NAME::PONG:
            return {Out(Shape::RoundedRect({0.5f, 0.1f}, 0.05f, kBlue)).At({-0.08f, -0.36f}),
                    Out(Shape::RoundedRect({0.5f, 0.1f}, 0.05f, kRed)).At({0.1f, 0.36f}),
                    Shape::Circle(0.06f, kWhite.WithAlpha(0.4f)).At({-0.2f, 0.14f}),
                    Out(Shape::Circle(0.09f, kWhite)).At({0.02f, -0.02f})};
        case GAME_NAME::HOCKEY_4:
            // A mallet is two discs on one centre, 0.16 and then a darker 0.08; in the other order
            // the large one would hide the small one.
            return {Shape::Ring(0.42f, 0.38f, kWhite.WithAlpha(0.35f)),
                    Out(Shape::Circle(0.16f, kRed)).At({-0.2f, 0.18f}), Shape::Circle(0.08f, kRed.Darker(0.25f)).At({-0.2f, 0.18f}),
                    Out(Shape::Circle(0.16f, kBlue)).At({0.22f, -0.16f}), Shape::Circle(0.08f, kBlue.Darker(0.25f)).At({0.22f, -0.16f}),
                    Out(Shape::Circle(0.09f, kInk)).At({0.02f, 0.0f})};
        case GAME_NAME::SOCCER: return Ball(kWhite, 0.38f);
        case GAME_NAME::ODDY_SOCCER:
            return Add(Ball(kWhite, 0.22f, {0.2f, -0.22f}), Stickman(kYellow, {-0.16f, 0.08f}));
        case GAME_NAME::MINI_TANK: return Tank(kGreen, 0);
        case GAME_NAME::BOUNCY_TANK:
            return Add(Tank(kOrange, 30), {Shape::Polygon(Icons::ArcBand({0, -0.4f}, 0.44f, 0.48f, 200, 140), kWhite.WithAlpha(0.5f))});
        case GAME_NAME::FUN_BOWNMAN:
        case GAME_NAME::STICK_ARCHERY: {
            Color c = game == GAME_NAME::FUN_BOWNMAN ? kYellow : kWhite;
            Picture p{Shape::Polygon(Icons::ArcBand({-0.1f, 0}, 0.34f, 0.4f, -70, 140), kBrown),
                      Stick({0.04f, 0.37f}, {0.04f, -0.37f}, 0.025f, kWhite.WithAlpha(0.8f)),
                      Stick({-0.38f, 0}, {0.34f, 0}, 0.04f, c),
                      Shape::Polygon({{0.44f, 0}, {0.3f, 0.08f}, {0.3f, -0.08f}}, kGrey)};
            // Inserted at the front of the list so that the target lies behind the bow and arrow;
            // appended, it would cover them.
            if (game == GAME_NAME::STICK_ARCHERY)
                p.shapes.insert(p.shapes.begin(), Shape::Ring(0.2f, 0.12f, kRed.WithAlpha(0.6f)).At({0.26f, 0.26f}));
            return p;
        }
        case GAME_NAME::FUN_GUN:
            // The barrel ends at x 0.33 (0.02 + 0.62 / 2) and the star begins near 0.30 (0.42 -
            // 0.12), so the flash touches the muzzle.
            return {Out(Shape::RoundedRect({0.62f, 0.18f}, 0.06f, kPink)).At({0.02f, 0.12f}),
                    Out(Shape::RoundedRect({0.16f, 0.36f}, 0.06f, kPink.Darker(0.2f))).At({-0.16f, -0.12f}, -12),
                    Shape::Circle(0.06f, kYellow).At({0.4f, 0.12f}), Shape::Star(6, 0.12f, 0.06f, kYellow).At({0.42f, 0.12f})};
        case GAME_NAME::FARTY_DINO:
            // The puffs come first so that the body covers the edge of the nearer one; the farther
            // puff is smaller and fainter.
            return {Shape::Circle(0.1f, Color::Hex(0xC9D6FF, 0.6f)).At({-0.36f, -0.16f}),
                    Shape::Circle(0.07f, Color::Hex(0xC9D6FF, 0.45f)).At({-0.42f, 0.02f}),
                    Out(Shape::Ellipse({0.5f, 0.4f}, kGreen)).At({-0.04f, -0.1f}),
                    Out(Shape::RoundedRect({0.34f, 0.24f}, 0.1f, kGreen)).At({0.2f, 0.16f}),
                    Shape::Circle(0.05f, kWhite).At({0.24f, 0.2f}), Shape::Circle(0.025f, kInk).At({0.25f, 0.2f}),
                    Shape::Polygon({{-0.3f, 0.06f}, {-0.2f, 0.18f}, {-0.14f, 0.06f}}, kGreen.Darker(0.25f))};
        case GAME_NAME::IMPOSTER_RUN:
            // The legs start at y -0.32, just inside the body's lower edge at -0.33, so no gap
            // opens; their round ends stop at -0.47, within the box.
            return {Out(Shape::RoundedRect({0.42f, 0.62f}, 0.2f, kRed)).At({0, -0.02f}),
                    Out(Shape::RoundedRect({0.12f, 0.3f}, 0.05f, kRed.Darker(0.2f))).At({-0.26f, -0.02f}),
                    Out(Shape::RoundedRect({0.34f, 0.16f}, 0.08f, kSky)).At({0.08f, 0.12f}),
                    Stick({-0.1f, -0.32f}, {-0.1f, -0.42f}, 0.1f, kRed), Stick({0.1f, -0.32f}, {0.1f, -0.42f}, 0.1f, kRed)};
        case GAME_NAME::STICK_WARRIOR:
            return Add(Stickman(kWhite, {-0.1f, 0}), {Stick({0.06f, 0.02f}, {0.36f, 0.36f}, 0.05f, kGrey),
                                                     Stick({0.04f, 0.08f}, {0.12f, -0.02f}, 0.05f, kBrown)});
        case GAME_NAME::RACING_CAR:
            return {Out(Shape::RoundedRect({0.8f, 0.2f}, 0.08f, kRed)).At({0, -0.08f}),
                    Out(Shape::RoundedRect({0.4f, 0.18f}, 0.08f, kRed)).At({-0.04f, 0.08f}),
                    Shape::RoundedRect({0.3f, 0.1f}, 0.04f, kSky).At({-0.04f, 0.09f}),
                    Out(Shape::Circle(0.11f, kInk)).At({-0.24f, -0.2f}), Out(Shape::Circle(0.11f, kInk)).At({0.24f, -0.2f}),
                    Shape::Circle(0.04f, kGrey).At({-0.24f, -0.2f}), Shape::Circle(0.04f, kGrey).At({0.24f, -0.2f})};
        case GAME_NAME::PINBAL:
            return {Out(Shape::Circle(0.12f, kPink)).At({-0.18f, 0.22f}), Out(Shape::Circle(0.1f, kSky)).At({0.2f, 0.28f}),
                    Out(Shape::Capsule({0.38f, 0.1f}, kYellow)).At({-0.2f, -0.3f}, -20),
                    Out(Shape::Capsule({0.38f, 0.1f}, kYellow)).At({0.2f, -0.3f}, 20),
                    Out(Shape::Circle(0.08f, kWhite)).At({0.04f, -0.02f})};
        case GAME_NAME::KNIFE_SHOOTER:
            // The blade's tip at y 0 lies beyond the log's lower edge at -0.18 (0.12 - 0.3), and
            // it comes after the log in the list, so the knife shows over the wood.
            return {Out(Shape::Circle(0.3f, kBrown)).At({0, 0.12f}), Shape::Ring(0.18f, 0.15f, kBrown.Darker(0.25f)).At({0, 0.12f}),
                    Out(Shape::RoundedRect({0.08f, 0.22f}, 0.03f, kInk)).At({0, -0.38f}),
                    Out(Shape::Polygon({{-0.05f, -0.26f}, {0.05f, -0.26f}, {0, 0.0f}}, kGrey)),
                    Out(Shape::Polygon({{-0.05f, 0.44f}, {0.05f, 0.44f}, {0.0f, 0.36f}}, kGrey)).At({0.24f, -0.12f}, -40)};
        case GAME_NAME::CUTE_BIRD:
            return {Out(Shape::Circle(0.3f, kYellow)).At({-0.04f, 0}), Shape::Ellipse({0.26f, 0.16f}, kYellow.Darker(0.15f)).At({-0.14f, -0.06f}, 20),
                    Shape::Circle(0.08f, kWhite).At({0.08f, 0.1f}), Shape::Circle(0.04f, kInk).At({0.1f, 0.1f}),
                    Out(Shape::Polygon({{0.22f, 0.0f}, {0.42f, -0.05f}, {0.22f, -0.12f}}, kOrange))};
        case GAME_NAME::CAT_JUMP:
            // The ears precede the head, whose ellipse then covers their lower corners and leaves
            // the tips showing.
            return {Out(Shape::Polygon({{-0.3f, 0.1f}, {-0.26f, 0.44f}, {-0.06f, 0.22f}}, kOrange)),
                    Out(Shape::Polygon({{0.3f, 0.1f}, {0.26f, 0.44f}, {0.06f, 0.22f}}, kOrange)),
                    Out(Shape::Ellipse({0.72f, 0.6f}, kOrange)).At({0, -0.02f}),
                    Shape::Ellipse({0.1f, 0.14f}, kInk).At({-0.14f, 0.02f}), Shape::Ellipse({0.1f, 0.14f}, kInk).At({0.14f, 0.02f}),
                    Shape::Polygon({{-0.05f, -0.1f}, {0.05f, -0.1f}, {0, -0.16f}}, kPink)};
        case GAME_NAME::HUNGRY_SNAKE:
            // Consecutive bars share an end point, so their round ends fill the bends; the head
            // goes last to cover the end of the body.
            return {Out(Shape::Circle(0.1f, kRed)).At({0.3f, 0.3f}), Stick({-0.34f, -0.3f}, {0.1f, -0.3f}, 0.16f, kGreen),
                    Stick({0.1f, -0.3f}, {0.1f, 0.04f}, 0.16f, kGreen), Stick({0.1f, 0.04f}, {-0.2f, 0.04f}, 0.16f, kGreen),
                    Out(Shape::Circle(0.12f, kGreen.Darker(0.1f))).At({-0.24f, 0.06f}),
                    Shape::Circle(0.035f, kWhite).At({-0.28f, 0.1f})};
    }
    // As in Title, a value without a case gives an empty result, here a picture with no shapes.
    return {};
}

}  // namespace cp::GameIcons
