#pragma once
#include <vector>

#include "games/battleship/MapShipData.h"
#include "platform/core/Component.h"

namespace cp {

// A map's ready-made fleet layouts, each a valid one.
class AutoPlacementHolder : public Component {
public:
    std::vector<MapShipData> mapShipDatas;
};

}  // namespace cp
