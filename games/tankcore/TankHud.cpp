/*
 * Builds the tank games' overlay and hands its controls to the TankArenaMaster. Positions are
 * written once, for seat 0 in the bottom left corner, and the other corners follow from a mirrored
 * x and a half turn of the seat's frame. WireSeat and BuildClocksAndMapChoice build the elements
 * and store them in the game. The map buttons must be stored before the game's SubcribeUiEvent
 * runs, since it skips empty handles.
 */
#include "games/tankcore/TankHud.h"

#include "games/common/TableOverlay.h"
#include "games/tankcore/TankArenaMaster.h"

#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/Panel.h"
#include "platform/overlay/RectTransform.h"
#include "platform/base/SeatStyle.h"

namespace cp {

namespace {

const Color kCard = Color::Hex(0x1E2240, 0.88f);
// In a 1920 by 1080 frame centred on zero, a 170 wide button here spans x from -930 to -760 and
// ends 30 units from both the left and the bottom edge.
constexpr Vec2 kButtonAt{-845, -425};
constexpr float kButtonSize = 170;
// The 150 wide score card spans x from -743 to -593, which leaves 17 units to the button and 18 to
// kStripX.
constexpr Vec2 kScoreAt{-668, -476};

bool OnTop(int seat) { return seat == 1 || seat == 3; }
// Works together with the half turn for seats 1 and 3. The button's (-845, -425) becomes (845,
// 425) for seat 1 by the turn alone, (845, -425) for seat 2 by the mirror alone, and (-845, 425)
// for seat 3 by both.
float Mirror(int seat) { return seat == 0 || seat == 1 ? 1.0f : -1.0f; }

}  // namespace

Object* TankHud::Element(Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object* o = parent.CreateChild(name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return o;
}

Canvas* TankHud::BuildCanvas(Object& gameRoot) { return gameRoot.CreateChild("Canvas")->AddComponent<Canvas>(); }

// Only the position is mirrored, not the element itself, so text and marks stay readable in the
// seat's frame.
Object* TankHud::Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size) {
    return Element(*seat.root, name, {pos.x * seat.mirror, pos.y}, size);
}

TankHud::SeatParts TankHud::BuildSeat(Object& canvas, int seat) {
    const SeatStyle& style = SeatStyle::Of(seat);
    SeatParts parts;
    parts.mirror = Mirror(seat);
    // The frame covers the whole canvas and sits at its centre, so turning it by 180 degrees
    // carries its contents to the opposite corner as well as turning them.
    parts.root = Element(canvas, std::string(style.name) + " seat", {}, {1920, 1080});
    parts.root->SetLocalRotation(OnTop(seat) ? 180 : 0);

    Object* button = Place(parts, std::string(style.name) + " fire button", kButtonAt, {kButtonSize, kButtonSize});
    parts.fireButton = TableOverlay::MakeSeatButton(*button, seat, kButtonSize);

    Object* holder = Place(parts, std::string(style.name) + " score", kScoreAt, {150, 96});
    auto* card = holder->AddComponent<Image>();
    card->color = kCard;
    card->cornerRadius = 26;
    card->outlineWidth = 5;
    card->outlineColor = style.color;
    auto* mark = Element(*holder, "Mark", {-42, 0}, {46, 46})->AddComponent<Image>();
    mark->color = style.color;
    // Half of the 46 unit side, which rounds the square into a full disc.
    mark->cornerRadius = 23;
    mark->mark = seat;
    parts.scoreText = Element(*holder, "Score", {26, 2}, {90, 90})->AddComponent<Label>();
    parts.scoreText->text = std::to_string(0);
    parts.scoreText->style.size = 64;
    return parts;
}

Image* TankHud::BuildBar(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size, Color fill) {
    // A mirrored seat has its button on the other side, so the last argument flips the gauge to
    // keep it filling from the button.
    return TableOverlay::Gauge(*seat.root, name, {pos.x * seat.mirror, pos.y}, size, fill, seat.mirror < 0);
}

Label* TankHud::BuildClock(Object& canvas, bool top) {
    // With a height of 92, a clock at 482 reaches 528, just inside the canvas edge at 540.
    Object* o = Element(canvas, top ? "Top clock" : "Bottom clock", {0, top ? 482.0f : -482.0f}, {150, 92});
    o->SetLocalRotation(top ? 180 : 0);
    auto* card = o->AddComponent<Image>();
    card->color = kCard;
    card->cornerRadius = 26;
    card->outlineWidth = 5;
    card->outlineColor = Color::Hex(0x8AB8FF);
    auto* label = o->AddComponent<Label>();
    label->text = std::to_string(60);
    label->style.size = 64;
    return label;
}

TankHud::MapSelection TankHud::BuildMapSelection(Object& canvas, const std::array<Picture, 4>& thumbnails) {
    MapSelection out;
    out.panel = Element(canvas, "Map selection", {0, -10}, {1000, 640});
    out.panel->AddComponent<Panel>();
    auto* title = Element(*out.panel, "Title", {0, 250}, {900, 110})->AddComponent<Label>();
    title->text = "Choose an arena";
    title->style.size = 72;
    // Row by row from the top left. The position in this list is also the thumbnail's index and
    // the index the click handler receives, so the three orders must stay the same. Cells of 430
    // by 225 leave gaps of 40 across and 20 down.
    const Vec2 cells[] = {{-235, 70}, {235, 70}, {-235, -175}, {235, -175}};
    for (size_t i = 0; i < 4; ++i) {
        Object* b = Element(*out.panel, "Map " + std::to_string(i + 1), cells[i], {430, 225});
        auto* face = b->AddComponent<Image>();
        face->color = Color::Hex(0x1E2240);
        face->cornerRadius = 28;
        face->outlineWidth = 6;
        face->outlineColor = Color::Hex(0x4A5490);
        face->shadow = true;
        face->picture = thumbnails[i];
        auto* number = Element(*b, "Number", {-180, 78}, {56, 56})->AddComponent<Label>();
        number->text = std::to_string(i + 1);
        number->style.size = 48;
        out.buttons[i] = b->AddComponent<Button>();
    }
    Object* back = Element(*out.panel, "Back", {-400, 250}, {170, 84});
    auto* backFace = back->AddComponent<Image>();
    backFace->color = Color::Hex(0x4A5490);
    backFace->cornerRadius = 24;
    backFace->shadow = true;
    auto* backText = Element(*back, "Label", {0, 0}, {170, 84})->AddComponent<Label>();
    backText->text = "Back";
    backText->style.size = 40;
    out.back = back->AddComponent<Button>();
    return out;
}

TankHud::SeatParts TankHud::WireSeat(TankArenaMaster& game, Object& root, Object& canvas, int seat, Template tank) {
    SeatParts parts = BuildSeat(canvas, seat);
    TankArenaMaster::SeatWiring& wiring = game.tankSeats[size_t(seat)];
    wiring.playerPrefab = std::move(tank);
    Object* point = root.CreateChild(std::string(SeatStyle::Of(seat).name) + " Point");
    // StartPoint is in world units but is set as a local position, so the two agree only while
    // root sits unturned and unscaled at the origin. SpawnTank later reads the world position of
    // this object.
    point->SetLocalPosition(StartPoint(seat));
    wiring.playerPoint = point;
    wiring.fireButton = parts.fireButton;
    game.seats[size_t(seat)].control = &parts.fireButton->object();
    game.seats[size_t(seat)].scoreText = parts.scoreText;
    return parts;
}

Vec2 TankHud::StartPoint(int seat) {
    // Indexed by seat, with signs that match the corner of the seat's controls: seat 1 is at the
    // top right in both. An invalid seat falls back to the first point.
    const Vec2 points[] = {{-6.8f, -2.4f}, {6.8f, 2.4f}, {6.8f, -2.4f}, {-6.8f, 2.4f}};
    return points[SeatStyle::Valid(seat) ? seat : 0];
}

void TankHud::BuildClocksAndMapChoice(TankArenaMaster& game, Object& canvas, const std::array<Picture, 4>& thumbnails) {
    game.bottomTimerText = BuildClock(canvas, false);
    game.topTimerText = BuildClock(canvas, true);
    MapSelection selection = BuildMapSelection(canvas, thumbnails);
    game.mapSelectionPanelTrans = selection.panel;
    for (size_t i = 0; i < 4; ++i) game.mapButtons[i] = selection.buttons[i];
    game.mapBackButton = selection.back;
}

}  // namespace cp
