/*
 * Keeps each pad in one place, a seat or the waiting queue. Connect queues a pad only when no seat
 * is free, and Disconnect hands a freed seat to the front of the queue, so nobody waits beside an
 * empty seat.
 */
#include "platform/input/GamepadSeats.h"

#include <algorithm>

namespace cp {

int GamepadSeats::Connect(int pad) {
    // Connecting a known pad again changes nothing: it returns its seat, or -1 if it is waiting.
    if (Connected(pad)) return SeatOf(pad);
    for (int s = 0; s < kSeatCount; ++s)
        if (!seats_[s]) {
            seats_[s] = pad;
            return s;
        }
    waiting_.push_back(pad);
    return -1;
}

std::optional<int> GamepadSeats::Disconnect(int pad) {
    std::erase(waiting_, pad);
    int seat = SeatOf(pad);
    if (seat < 0) return std::nullopt;
    seats_[seat].reset();
    if (waiting_.empty()) return std::nullopt;
    // With pads 1 to 4 seated in order and 5 and 6 waiting, removing pad 2 gives seat 1 to pad 5.
    int next = waiting_.front();
    waiting_.erase(waiting_.begin());
    seats_[seat] = next;
    return next;
}

int GamepadSeats::SeatOf(int pad) const {
    for (int s = 0; s < kSeatCount; ++s)
        if (seats_[s] == pad) return s;
    return -1;
}

bool GamepadSeats::Connected(int pad) const {
    return SeatOf(pad) >= 0 || std::find(waiting_.begin(), waiting_.end(), pad) != waiting_.end();
}

std::vector<int> GamepadSeats::Pads() const {
    std::vector<int> out;
    for (const auto& pad : seats_)
        if (pad) out.push_back(*pad);
    out.insert(out.end(), waiting_.begin(), waiting_.end());
    return out;
}

}  // namespace cp
