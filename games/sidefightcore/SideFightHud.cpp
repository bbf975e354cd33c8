/*
 * Lays out the heads-up display for up to four seats, each with a button, score badge and health
 * bar, plus two clocks. Positions are written once for a seat whose corner is on its player's
 * left; a sign flips x for the others, and turning the seat's root by 180 degrees moves it to the
 * top edge. BuildCanvas comes first, as its result is the parent for the seats and clocks.
 */
#include "games/sidefightcore/SideFightHud.h"

#include "games/common/PartyGameMaster.h"
#include "games/common/TableOverlay.h"
#include "games/sidefightcore/SideFightArena.h"
#include "platform/core/Object.h"
#include "platform/input/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "services/HealthUI.h"

namespace cp {

namespace {

// In a seat's frame, for the seat on its player's left.
constexpr Vec2 kButtonAt{-888, -404};
constexpr Vec2 kScoreAt{-690, -480};
constexpr Vec2 kHealthAt{-455, -462};
constexpr Vec2 kHealthSize{250, 30};

}  // namespace

bool SideFightHud::OnCeiling(int seat) { return seat == 1 || seat == 2; }

Object* SideFightHud::BuildCanvas(Object& gameRoot, PartyGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(gameRoot);
    game.canvas = canvas->GetComponent<Canvas>();
    return canvas;
}

Object* SideFightHud::Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size) {
    return TableOverlay::Place(*seat.root, name, {pos.x * seat.mirror, pos.y}, size);
}

SideFightHud::SeatParts SideFightHud::BuildSeat(Object& canvas, int seat, const std::string& buttonCaption) {
    const SeatStyle& style = SeatStyle::Of(seat);
    // Turn and mirror together put the four buttons in four corners. From (-888, -404), seat 0
    // stays there, seat 1 is turned to (888, 404), seat 2 is mirrored and turned to (-888, 404),
    // and seat 3 is only mirrored to (888, -404).
    bool top = OnCeiling(seat);
    SeatParts parts;
    // BLUE and RED have their corner on their player's left, GREEN and YELLOW on the right.
    parts.mirror = seat == 0 || seat == 1 ? 1.0f : -1.0f;
    parts.root = TableOverlay::Place(canvas, std::string(style.name) + " seat", {}, Canvas::kReferenceResolution,
                                     top ? 180.0f : 0.0f);

    // Place reads both the root and the mirror sign from parts, so they have to be set before this
    // point.
    Object* button = Place(parts, std::string(style.name) + " button", kButtonAt, {kButtonSize, kButtonSize});
    auto* face = button->AddComponent<Image>();
    face->color = style.color;
    face->cornerRadius = kButtonSize / 2;
    face->outlineWidth = 7;
    face->outlineColor = style.dark;
    face->shadow = true;
    face->mark = seat;
    if (!buttonCaption.empty()) {
        auto* caption = TableOverlay::Place(*button, "Caption", {0, 88}, {kButtonSize, 36})->AddComponent<Label>();
        caption->text = buttonCaption;
        caption->style.size = 26;
    }
    parts.button = button->AddComponent<Button>();
    parts.button->SetSeat(seat);

    // The angle is 0 for top seats too, because the seat's root is already turned.
    parts.scoreText = TableOverlay::ScoreBadge(*parts.root, seat, {kScoreAt.x * parts.mirror, kScoreAt.y}, 0);
    Image* bar = BuildBar(parts, "Health", kHealthAt, kHealthSize, style.color);
    // BuildBar returns the bar's image, while HealthUI goes on the object above it and is then
    // given that image to drive.
    parts.healthUI = bar->object().Parent()->AddComponent<HealthUI>();
    parts.healthUI->healthBar = bar;
    return parts;
}

Image* SideFightHud::BuildBar(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size, Color fill) {
    return TableOverlay::Gauge(*seat.root, name, {pos.x * seat.mirror, pos.y}, size, fill, seat.mirror < 0);
}

void SideFightHud::BuildClocks(Object& canvas, PartyGameMaster& game) {
    game.bottomTimerText = TableOverlay::Clock(canvas, "BottomTimer", {0, -480}, 0);
    // Hangs on the canvas rather than on a turned seat root, so it needs its own half turn to be
    // readable from the top.
    game.topTimerText = TableOverlay::Clock(canvas, "TopTimer", {0, 480}, 180);
}

Vec2 SideFightHud::StartPoint(int seat) {
    // Seats 0 and 2 start on the left and 1 and 3 on the right, the same sides as their buttons.
    float x = seat == 0 || seat == 2 ? -5.5f : 5.5f;
    float y = SideFightArena::kFloorY + 0.8f;
    // Ceiling seats start at the floor height mirrored about y = 0, so this relies on an arena
    // symmetric about that line.
    return {x, OnCeiling(seat) ? -y : y};
}

}  // namespace cp
