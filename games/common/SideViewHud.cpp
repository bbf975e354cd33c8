/*
 * Lays out the overlay of side-view games and hands its widgets to the game. BuildCanvas comes
 * first, then BuildSeat makes a frame for a seat, and the SeatParts it returns are what the
 * control builders, Place and WireFighterSeat work from. Positions are written once, for a corner
 * on the player's left; the frame's rotation and `mirror` carry them to the other corners.
 */
#include "games/common/SideViewHud.h"

#include "games/common/FightRoundMaster.h"
#include "games/common/PartyGameMaster.h"
#include "games/common/TableOverlay.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "services/HealthUI.h"

namespace cp {

namespace {

// In a seat's frame, for a corner on its player's left.
constexpr Vec2 kControlAt{-888, -404};
constexpr Vec2 kScoreAt{-690, -480};
constexpr Vec2 kHealthAt{-455, -462};
constexpr Vec2 kHealthSize{250, 30};

}  // namespace

Object* SideViewHud::BuildCanvas(Object& gameRoot, PartyGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(gameRoot);
    game.canvas = canvas->GetComponent<Canvas>();
    return canvas;
}

// Only x is mirrored: the frame is already turned for ceiling seats, so y means the same to either
// kind of player.
Object* SideViewHud::Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size) {
    return TableOverlay::Place(*seat.root, name, {pos.x * seat.mirror, pos.y}, size);
}

// A floor-left corner and a ceiling-right one both give mirror +1, because the half turn brings
// the screen's right to the ceiling player's left; floor-right and ceiling-left give -1.
SideViewHud::SeatParts SideViewHud::BuildSeat(Object& canvas, int seat, Corner corner) {
    const SeatStyle& style = SeatStyle::Of(seat);
    SeatParts parts;
    // A ceiling seat's player sees the screen turned over: the screen's left is their right.
    parts.mirror = corner.top != corner.screenLeft ? 1.0f : -1.0f;
    // The frame covers the whole reference area around its centre, so half a turn sends {-888,
    // -404} to {888, 404}, the opposite corner.
    parts.root = TableOverlay::Place(canvas, std::string(style.name) + " seat", {}, Canvas::kReferenceResolution,
                                     corner.top ? 180.0f : 0.0f);
    parts.scoreText = TableOverlay::ScoreBadge(*parts.root, seat, {kScoreAt.x * parts.mirror, kScoreAt.y}, 0);
    // A mirrored seat's bar fills from the other end, so the two layouts are true mirror images.
    Image* bar = TableOverlay::Gauge(*parts.root, "Health", {kHealthAt.x * parts.mirror, kHealthAt.y}, kHealthSize,
                                     style.color, parts.mirror < 0);
    // Gauge returns the fill, whose parent is the track, so HealthUI sits on the whole gauge while
    // it is given the fill as its bar.
    parts.healthUI = bar->object().Parent()->AddComponent<HealthUI>();
    parts.healthUI->healthBar = bar;
    return parts;
}

Button* SideViewHud::BuildButton(const SeatParts& parts, int seat, const std::string& caption) {
    const SeatStyle& style = SeatStyle::Of(seat);
    Object* o = Place(parts, std::string(style.name) + " button", kControlAt, {kButtonSize, kButtonSize});
    auto* face = o->AddComponent<Image>();
    face->color = style.color;
    face->cornerRadius = kButtonSize / 2;
    face->outlineWidth = 7;
    face->outlineColor = style.dark;
    face->shadow = true;
    face->mark = seat;
    // Centred 88 up, the 36-high caption starts at 70, just past the button's edge at 65.
    if (!caption.empty()) {
        auto* label = TableOverlay::Place(*o, "Caption", {0, 88}, {kButtonSize, 36})->AddComponent<Label>();
        label->text = caption;
        label->style.size = 26;
    }
    auto* button = o->AddComponent<Button>();
    button->SetSeat(seat);
    return button;
}

Joystick* SideViewHud::BuildStick(const SeatParts& parts, int seat) {
    Object* o = Place(parts, std::string(SeatStyle::Of(seat).name) + " stick", kControlAt, {kButtonSize, kButtonSize});
    auto* stick = o->AddComponent<Joystick>();
    stick->SetSeat(seat);
    return stick;
}

void SideViewHud::BuildClocks(Object& canvas, PartyGameMaster& game) {
    game.bottomTimerText = TableOverlay::Clock(canvas, "BottomTimer", {0, -480}, 0);
    game.topTimerText = TableOverlay::Clock(canvas, "TopTimer", {0, 480}, 180);
}

// The same number indexes the base seats and the fighter seats, so `seat` must be 0 to 3.
void SideViewHud::WireFighterSeat(FightRoundMaster& game, int seat, Object& control, const SeatParts& parts) {
    game.seats[size_t(seat)].control = &control;
    game.seats[size_t(seat)].scoreText = parts.scoreText;
    game.fighterSeats[size_t(seat)].healthUI = parts.healthUI;
}

void SideViewHud::BuildGuide(Object& canvas, PartyGameMaster& game, const std::string& title,
                             const std::vector<std::string>& lines) {
    TableOverlay::Guide guide = TableOverlay::GuideCard(canvas, title, lines);
    game.guidePanelTrans = guide.panel;
    game.closeGuidePanelButton = guide.closeButton;
}

}  // namespace cp
