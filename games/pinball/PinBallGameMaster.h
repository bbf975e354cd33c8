#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/ballcore/PairGameMaster.h"
#include "games/common/PartyGame.h"
#include "platform/base/Event.h"
#include "platform/core/Template.h"

namespace cp {

class BallDetector;
class Button;
class Flipper;

// A two-ended pinball table for two pairs. Each half pulls its ball towards
// its own end, where two flippers guard a goal: BLUE and YELLOW hold the right
// end and score in the left goal, RED and GREEN the reverse. Each seat's button
// flips on its press and drops on its release; a seat whose partner is away
// works both flippers of its end. A goal is a point for both seats of the
// pair. Two more bumpers come in after the first goal of the second half.
class PinBallGameMaster : public PartyGame<PinBallGameMaster, PairGameMaster> {
public:
    enum class BALL_DETECTOR : int32_t { TOP_LEFT = 0, BOTTOM_LEFT = 1, TOP_RIGHT = 2, BOTTOM_RIGHT = 3 };

    static constexpr Vec2 kSideways{-9.81f, 0};
    static constexpr float kServeAfterGoal = 1;
    static constexpr float kBotHold = 0.5f;  // a bot lets go this long after it flips
    static constexpr float kBumpersIn = 0.3f;
    static constexpr float kGoalEffectLife = 1;

    std::array<Handle<Object>, 2> bouncies;  // the two extra bumpers
    bool isShownBouncies = false;
    Handle<Object> sprawnPoint;  // the serve marker
    std::array<Handle<Flipper>, 4> flippers;  // by Flipper::TYPE
    Template ballTemplate;
    Handle<Object> currentBall;
    Template goalEffect;  // may be empty; it goes by itself after kGoalEffectLife
    std::array<Handle<BallDetector>, 4> ballDetectors;  // by BALL_DETECTOR

    // The "flip" and "release" signals of each colour, by PLAYER; each flipper hears its own colour's.
    std::array<Event<>, 4> onMouseDown, onMouseUp;

    // The colours whose flippers `seat` works: its own, and its partner's while the partner is away.
    std::vector<PLAYER> WorkedBy(PLAYER seat) const;
    // The seat whose colour drives the flipper of that detector.
    static PLAYER ColourOf(BALL_DETECTOR detector);
    // How long a bot of that level waits, at most and at least, before it flips.
    struct Delay {
        float min, max;
    };
    static Delay FlipDelay(DIFFICULTY_LEVEL level);

    void CreateBall();
    // Called by the ball that went into `goal` ("GoalLeft" or "GoalRight").
    void BallInGoal(Object& ball, const std::string& goal);
    // Called by a ball that left the table: it goes, and another is served at once.
    void BallLost(Object& ball);
    // The BLUE pair scores in the left goal, the RED pair in the right.
    void IncreaseScore(TEAM team);
    void ShowBouncies();
    void HideBouncies();
    void HandleBallTriggerAI(BALL_DETECTOR detector);
    void AiFlipControl(BALL_DETECTOR detector);

    Flipper* FlipperOf(PLAYER colour) const;
    Button* ButtonOf(PLAYER seat) const;
    BallDetector* DetectorOf(PLAYER colour) const;

protected:
    void HideField() override;
    void SetUpGame() override;
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override;

private:
    void Press(PLAYER seat);
    void Release(PLAYER seat);
    void CreateGoalVfx(Vec2 at);
    void PopServeMarker();
};

}  // namespace cp
