#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace cp {

// Plate on a body part: every hit on the part loses this much.
class Armor : public Component {
public:
    int32_t armorAmount = 0;
};

}  // namespace cp
