#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// A seat's shells: one icon per loaded shell.
class MTankBulletUI : public Component {
public:
    std::array<Handle<Object>, 5> bullets;

    void UpdateBulletUI(int totalLoadedBullet);
};

}  // namespace cp
