#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/base/SeatStyle.h"

namespace cp {

// Which seat each connected gamepad plays: a new pad takes the lowest free
// seat; with all four taken it waits and takes the first seat freed by a
// pad's removal.
class GamepadSeats {
public:
    // The seat it got, or -1 while it waits.
    int Connect(int pad);
    // The pad that moved into the freed seat, if one was waiting.
    std::optional<int> Disconnect(int pad);
    int SeatOf(int pad) const;
    std::optional<int> PadAt(int seat) const { return SeatStyle::Valid(seat) ? seats_[seat] : std::nullopt; }
    bool Connected(int pad) const;
    // Every connected pad, seated or waiting.
    std::vector<int> Pads() const;

private:
    std::array<std::optional<int>, kSeatCount> seats_;
    std::vector<int> waiting_;
};

}  // namespace cp
