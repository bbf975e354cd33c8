#pragma once
#include "match/GameMaster.h"
#include "match/Player.h"
#include "platform/base/Handle.h"

namespace cp {

class OneButtonTank;

// Who fired a projectile. The seat and team are copied at launch because the
// shooter's object is destroyed a few seconds after it dies, and a kill by a
// shell still in flight must score for that seat.
struct TankShooter {
    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<OneButtonTank> tank;
};

}  // namespace cp
