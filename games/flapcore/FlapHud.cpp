/*
 * Builds a button and a score badge for each seat and connects them to the game. One set of
 * offsets for the lower left corner serves all the seats: x is mirrored by the seat's side, and
 * the whole frame is turned half round for the top seats.
 */
#include "games/flapcore/FlapHud.h"

#include <string>

#include "games/common/PartyGameMaster.h"
#include "games/common/TableOverlay.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"

namespace cp {

namespace {

constexpr Vec2 kButtonAt{-830, -410};
constexpr float kButtonSize = 180;
constexpr Vec2 kScoreAt{-615, -462};

// The seat's own left or right corner, as it sees the screen.
bool AtOwnLeft(PLAYER p) { return p == PLAYER::BLUE || p == PLAYER::RED; }

}  // namespace

FlapHud::SeatParts FlapHud::BuildSeat(Object& canvas, PLAYER p) {
    int seat = int(p);
    const SeatStyle& style = SeatStyle::Of(seat);
    // GREEN gets -1, so its button sits at {830, -410}. RED keeps {-830, -410} inside its frame,
    // which the half turn brings to the screen's upper right.
    float side = AtOwnLeft(p) ? 1.0f : -1.0f;
    Object* frame = TableOverlay::Place(canvas, std::string(style.name) + " seat", {}, {1920, 1080}, OnTop(p) ? 180 : 0);

    SeatParts parts;
    Object* button = TableOverlay::Place(*frame, std::string(style.name) + " button",
                                         {kButtonAt.x * side, kButtonAt.y}, {kButtonSize, kButtonSize});
    auto* face = button->AddComponent<Image>();
    face->color = style.color;
    // Half of the button's size makes the square a circle.
    face->cornerRadius = kButtonSize / 2;
    face->outlineWidth = 8;
    face->outlineColor = style.dark;
    face->shadow = true;
    face->mark = seat;
    parts.button = button->AddComponent<Button>();
    parts.button->SetSeat(seat);

    parts.scoreText = TableOverlay::ScoreBadge(*frame, seat, {kScoreAt.x * side, kScoreAt.y}, 0);
    return parts;
}

std::array<Button*, 4> FlapHud::Wire(PartyGameMaster& game, Object& canvas) {
    std::array<Button*, 4> buttons{};
    for (PLAYER p : kAllPlayers) {
        SeatParts parts = BuildSeat(canvas, p);
        // Both arrays are indexed by the PLAYER value, so a button's place in the result matches
        // its entry in game.seats.
        buttons[size_t(p)] = parts.button;
        game.seats[size_t(p)].control = &parts.button->object();
        game.seats[size_t(p)].scoreText = parts.scoreText;
    }
    return buttons;
}

}  // namespace cp
