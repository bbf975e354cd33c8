#pragma once
#include <array>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/SeatStyle.h"
#include "platform/core/EngineSystem.h"
#include "platform/overlay/Control.h"

namespace cp {

// Which control each seat's keys and pad drive: the seat's button and its
// stick (a joystick or a touch pad). Controls register while switched on;
// when two claim the same place, the one switched on last has it. One per
// engine: the input router reads it.
class SeatControls final : public EngineSystem {
public:
    void Add(Control* control);
    void Remove(Control* control);
    Control* Of(int seat, Control::SeatRole role) const;
    // Whether any seat has a control to drive (a game is up), or none does (the menus).
    bool Any() const;

private:
    // The list of that seat and role (const or not, as `self` is); none for no seat.
    template <class Self>
    static auto* ListFor(Self& self, int seat, Control::SeatRole role) {
        if (!SeatStyle::Valid(seat) || role == Control::SeatRole::NONE) return decltype(&self.buttons_[0])(nullptr);
        return role == Control::SeatRole::BUTTON ? &self.buttons_[seat] : &self.sticks_[seat];
    }

    std::array<std::vector<Handle<Control>>, kSeatCount> buttons_, sticks_;
};

}  // namespace cp
