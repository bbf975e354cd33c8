#pragma once
#include "platform/core/Component.h"

namespace cp {

// A loose box of the arena: it falls to the floor or, as often, up to the ceiling.
class BoxFunGun : public Component {
public:
    void Awake() override;
};

}  // namespace cp
