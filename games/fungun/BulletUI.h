#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// A gunman's magazine on its seat's strip: one icon per loaded round.
class BulletUI : public Component {
public:
    std::array<Handle<Object>, 5> bullets;

    void UpdateBulletUI(int totalLoaded);
};

}  // namespace cp
