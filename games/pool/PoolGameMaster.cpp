/*
 * Runs a round of pool from rack to result. PrepareRound resets the scores and lays out the balls,
 * and StartRound lets Update begin polling for a still table. During a shot the ball events just
 * score and set flags; ChangeTurnProcess reads those flags once the balls have stopped, then ends
 * the round or opens the next shot. isChangeTurnChecked links the two halves: a shot clears it and
 * the judging sets it, so one shot is judged once.
 */
#include "games/pool/PoolGameMaster.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "services/Countdown_v2.h"
#include "services/DelayExecuter.h"

namespace cp {

namespace {
constexpr float kTurnGrow = 0.3f, kTurnStay = 2, kTurnShrink = 0.2f;
constexpr float kPulsePeak = 1.2f, kPulseTime = 0.2f, kPulseRest = 0.5f;
}  // namespace

void PoolGameMaster::SubcribeUiEvent() {
    OwnSceneMaster::SubcribeUiEvent();
    Wire(play2PButton, [this] { PlayGame(); });
}

// ---------------------------------------------------------------- flow

void PoolGameMaster::PlayGame() {
    // Whatever the last game still had coming (its end panel) is not for this one.
    StopPendingSteps();
    HideAllPanels();
    // The table is laid before the countdown, but gameState stays PREPARE, so Update judges
    // nothing until StartRound.
    PrepareRound();
    if (Countdown_v2* countdown = Countdown_v2::Instance)
        countdown->StartCountdown(*this, [this] { StartRound(); });
    else
        StartRound();
}

void PoolGameMaster::ReplayGame() {
    // Back to normal speed first, whatever time scale the last game left behind.
    scene().clock().timeScale = 1;
    PlayGame();
}

void PoolGameMaster::ClearShotFlags() {
    isInvalidStartShoot = isFirstContactChecked = isAGoodFinishedShoot = isWhiteBallDropped = isBackBallDropped = false;
}

void PoolGameMaster::PrepareRound() {
    gameState = GameState::PREPARE;
    ClearShotFlags();
    // Left open so that the first still check after the start runs ChangeTurnProcess, which
    // enables the first shot.
    isChangeTurnChecked = false;
    playerScoreList[PLAYER::BLUE] = 0;
    playerScoreList[PLAYER::RED] = 0;
    UpdateScoreUI();
    blueTotalShoot = redTotalShoot = 0;
    // The colour drawn here is not the one that breaks. The first judging finds no good shot and
    // passes the turn on, so drawing RED lets BLUE shoot first.
    currentTurn = engine().random().Chance(0.5f) ? Turn::RED : Turn::BLUE;
    // Has to come before DestroyBalls, because the camera size is read from the white ball that is
    // about to go. In the very first round there is none, and the size stays as it is.
    ResetCamera();
    DestroyBalls();
    CreateBalls();
}

void PoolGameMaster::StartRound() {
    audio().PlayMusic("music", 0.4f);
    gameState = GameState::PLAYING;
    // Puts the first still check one full timeCheckMovement after the start.
    timer = 0;
    audio().PlaySound("whistle");
    Show(pauseControlPanelTrans, true);
    Show(playingPanelTrans, true);
    for (Object* label : {blueYourTurnTrans.Get(), redYourTurnTrans.Get()})
        if (label) {
            // A label may still be animating from the last game. Its tween is stopped before the
            // scale goes to zero, or it would overwrite it.
            scene().tweens().KillAll(label);
            label->SetLocalScale(0.0f);
        }
}

void PoolGameMaster::PauseGame() {
    if (WhtieBallController* white = whiteBallController.Get()) white->CancelAim();
    OwnSceneMaster::PauseGame();
}

void PoolGameMaster::CancelRound() {
    StopPendingSteps();
    scene().clock().timeScale = 1;
    gameState = GameState::END_ROUND;
    HideAllPanels();
    // As in PrepareRound, the camera is reset while the white ball still exists.
    ResetCamera();
    DestroyBalls();
}

void PoolGameMaster::ResetCamera() {
    Camera* cam = scene().MainCamera();
    if (!cam) return;
    // A size tween left running on the camera would undo the value set below.
    scene().tweens().KillAll(&cam->object());
    if (WhtieBallController* white = whiteBallController.Get())
        cam->orthographicSize = white->minOrthoSzie;
}

void PoolGameMaster::EndRound() {
    gameState = GameState::END_ROUND;
    scene().clock().timeScale = 1;
    HideAllPanels();
    // With state at STOP, balls still rolling can no longer drop, score or make contact sounds
    // after the result.
    for (auto& ball : poolBalls)
        if (PoolBall* b = ball.Get()) b->state = PoolBall::PlayState::STOP;
    if (WhtieBallController* white = whiteBallController.Get()) white->DeactiveShootFuntion();
    Show(pauseControlPanelTrans, false);
    CloseGame();
    audio().PlaySound("yeah_clapping");
}

// ---------------------------------------------------------------- the table

void PoolGameMaster::DestroyBalls() {
    for (Object* o : {targetBalls.Get(), whiteBall.Get()})
        if (o) o->Destroy();
    // Emptied handles make later lookups return null, which the other methods test for, until
    // CreateBalls fills them again.
    targetBalls.Reset();
    whiteBall.Reset();
    whiteBallController.Reset();
    poolBalls.clear();
}

void PoolGameMaster::CreateBalls() {
    Object* left = ballStartPoint_LEFT.Get();
    Object* right = ballStartPoint_RIGHT.Get();
    // The two start points swap with the drawn colour: RED racks on the left with the white ball
    // on the right, BLUE the reverse. The rack is turned by 180 degrees to match.
    Vec2 rackAt = currentTurn == Turn::RED ? (left ? left->Position() : Vec2{}) : (right ? right->Position() : Vec2{});
    Vec2 whiteAt = currentTurn == Turn::RED ? (right ? right->Position() : Vec2{}) : (left ? left->Position() : Vec2{});
    Object* parent = object().Parent();
    Object* rack = scene().Instantiate(targetBallsPrefabTrans, parent, rackAt, currentTurn == Turn::RED ? 0.0f : 180.0f);
    rack->name = "Target Balls";
    Object* white = scene().Instantiate(whiteBallsPrefabTrans, parent, whiteAt);
    // HandleBallRoledInHoleEvent recognises the white ball by this exact name, so the two strings
    // must change together.
    white->name = "White Ball";
    targetBalls = rack;
    whiteBall = white;
    poolBalls.clear();
    // The white ball joins poolBalls too, so the still check, the forced rest and the end of the
    // round cover it as well.
    for (Object* o : {rack, white})
        for (PoolBall* ball : o->GetComponentsInChildren<PoolBall>(true)) poolBalls.push_back(ball);
    // A random turn keeps the marks on the balls from lining up.
    for (auto& ball : poolBalls)
        ball->object().SetLocalRotation(float(engine().random().Range(0, 360)));
    // Runs once for each new set of balls, so no ball gets its listeners twice.
    RouteBallEvents();
}

void PoolGameMaster::RouteBallEvents() {
    for (auto& ball : poolBalls) {
        ball->audioManager = &audio();
        ball->OnBallRoledInHole.Add(*this, [this](const std::string& name) { HandleBallRoledInHoleEvent(name); });
    }
    WhtieBallController* white = whiteBall ? whiteBall->GetComponent<WhtieBallController>() : nullptr;
    whiteBallController = white;
    if (!white) return;
    white->gameMaster = this;
    white->OnContactOtherBall.Add(*this, [this](const std::string& name) { HandleWhiteBallContactOtherBallEvent(name); });
    white->OnShootWhiteBall.Add(*this, [this] { HandleShootWhiteBallEvent(); });
}

// Balls that are gone are skipped, and an empty list counts as stopped.
bool PoolGameMaster::IsAllBallStopped() const {
    for (const auto& ball : poolBalls)
        if (PoolBall* b = ball.Get(); b && !b->IsStopped()) return false;
    return true;
}

void PoolGameMaster::Update() {
    OwnSceneMaster::Update();
    if (gameState != GameState::PLAYING) return;
    timer += time().deltaTime;
    // Stillness is polled, by default five times a second, instead of on each frame.
    if (timer < timeCheckMovement) return;
    timer = 0;
    isAllBallStopped = IsAllBallStopped();
    if (isAllBallStopped) ChangeTurnProcess();
}

// ---------------------------------------------------------------- the rules

void PoolGameMaster::ChangeTurnProcess() {
    // While the table waits for a shot the polls keep finding it still; without this the turn
    // would pass on again at each one.
    if (isChangeTurnChecked) return;
    isChangeTurnChecked = true;
    BringBallsToRest();
    PLAYER onTurn = PlayerOf(currentTurn), other = PlayerOf(Other(currentTurn));
    // The black ends the round before fouls or turns are looked at. A legal black has already
    // raised the shooter to maxScore in the drop handler; with any other score the opponent is
    // given maxScore and wins.
    if (isBackBallDropped) {
        if (playerScoreList.Get(onTurn) != maxScore) {
            playerScoreList[other] = maxScore;
            UpdateScoreUI(other);
        }
        EndRound();
        return;
    }
    // The turn is kept only by sinking one of your own without a foul. If BLUE sinks a blue ball
    // and the white ball in the same shot, RED is next.
    if (isInvalidStartShoot || !isAGoodFinishedShoot || isWhiteBallDropped) currentTurn = Other(currentTurn);
    ShowYourturn(PlayerOf(currentTurn));
    WhtieBallController* white = whiteBallController.Get();
    if (white) white->ActiveShootFuntion();
    if (isWhiteBallDropped) {
        audio().PlaySound("whistle");
        RecoverWhiteBallLater();
    }
    // Cleared last, because the decisions above read these flags. From here on they describe the
    // next shot.
    ClearShotFlags();
}

void PoolGameMaster::BringBallsToRest() {
    // Judged at rest, so at rest: a ball still creeping below the stop speed
    // would otherwise drop after its shot was judged.
    for (auto& handle : poolBalls)
        if (PoolBall* ball = handle.Get(); ball && ball->state == PoolBall::PlayState::PLAY)
            if (Rigidbody* body = ball->rb.Get()) {
                body->SetVelocity({});
                body->SetAngularVelocity(0);
            }
}

void PoolGameMaster::RecoverWhiteBallLater() {
    WhtieBallController* white = whiteBallController.Get();
    if (!white) return;
    // The white ball's own timer: it goes with the ball if the game is left first.
    DelayExecuter(white).Execute(kRecoverDelay, [white](const DelayExecuter::Parameters&) {
        white->RecoverPositionBeforeDrop();
    });
}

void PoolGameMaster::HandleShootWhiteBallEvent() {
    // Reopens the judging, so the next still table is treated as the end of this shot.
    isChangeTurnChecked = false;
    (currentTurn == Turn::BLUE ? blueTotalShoot : redTotalShoot) += 1;
}

void PoolGameMaster::HandleWhiteBallContactOtherBallEvent(const std::string& ballName) {
    if (isFirstContactChecked) return;
    // The break: no first contact is judged.
    if (blueTotalShoot + redTotalShoot == 1) return;
    isFirstContactChecked = true;
    int score = playerScoreList.Get(PlayerOf(currentTurn));
    // Hitting the black first is allowed from maxScore - 1 on: with maxScore 8, a score of 6 makes
    // it a foul and 7 does not.
    bool foul = ballName == GroupOf(Other(currentTurn)) || (ballName == "black" && score < maxScore - 1);
    if (!foul) return;
    // Just recorded here; the turn changes when the balls have come to rest.
    isInvalidStartShoot = true;
    audio().PlaySound("whistle");
}

void PoolGameMaster::HandleBallRoledInHoleEvent(const std::string& ballName) {
    PLAYER onTurn = PlayerOf(currentTurn);
    if (ballName == "blue" || ballName == "red") {
        // Once the black is down the result is settled, so balls that follow it in no longer
        // score.
        if (isBackBallDropped) return;
        PLAYER owner = ballName == "blue" ? PLAYER::BLUE : PLAYER::RED;
        playerScoreList[owner] += 1;
        UpdateScoreUI(owner);
        // An opponent's ball has scored for its owner by now, but it doesn't earn the shooter
        // another shot.
        if (owner != onTurn) return;
        isAGoodFinishedShoot = true;
        float pitch = engine().random().Range(0.7f, 1.0f);
        audio().PlaySound("small_clapping", pitch, 1);
    } else if (ballName == "black") {
        isBackBallDropped = true;
        // The order of drops within a shot counts. At 6, sinking your own ball and then the black
        // gives 7, then 8, and wins; the black first leaves 6, and ChangeTurnProcess gives the
        // round to the opponent.
        if (playerScoreList.Get(onTurn) != maxScore - 1) return;
        playerScoreList[onTurn] = maxScore;
        UpdateScoreUI(onTurn);
        Vibrate();
    } else if (ballName == "White Ball") {
        // Knocked in while the table waits for a shot (its last one judged
        // already): nobody's foul, but nobody could shoot without it.
        if (isChangeTurnChecked)
            RecoverWhiteBallLater();
        else
            isWhiteBallDropped = true;
    }
}

// ---------------------------------------------------------------- display

void PoolGameMaster::WriteScore(PLAYER player) {
    Label* text = (player == PLAYER::BLUE ? blueScoreText : redScoreText).Get();
    if (text) text->text = std::to_string(playerScoreList.Get(player));
}

void PoolGameMaster::UpdateScoreUI() {
    WriteScore(PLAYER::BLUE);
    WriteScore(PLAYER::RED);
}

void PoolGameMaster::UpdateScoreUI(PLAYER player) {
    if (player != PLAYER::BLUE && player != PLAYER::RED) return;
    WriteScore(player);
    Label* text = (player == PLAYER::BLUE ? blueScoreText : redScoreText).Get();
    Object* holder = text ? text->object().Parent() : nullptr;
    if (!holder) return;
    TweenManager& tweens = scene().tweens();
    // A second drop may come in mid-pulse. Stopping the old tween and returning to full size keeps
    // the pulses from mixing; one takes 0.2 + 0.5 + 0.2 = 0.9 seconds.
    tweens.KillAll(holder);
    holder->SetLocalScale(1.0f);
    tweens.NewSequence(holder)
        .Append(tweens.Scale(holder, kPulsePeak, kPulseTime))
        .AppendInterval(kPulseRest)
        .Append(tweens.Scale(holder, 1.0f, kPulseTime));
}

void PoolGameMaster::ShowYourturn(PLAYER player) {
    if (player != PLAYER::BLUE && player != PLAYER::RED) return;
    Object* label = (player == PLAYER::BLUE ? blueYourTurnTrans : redYourTurnTrans).Get();
    if (!label) return;
    TweenManager& tweens = scene().tweens();
    // A label from the previous turn may still be showing. Its old sequence would shrink it during
    // the new one, which lasts 0.3 + 2 + 0.2 = 2.5 seconds.
    tweens.KillAll(label);
    label->SetActive(true);
    tweens.NewSequence(label)
        .Append(tweens.Scale(label, 1.0f, kTurnGrow).SetEase(Ease::OUT_BACK))
        .AppendInterval(kTurnStay)
        .Append(tweens.Scale(label, 0.0f, kTurnShrink));
}

}  // namespace cp
