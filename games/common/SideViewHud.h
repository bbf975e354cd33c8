#pragma once
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace cp {

class Button;
class FightRoundMaster;
class HealthUI;
class Image;
class Joystick;
class Label;
class Object;
class PartyGameMaster;

// The overlay of the side-view games with floor and ceiling seats. Each seat
// owns a corner of the screen: floor seats along the bottom edge, ceiling
// seats along the top, turned to face their players. Its control sits in the
// corner beside the arena's wall, its score and gauges in a strip under (or
// over) its floor.
class SideViewHud {
public:
    // Which corner a seat owns, as the screen shows it.
    struct Corner {
        bool top = false;
        bool screenLeft = true;
    };
    struct SeatParts {
        Object* root = nullptr;  // the seat's frame: upright for its player
        Label* scoreText = nullptr;
        HealthUI* healthUI = nullptr;
        float mirror = 1;  // +1 for a corner on its player's left
    };

    static constexpr float kButtonSize = 130;

    static Object* BuildCanvas(Object& gameRoot, PartyGameMaster& game);
    // The seat's frame with its score and health bar.
    static SeatParts BuildSeat(Object& canvas, int seat, Corner corner);
    // A round button in the seat's corner, with a caption towards the arena when given.
    static Button* BuildButton(const SeatParts& parts, int seat, const std::string& caption);
    // A stick in the seat's corner.
    static Joystick* BuildStick(const SeatParts& parts, int seat);
    // An element of the seat's strip at `pos` of the seat's frame, as seen by a seat on the left.
    static Object* Place(const SeatParts& seat, const std::string& name, Vec2 pos, Vec2 size);
    // Both copies of the clock, wired into the game.
    static void BuildClocks(Object& canvas, PartyGameMaster& game);
    // A fighting game's seat: its control, score and health bar wired in.
    static void WireFighterSeat(FightRoundMaster& game, int seat, Object& control, const SeatParts& parts);
    // The how-to-play card, wired into the game.
    static void BuildGuide(Object& canvas, PartyGameMaster& game, const std::string& title,
                           const std::vector<std::string>& lines);
};

}  // namespace cp
