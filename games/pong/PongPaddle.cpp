/*
 * Turns a stick, or a bot's sighting of a ball, into `targetPosition`, which Update hands to
 * ApplyTarget with limits along the paddle's side. A person's target follows the stick every
 * frame; a bot's is set by Swing and put back to `startPosition` by BotStep. SetUp has to come
 * before Play, since it supplies the seat, the stick and the bot's delay.
 */
#include "games/pong/PongPaddle.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kAxisSlack = 1e-3f;

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

float RandomDelay(Random& random, GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::HARD: return 0;
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return random.Range(0.1f, 0.2f);
        case GameMaster::DIFFICULTY_LEVEL::EASY: return random.Range(0.1f, 0.3f);
    }
    return 0.1f;
}
}  // namespace

void PongPaddle::SetUp(Joystick* controlButton, Label* text, PLAYER playerID, const RoundContext& round) {
    player = playerID;
    isBOT = round.IsBot(playerID);
    team = round.TeamOf(playerID);
    joystick = controlButton;
    scoreText = text;
    if (!isBOT) return;
    // Drawn once per SetUp, so a bot keeps the same delay for every ball until it is set up again.
    triggerDelay = RandomDelay(engine().random(), round.difficultyLevel);
    if (BoxCollider* area = reactionArea.Get()) {
        // Deeper or shallower from the same near edge, by the paddle's face.
        float depth = ReactionDepth(round.difficultyLevel);
        // Worked out from the current centre and size, so repeated calls keep the same edge. The
        // template's band is 0.5 deep and centred at 0.41, giving an edge at 0.16; a depth of 1.2
        // then moves the centre to 0.76.
        float nearEdge = area->object().LocalPosition().y - area->Size().y / 2;
        area->object().SetLocalPosition({0, nearEdge + depth / 2});
        area->SetSize({area->Size().x, depth});  // rebuilt where it now stands
    }
}

float PongPaddle::ReactionDepth(GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::EASY: return 0.8f;
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return 1.2f;
        case GameMaster::DIFFICULTY_LEVEL::HARD: return 0.5f;
    }
    return 0.5f;
}

void PongPaddle::Stop() {
    state = State::READY;
    if (Joystick* stick = joystick.Get()) Show(&stick->object(), false);
}

void PongPaddle::Update() {
    if (state != State::PLAYING) return;
    if (isBOT)
        BotStep();
    else
        ManualStep();
    // Along its side only; the other coordinate is left as it is.
    Vec2 reach = isVertical ? Vec2{kUnbounded, movementRadius} : Vec2{movementRadius, kUnbounded};
    ApplyTarget(-reach, reach);
}

void PongPaddle::ManualStep() {
    Vec2 direction = joystick ? joystick->Direction() : Vec2{};
    // With the default scale of 3, a direction of (0.5, 0) puts the target 1.5 units from rest;
    // without a stick the target is the rest position.
    targetPosition = startPosition + direction * joystickScale;
}

void PongPaddle::BotStep() {
    // The flag starts out true, so a bot's first steps run the timer too and then set the target
    // to rest. Swing leaves the timer alone: a second swing 0.15 s into the first has about 0.05 s
    // left.
    if (!isJustMovedByAI) return;
    timer += time().deltaTime;
    if (timer < kSwingTime) return;
    timer = 0;
    isJustMovedByAI = false;
    targetPosition = startPosition;
}

void PongPaddle::OnTriggerEnter(const Contact& contact) {
    if (contact.other->name != "Ball" || state != State::PLAYING || !isBOT) return;
    // Only the sign matters to Swing. A ball dead ahead gives 0 and needs no move.
    float side = Vec2::Dot(contact.other->Position() - object().Position(), Axis());
    if (side == 0) return;
    if (triggerDelay <= 0) return Swing(side);
    // What the bot saw, acted on a moment later.
    delayExecuter.Execute(triggerDelay, [this, side](const DelayExecuter::Parameters&) {
        // The paddle may have been stopped during the delay, so the state is checked again.
        if (state == State::PLAYING) Swing(side);
    });
}

void PongPaddle::Swing(float ballSide) {
    targetPosition = startPosition + Axis() * (ballSide > 0 ? joystickScale : -joystickScale);
    isJustMovedByAI = true;
}

void PongPaddle::HoldOnAxis() {
    Rigidbody* body = Body();
    if (!body) return;
    Vec2 across = Across();
    Vec2 p = body->Position();
    // Distance off the paddle's line, measured from `startPosition`. A bottom paddle resting at
    // (0, -4) and pushed to (1, -3.9) has drifted 0.1 and goes back to (1, -4), its place along
    // the side kept.
    float drift = Vec2::Dot(p - startPosition, across);
    if (std::abs(drift) > kAxisSlack) body->SetPosition(p - across * drift);
    Vec2 v = body->Velocity();
    // Takes out just the crosswise part, so (3, 0.5) becomes (3, 0) and the slide goes on
    // undisturbed.
    body->SetVelocity(v - across * Vec2::Dot(v, across));
}

}  // namespace cp
