/*
 * Passes the entry of an object named "Ball" to the game master, tagged with its corner.
 */
#include "games/pinball/BallDetector.h"

#include "platform/core/Object.h"

namespace cp {

void BallDetector::OnTriggerEnter(const Contact& contact) {
    if (contact.other->name != "Ball") return;
    if (PinBallGameMaster* game = PinBallGameMaster::Instance) game->HandleBallTriggerAI(ballDetector);
}

}  // namespace cp
