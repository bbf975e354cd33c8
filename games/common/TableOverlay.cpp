/*
 * Builds the overlay pieces that party games share. Place makes a child with a size, position and
 * facing, and the builders dress such elements with images, labels and buttons. ScoreBadge and
 * Gauge return the inner part that changes during play, with its holder as the parent.
 * CornerButtonCanvas is a complete layout that also wires its results into the game; the other
 * builders leave the wiring to their caller.
 */
#include "games/common/TableOverlay.h"

#include <algorithm>

#include "games/common/CornerSeats.h"
#include "games/common/PartyGameMaster.h"
#include "games/common/SeatArt.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"
#include "platform/base/SeatStyle.h"
#include "services/GoalPanel.h"

namespace cp {

namespace {
constexpr Vec2 kBadgeSize{210, 112};
constexpr Vec2 kClockSize{150, 96};
constexpr float kNumberSize = 76;
constexpr float kClockTextSize = 68;
constexpr float kButtonSize = 200;
constexpr float kBannerHeight = 120;
constexpr float kBannerGap = 10;
const Color kPlate = Color::Hex(0x1E2240, 0.85f);
const Color kTrack = Color::Hex(0x12152B, 0.9f);
const Color kTrackEdge = Color::Hex(0x3B4475);
}  // namespace

Object* TableOverlay::MakeCanvas(Object& root) {
    Object* canvas = root.CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

// The entry's own seat number, not its position in kCornerSeats, picks the slot in game.seats, so
// the table's order does not matter. The clock is made twice, the top copy turned half round for
// the players opposite.
Object* TableOverlay::CornerButtonCanvas(Object& root, PartyGameMaster& game) {
    Object* canvas = MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const CornerSeat& s : kCornerSeats) {
        int seat = int(s.seat);
        game.seats[size_t(seat)].control = &SeatButton(*canvas, seat, s.control, s.facing)->object();
        game.seats[size_t(seat)].scoreText = ScoreBadge(*canvas, seat, s.badge, s.facing);
    }
    game.bottomTimerText = Clock(*canvas, "BottomTimer", kBottomClock, 0);
    game.topTimerText = Clock(*canvas, "TopTimer", kTopClock, 180);
    return canvas;
}

// The turn is relative to the parent, so a badge's mark and number turn with the badge and need no
// facing of their own.
Object* TableOverlay::Place(Object& parent, const std::string& name, Vec2 pos, Vec2 size, float facing) {
    Object* o = parent.CreateChild(name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    o->SetLocalRotation(facing);
    return o;
}

// The number is a child of the card, so a caller holding the label reaches the whole badge through
// its parent.
Label* TableOverlay::ScoreBadge(Object& canvas, int seat, Vec2 pos, float facing) {
    const SeatStyle& style = SeatStyle::Of(seat);
    Object* holder = Place(canvas, std::string(style.name) + "Score", pos, kBadgeSize, facing);
    auto* card = holder->AddComponent<Image>();
    card->color = kPlate;
    card->cornerRadius = 30;
    card->outlineWidth = 6;
    card->outlineColor = style.color;
    card->shadow = true;
    auto* mark = Place(*holder, "Mark", {-52, 0}, {70, 70})->AddComponent<Image>();
    mark->color = Color::Clear();
    mark->picture = Picture{SeatArt::Mark(seat, 0.42f, style.color, style.light)};
    auto* number = Place(*holder, "Text", {38, 0}, {120, kBadgeSize.y})->AddComponent<Label>();
    number->style.size = kNumberSize;
    return number;
}

Image* TableOverlay::Gauge(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, bool fromEnd) {
    auto* track = Place(parent, name, pos, size)->AddComponent<Image>();
    track->color = kTrack;
    track->cornerRadius = size.y / 2;
    track->outlineWidth = 3;
    track->outlineColor = kTrackEdge;
    // The fill is 8 smaller in each dimension, leaving a rim of 4 all round: a 250 by 30 track
    // holds a 242 by 22 bar, whose radius of 11 keeps its ends round.
    auto* bar = Place(track->object(), name + " fill", {}, size - Vec2{8, 8})->AddComponent<Image>();
    bar->color = fill;
    bar->cornerRadius = (size.y - 8) / 2;
    bar->fillMethod = Image::FillMethod::HORIZONTAL;
    bar->fillFromEnd = fromEnd;
    return bar;
}

Button* TableOverlay::SeatButton(Object& canvas, int seat, Vec2 pos, float facing) {
    return SeatButton(canvas, seat, pos, facing, kButtonSize);
}

Button* TableOverlay::SeatButton(Object& canvas, int seat, Vec2 pos, float facing, float size) {
    Object* o = Place(canvas, std::string(SeatStyle::Of(seat).name) + "Button", pos, {size, size}, facing);
    return MakeSeatButton(*o, seat, size);
}

// Dresses an element that already exists. `size` must match the element's side, because a radius
// of size / 2 is what turns the square into a circle.
Button* TableOverlay::MakeSeatButton(Object& element, int seat, float size) {
    const SeatStyle& style = SeatStyle::Of(seat);
    auto* face = element.AddComponent<Image>();
    face->color = style.color;
    face->cornerRadius = size / 2;
    face->outlineWidth = 7;
    face->outlineColor = style.dark;
    face->shadow = true;
    face->mark = seat;
    auto* button = element.AddComponent<Button>();
    button->SetSeat(seat);
    return button;
}

Object* TableOverlay::GoalBanner(Object& canvas, float length, float sideX) {
    Object* banner = Place(canvas, "GoalPanel", {}, {length, kBannerHeight});
    auto* text = Place(*banner, "Text", {}, {length, kBannerHeight})->AddComponent<Label>();
    text->text = "GOAL!";
    text->style.size = 84;
    text->style.color = Color::Hex(0xF2C94C);
    auto* goal = banner->AddComponent<GoalPanel>();
    goal->label = text;
    // Shown standing at the side's middle, it keeps a gap to the inner edge of the pause button.
    float pauseInside = Canvas::kReferenceResolution.x / 2 - PauseControlPanel::kEdgeGap - PauseControlPanel::kButtonSize;
    // The banner stands on end here, so half its height, 60, is what reaches sideways. Were the
    // pause button's inner edge at 800, the limit would be 800 - 10 - 60 = 730: a wanted 760 is
    // cut to 730, while 700 stays.
    goal->sideX = std::min(sideX, pauseInside - kBannerGap - kBannerHeight / 2);
    return banner;
}

// Unlike in the badge, plate and label share one object, so switching off the label's object hides
// the plate as well.
Label* TableOverlay::Clock(Object& canvas, const std::string& name, Vec2 pos, float facing) {
    Object* plate = Place(canvas, name, pos, kClockSize, facing);
    auto* card = plate->AddComponent<Image>();
    card->color = kPlate;
    card->cornerRadius = 28;
    card->outlineWidth = 4;
    card->outlineColor = Color::Hex(0x8AB8FF, 0.6f);
    auto* text = plate->AddComponent<Label>();
    text->style.size = kClockTextSize;
    return text;
}

TableOverlay::Guide TableOverlay::GuideCard(Object& canvas, const std::string& title,
                                             const std::vector<std::string>& lines) {
    Guide out;
    // Each line adds 70, the same as the row spacing below. Three lines give a height of 470 and a
    // top of 235: the title sits at 165, the lines at 75, 5 and -65, and the button at -165. The
    // last line and the button stay 100 apart however many lines there are.
    float height = 260 + 70 * float(lines.size());
    out.panel = Place(canvas, "GuidePanel", {0, 0}, {1000, height});
    auto* card = out.panel->AddComponent<Image>();
    card->color = kPlate;
    card->cornerRadius = 40;
    card->outlineWidth = 6;
    card->outlineColor = Color::Hex(0x8AB8FF, 0.8f);
    card->shadow = true;
    float top = height / 2;
    auto* heading = Place(*out.panel, "Title", {0, top - 70}, {900, 90})->AddComponent<Label>();
    heading->text = title;
    heading->style.size = 64;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* line = Place(*out.panel, "Line", {0, top - 160 - 70 * float(i)}, {920, 60})->AddComponent<Label>();
        line->text = lines[i];
        line->style.size = 40;
    }
    Object* close = Place(*out.panel, "CloseGuideButton", {0, -top + 70}, {300, 90});
    auto* plate = close->AddComponent<Image>();
    plate->color = Color::Hex(0x27AE60);
    plate->cornerRadius = 30;
    auto* caption = close->AddComponent<Label>();
    caption->text = "Play!";
    caption->style.size = 48;
    out.closeButton = close->AddComponent<Button>();
    // The card starts inactive, so it stays unseen until it is switched on.
    out.panel->SetActive(false);
    return out;
}

}  // namespace cp
