#pragma once
#include <array>
#include <string_view>

#include "platform/base/SeatStyle.h"

namespace cp {

// The keys of one seat, by the names input events give them: a button key
// and four direction keys. Table() is the one place they are written down,
// so a help screen can show them.
struct SeatKeys {
    std::string_view button, up, left, down, right;

    static const std::array<SeatKeys, kSeatCount>& Table() {
        static constexpr std::array<SeatKeys, kSeatCount> table = {{
            {"Left Shift", "W", "A", "S", "D"},       // BLUE
            {"Right Shift", "Up", "Left", "Down", "Right"},  // RED
            {"B", "T", "F", "G", "H"},                // YELLOW
            {"P", "I", "J", "K", "L"},                // GREEN
        }};
        return table;
    }
};

}  // namespace cp
