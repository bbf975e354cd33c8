/*
 * Takes a runner through READY, PLAYING and DIED. SetUp wires its seat, Start records where it
 * begins, and Play turns its still body into a dynamic one. From then on each physics step sets
 * its forward speed, while gravity, flipped by a press or by the bot's sensor, decides the
 * vertical part. Coins, the kill line and the door arrive as contacts, and the last two are
 * reported to the game master.
 */
#include "games/imposterrun/Imposter.h"

#include <cmath>

#include "games/flapcore/FlapBody.h"
#include "games/imposterrun/ImposterRunGameMaster.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/TextureAnimator.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

ImposterRunGameMaster* Game() { return ImposterRunGameMaster::Instance; }

}  // namespace

float Imposter::SensorDistance(Random& random, GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::HARD: return random.Range(1.5f, 3.0f);
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return random.Range(1.0f, 2.0f);
        case GameMaster::DIFFICULTY_LEVEL::EASY: break;
    }
    return random.Range(0.5f, 1.5f);
}

FlapBody* Imposter::Flap() const { return GetComponent<FlapBody>(); }

void Imposter::Awake() {
    rb = GetComponent<Rigidbody>();
    // Placed and still through the countdown.
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::KINEMATIC);
}

void Imposter::SetUp(Button* button, Label* text, PLAYER playerID, const RoundContext& round) {
    isBOT = round.IsBot(playerID);
    team = round.TeamOf(playerID);
    player = playerID;
    controlButton = button;
    if (button) {
        press_.Bind(*this, button, [this] { ChangeGravity(); });
        Show(&button->object(), !isBOT);
    }
    scoreText = text;
    score = 0;
    ShowScore();
    if (text) Show(text->object().Parent(), true);
    Random& random = engine().random();
    if (FlapBody* flap = Flap()) flap->SetGravitySign(random.Chance(0.5f) ? 1.0f : -1.0f);
    // A person's sensor stays where the template put it, as OnTriggerEnter ignores what it meets
    // unless isBOT is set.
    if (!isBOT) return;
    GameMaster::DIFFICULTY_LEVEL level = round.difficultyLevel;
    if (round.gameMode == GameMaster::GAME_MODE::FLASH) level = round.randomDifficultyInFlashMode();
    if (Object* eye = sensor.Get()) {
        eye->SetLocalPosition({SensorDistance(random, level), 0});
        // Moved within its body: its shape is built again where it now is.
        if (auto* area = eye->GetComponent<Collider>()) area->Rebuild();
    }
}

void Imposter::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<ShapeRenderer>();
    if (!textureAnimator) textureAnimator = GetComponent<TextureAnimator>();
    // Taken before Run(false), which puts this picture back; an idle picture set beforehand is
    // kept.
    if (ShapeRenderer* art = spriteRenderer.Get(); art && idleSprite.Empty()) idleSprite = art->picture;
    firstXPos = object().Position().x;
    Run(false);
}

void Imposter::Run(bool on) {
    if (TextureAnimator* frames = textureAnimator.Get()) frames->enable = on;
    if (ShapeRenderer* art = spriteRenderer.Get(); art && !on) art->picture = idleSprite;
}

void Imposter::UpdateScaleY() {
    if (FlapBody* flap = Flap()) flap->UpdateScaleY();
}

void Imposter::Play() {
    state = State::PLAYING;
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::DYNAMIC);
    Run(true);
}

void Imposter::Stop() {
    state = State::READY;
    if (Rigidbody* body = rb.Get()) body->SetVelocity({});
    Run(false);
}

void Imposter::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (!Playing() || !body) return;
    // Forward speed is set anew in each step, so a bump does not slow the runner for good, while
    // the vertical speed is left to gravity.
    body->SetVelocity({speed, body->Velocity().y});
    // Kept awake even when held still: the kill line moves without a body of its own,
    // and a sleeping runner would never meet it.
    body->WakeUp();
}

void Imposter::Update() {
    if (!Playing()) return;
    scoreCalculateTimer += time().deltaTime;
    if (scoreCalculateTimer < kScoreInterval) return;
    scoreCalculateTimer = 0;
    CalculateScore();
}

// For a start at x = 2 and a present x of 5.23, 3.23 / 0.1 rounds up to 33, and two coins make 35.
// The total is computed from scratch, so coins must be counted apart.
void Imposter::CalculateScore() {
    // Coins count on top of the distance.
    score = int32_t(std::ceil((object().Position().x - firstXPos) / kScoreUnit)) + coins;
    ShowScore();
}

void Imposter::ShowScore() {
    if (Label* text = scoreText.Get()) text->text = std::to_string(score);
}

void Imposter::ChangeGravity() {
    if (!Playing() || !rb) return;
    if (FlapBody* flap = Flap()) flap->FlipGravity();
    Log::Info(object().name + " Change Gravity");
    if (ImposterRunGameMaster* game = Game()) game->audio().PlaySound("flip");
}

bool Imposter::BySensor(const Contact& contact) const {
    Object* eye = sensor.Get();
    return eye && contact.collider && &contact.collider->object() == eye;
}

void Imposter::OnTriggerEnter(const Contact& contact) {
    // The sensor's contacts end here, so a coin or kill line that only the look-ahead area touches
    // neither scores nor kills.
    if (BySensor(contact)) {
        if (isBOT && contact.other->tag == "Obstacle") ChangeGravity();
        return;
    }
    const std::string& name = contact.other->name;
    // A coin already marked for destruction may still touch a runner; the check makes it count
    // once.
    if (name == "Coin" && Playing() && !contact.other->IsDestroyed()) {
        coins += 1;
        // Shows the point at once; the next CalculateScore reaches it again through coins.
        score += 1;
        ShowScore();
        if (ImposterRunGameMaster* game = Game()) game->audio().PlaySound("coin");
        contact.other->Destroy();
    }
    if (name == "DeadSensor" && Playing()) Die();
}

void Imposter::OnCollisionEnter(const Contact& contact) {
    if (contact.other->name != "Door" || !Playing()) return;
    // Leaving PLAYING first makes further door contacts do nothing.
    Stop();
    if (ImposterRunGameMaster* game = Game()) game->HandleFinishRace(this);
}

void Imposter::Die() {
    if (!Playing()) return;
    // Set before the game master hears of it, so a second kill contact cannot report the death
    // twice.
    state = State::DIED;
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetType(BodyType::KINEMATIC);
    }
    // Shrunk to nothing instead of destroyed, because the game master still keeps dead runners in
    // a list and looks them up there.
    object().SetLocalScale(0);
    press_.Unbind();
    if (Button* b = controlButton.Get()) Show(&b->object(), false);
    if (ImposterRunGameMaster* game = Game()) {
        game->HandlePlayerDieEvents(this);
        game->audio().PlaySound("dead");
    }
}

}  // namespace cp
