#pragma once
#include <array>
#include <cstdint>

namespace cp {

// One ready-made fleet layout: for ship i of a map, the cell its pivot sits
// on and its turn in degrees.
struct MapShipData {
    struct ShipData {
        int32_t X = 0, Y = 0, rotation = 0;
    };
    static constexpr size_t kShips = 5;

    std::array<ShipData, kShips> shipDatas{};
};

}  // namespace cp
