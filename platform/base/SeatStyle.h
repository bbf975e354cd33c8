#pragma once
#include <array>

#include "platform/base/Color.h"

namespace cp {

// Seats as the engine knows them: 0 BLUE, 1 RED, 2 YELLOW, 3 GREEN (the order of the game's PLAYER values).
constexpr int kSeatCount = 4;

// How a seat is shown: its colours and a mark of its own, so nothing rests on colour alone.
struct SeatStyle {
    enum class Mark { CIRCLE, TRIANGLE, SQUARE, DIAMOND };

    const char* name;
    Color color, light, dark;
    Mark mark;

    static const SeatStyle& Of(int seat) {
        static const std::array<SeatStyle, kSeatCount> table = {{
            {"BLUE", Color::Hex(0x2F80ED), Color::Hex(0x8AB8FF), Color::Hex(0x1B4F9C), Mark::CIRCLE},
            {"RED", Color::Hex(0xEB5757), Color::Hex(0xFF9C9C), Color::Hex(0x9E2B2B), Mark::TRIANGLE},
            {"YELLOW", Color::Hex(0xF2C94C), Color::Hex(0xFFE69A), Color::Hex(0xA8841C), Mark::SQUARE},
            {"GREEN", Color::Hex(0x27AE60), Color::Hex(0x7EE0A4), Color::Hex(0x15703B), Mark::DIAMOND},
        }};
        return table[seat >= 0 && seat < kSeatCount ? seat : 0];
    }
    static bool Valid(int seat) { return seat >= 0 && seat < kSeatCount; }
};

}  // namespace cp
