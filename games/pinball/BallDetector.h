#pragma once
#include "games/pinball/PinBallGameMaster.h"
#include "platform/core/Component.h"

namespace cp {

// An area in front of a flipper that a bot watches: the ball coming into it
// starts the bot's flip. Switched on only where a bot works the flipper.
class BallDetector : public Component {
public:
    PinBallGameMaster::BALL_DETECTOR ballDetector = PinBallGameMaster::BALL_DETECTOR::TOP_LEFT;

    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace cp
