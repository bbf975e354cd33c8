/*
 * Runs one seat's dinosaur from a frozen body to its death. SetUp, which has to come before Start,
 * ties it to its seat, button and score label; Play frees the body. From then on a button press,
 * the bot's timers or the ground lead to Jump, while trigger contacts score or kill. Outside
 * PLAYING, presses and contacts have no effect. Die reports to the game master, which copies the
 * score while the object still exists, and the body falls on for a short while.
 */
#include "games/fartydino/Dino.h"

#include "games/fartydino/FartyDinoGameMaster.h"
#include "games/flapcore/FlapBody.h"
#include "games/flapcore/FlapHud.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "services/TextureAnimator.h"

namespace cp {

namespace {

constexpr float kFlashStep = 0.1f;
constexpr float kFartChance = 0.25f;

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

// Red, white, red, white, a tenth of a second each: the cactus that was hit.
void FlashHit(Object& cactus) {
    auto* art = cactus.GetComponent<ShapeRenderer>();
    if (!art) return;
    TweenManager& tweens = cactus.scene().tweens();
    TweenHandle flash = tweens.NewSequence(art);
    for (int i = 0; i < 2; ++i)
        flash.Append(tweens.Tint(art, &art->color, Color::Hex(0xEB5757), 0))
            .AppendInterval(kFlashStep)
            .Append(tweens.Tint(art, &art->color, Color::White(), 0))
            .AppendInterval(kFlashStep);
}

}  // namespace

float Dino::SlowDownAfter(Random& random, GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::HARD: return float(random.Range(20, 50));
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return float(random.Range(10, 20));
        case GameMaster::DIFFICULTY_LEVEL::EASY: break;
    }
    return float(random.Range(5, 10));
}

FlapBody* Dino::Flap() const { return GetComponent<FlapBody>(); }

void Dino::Awake() {
    rb = GetComponent<Rigidbody>();
    // Still through the countdown.
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::STATIC);
}

void Dino::SetUp(Button* button, Label* text, PLAYER p, const RoundContext& round) {
    playerID = p;
    team = round.TeamOf(p);
    isBOT = round.IsBot(p);
    level_ = round.difficultyLevel;
    jumpButton = button;
    scoreText = text;
    ShowScore();
    if (text) Show(text->object().Parent(), true);
    if (button) {
        Show(&button->object(), !isBOT);
        press_.Bind(*this, button, [this] { Jump(); });
    }
    // The sign decides which edge the dino falls to. Start reads it back into isFlyUp, so it must
    // be set by then.
    if (FlapBody* flap = Flap()) flap->SetGravitySign(FlapHud::FallSign(p));
    Show(teamIdentify.Get(), round.playerMode == GameMaster::PLAYER_MODE::TWO_VS_TWO);
}

void Dino::Start() {
    if (FlapBody* flap = Flap()) isFlyUp = flap->IsGravityDown();
    if (!FartVfx) FartVfx = object().FindChild("FartVfx");
    // The wait runs from Start, so the countdown uses up part of it. Before it ends, the 0.001 s
    // delay is over within one physics step; afterwards, with a step of 0.02 s, a drawn 0.023 s
    // needs two.
    delayExecuter.Execute(SlowDownAfter(engine().random(), level_), [this](const DelayExecuter::Parameters&) {
        aiDelayJumpTime = engine().random().Range(0.02f, 0.025f);
    });
}

void Dino::Play() {
    if (Rigidbody* body = rb.Get()) body->SetType(BodyType::DYNAMIC);
    state = State::PLAYING;
}

// The bot's fallback jump. Entering a danger band also resets autoJumpTimer, so this fires after a
// full second without one.
void Dino::Update() {
    if (!Playing() || !isBOT) return;
    autoJumpTimer += time().deltaTime;
    if (autoJumpTimer < autoJumpTime) return;
    autoJumpTimer = 0;
    Jump();
}

// Carries out the jump that OnTriggerEnter asked for. More bands entered during the wait leave the
// flag set and add no second jump.
void Dino::FixedUpdate() {
    if (!Playing() || !aiTriggerJump) return;
    aiDelayJumpTimer += time().deltaTime;
    if (aiDelayJumpTimer < aiDelayJumpTime) return;
    aiTriggerJump = false;
    aiDelayJumpTimer = 0;
    Jump();
}

void Dino::Jump() {
    if (!Playing()) return;
    if (FlapBody* flap = Flap()) flap->Flap({0, JUMP_AMOUNT});
    Puff();
    Random& random = engine().random();
    if (random.Chance(kFartChance)) {
        float pitch = random.Range(1.0f, 2.0f);
        float volume = random.Range(0.5f, 1.0f);
        if (FartyDinoGameMaster* game = FartyDinoGameMaster::Instance) game->audio().PlaySound("fart", pitch, volume);
    }
}

// Rewinds the animation by hand, since it doesn't loop and a jump may come while the last puff
// still plays.
void Dino::Puff() {
    if (Object* puff = FartVfx.Get()) {
        puff->SetActive(true);
        if (auto* frames = puff->GetComponent<TextureAnimator>()) {
            frames->enable = true;
            frames->currentFrame = 0;
            frames->timer = 0;
        }
    }
    if (!fartCloud) return;
    Object* at = FartVfx ? FartVfx.Get() : &object();
    // Placed under the dino's parent, so the cloud stays behind as the dino moves on.
    // FartVfx::Start reads the sign of the y scale set below to aim its push.
    Object* cloud = scene().Instantiate(fartCloud, object().Parent(), at->Position());
    // Blown back and away from the side it falls to.
    cloud->SetLocalScale({1, isFlyUp ? 1.0f : -1.0f});
}

// The state changes first, so a second cactus touched during the fall neither kills again nor
// reports twice, and the score stays fixed.
void Dino::Die() {
    if (!Playing()) return;
    state = State::DEAD;
    press_.Unbind();
    if (Button* b = jumpButton.Get()) Show(&b->object(), false);
    if (FartyDinoGameMaster* game = FartyDinoGameMaster::Instance) game->audio().PlaySound("die");
    // Falls through everything, spinning, after a last push away from its side.
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetTrigger(true);
    if (Rigidbody* body = rb.Get()) {
        body->SetFixedRotation(false);
        body->SetAngularVelocity(kDeathSpin);
        if (FlapBody* flap = Flap()) body->AddForce(flap->AgainstGravity(kDeathPush));
    }
    if (FartyDinoGameMaster* game = FartyDinoGameMaster::Instance) game->HandlePlayerDeadEvent(this);
    object().Destroy(kRemoveAfter);
}

void Dino::ShowScore() {
    if (Label* text = scoreText.Get()) text->text = std::to_string(score);
}

void Dino::OnTriggerEnter(const Contact& contact) {
    if (!Playing()) return;
    const std::string& name = contact.other->name;
    if (name == "cactus") {
        FlashHit(*contact.other);
        Die();
        return;
    }
    if (!isBOT) return;
    // A dino that falls down heeds the bottom cactus's bands, one that falls up the top cactus's.
    if ((isFlyUp && name == "BottomSensor") || (!isFlyUp && name == "TopSensor")) {
        aiTriggerJump = true;
        autoJumpTimer = 0;
    }
}

// The point comes on leaving the strip, so a dino that dies inside it gets none.
void Dino::OnTriggerExit(const Contact& contact) {
    if (!Playing() || contact.other->name != "ScoreSensor") return;
    score += 1;
    ShowScore();
    if (Label* text = scoreText.Get()) Tweens::Pulse(text->object().Parent(), 1.1f, 0.2f);
}

void Dino::OnCollisionEnter(const Contact& contact) {
    if (isBOT && contact.other->tag == "Ground") Jump();
}

}  // namespace cp
