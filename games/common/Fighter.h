#pragma once
#include "match/GameMaster.h"
#include "platform/core/Component.h"

namespace cp {

// A seat's fighter in the games where a kill scores and the fallen seat comes
// back: what the round needs of it, whatever the game makes it of.
class Fighter : public Component {
public:
    using TEAM = GameMaster::TEAM;

    PLAYER player = PLAYER::BLUE;
    TEAM team = TEAM::BLUE;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    PLAYER GetPlayer() const { return player; }
    TEAM GetTeam() const { return team; }
};

}  // namespace cp
