#pragma once
#include "games/minitank/MiniTankGame.h"
#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

// A pickup lying in the arena, pulsing until a playing tank drives over it.
class PickupItem : public Component {
public:
    // Pickups sit on a layer of their own, so the bots' rays can tell them apart.
    static constexpr int kLayer = 9;

    MiniTankGame::PickupItemType item = MiniTankGame::PickupItemType::SCALE_DOWN;
    TweenHandle s;

    void Awake() override { object().layer = kLayer; }
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace cp
