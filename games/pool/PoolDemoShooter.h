#pragma once
#include "games/pool/PoolGameMaster.h"
#include "games/scenekit/OwnSceneDemo.h"
#include "platform/input/PrimaryPointer.h"

namespace cp {

// Plays pool for both players in the demo, through the same pointer a
// person uses: it picks one of the player's own balls at random (the black
// once they are all down) and the pocket it lines up with best, presses on
// the white ball, pulls back away from that line by a random strength and
// lets go.
class PoolDemoShooter : public OwnSceneDemo {
public:
    Handle<PoolGameMaster> game;
    float thinkMin = 0.4f, thinkMax = 1.0f;
    float pullMin = 1.2f, pullMax = 4.2f;
    float aimError = 2.5f;  // degrees either way

    const PrimaryPointer& Pointer() const { return pointer_; }

protected:
    OwnSceneMaster* Game() const override { return game.Get(); }
    Handle<Button> PlayButton() override;
    void Drive() override;

private:
    enum class Step { WAIT, PRESS, HOLD, PULL, AIMED, RELEASE };

    void Bind(WhtieBallController& white);
    bool ReadyToShoot(const WhtieBallController& white) const;
    // The direction the white ball should go.
    Vec2 PlanShot(const WhtieBallController& white);
    void Next(Step step, float seconds);

    PrimaryPointer pointer_;
    Handle<WhtieBallController> bound_;
    Step step_ = Step::WAIT;
    float left_ = 0, stepLength_ = 0;
    Vec2 pressAt_, pullTo_;
};

}  // namespace cp
