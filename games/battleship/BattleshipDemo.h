#pragma once
#include "games/battleship/BattleshipGameMaster.h"
#include "games/scenekit/OwnSceneDemo.h"

namespace cp {

// The computer plays both sides of a sea battle for the demo: it picks one
// or two players at random, shuffles each fleet it places a few times with
// the auto-place button and fires the computer's shots for every side a
// person would play.
class BattleshipDemo : public OwnSceneDemo {
public:
    Handle<BattleshipGameMaster> game;

    void Start() override;

protected:
    OwnSceneMaster* Game() const override { return game.Get(); }
    Handle<Button> PlayButton() override;
    void Drive() override;

private:
    void Place(const Handle<Button>& shuffle, const Handle<Button>& finish);
    void Fire(BattleshipGameMaster& g);

    bool twoPlayers_ = false;
    int shufflesLeft_ = -1;
    float wait_ = 0;
    RoutineId shot_ = 0;
};

}  // namespace cp
