#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// The spawn areas of an arena: a marker and a radius around it.
class Map : public Component {
public:
    struct SprawnPoint {
        Handle<Object> point;
        float radius = 0;
    };

    std::vector<SprawnPoint> pickupItemSprawnPoints;

    const std::vector<SprawnPoint>& GetSprawnPoints() const { return pickupItemSprawnPoints; }
};

}  // namespace cp
