#include "games/cutebird/Bird.h"

#include <cmath>

#include "games/cutebird/CuteBirdGameMaster.h"
#include "games/cutebird/Gem.h"
#include "games/flapcore/FlapBody.h"
#include "games/flapcore/FlapHud.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

// BLUE and YELLOW are drawn as the template has them, RED and GREEN mirrored,
// so that every bird's first flaps carry it towards the middle of its edge's half.
bool Mirrored(PLAYER p) { return p == PLAYER::RED || p == PLAYER::GREEN; }

CuteBirdGameMaster* Game() { return CuteBirdGameMaster::Instance; }

}  // namespace

FlapBody* Bird::Flap() const { return GetComponent<FlapBody>(); }
Rigidbody* Bird::Body() const { return GetComponent<Rigidbody>(); }

void Bird::Awake() {
    // Still until play starts.
    if (Rigidbody* body = Body()) body->SetType(BodyType::STATIC);
}

void Bird::SetUp(Button* button, Label* text, PLAYER p, const RoundContext& round) {
    team = round.TeamOf(p);
    playerID = p;
    isBOT = round.IsBot(p);
    controlButton = button;
    scoreText = text;
    if (button) {
        press_.Bind(*this, button, [this] { Fly(); });
        Show(&button->object(), !isBOT);
    }
    if (text) Show(text->object().Parent(), true);
    if (FlapBody* flap = Flap()) flap->SetGravitySign(FlapHud::FallSign(p));
    Vec2 scale = object().LocalScale();
    object().SetLocalScale({std::abs(scale.x) * (Mirrored(p) ? -1.0f : 1.0f), scale.y});
    // The bird's own behaviour does not depend on the level; the match keeps the draw.
    if (isBOT && round.gameMode == GameMaster::GAME_MODE::FLASH) round.randomDifficultyInFlashMode();
    Vec2 s = object().LocalScale();
    isGravityDown = !Flap() || Flap()->IsGravityDown();
    isFacingRight = (s.y > 0) != (s.x > 0);
}

void Bird::Play() {
    if (Rigidbody* body = Body()) body->SetType(BodyType::DYNAMIC);
    state = State::PLAYING;
}

void Bird::Update() {
    if (!Playing() || !isBOT) return;
    aiFlyTimer += time().deltaTime;
    if (aiFlyTimer < aiFlyTime) return;
    Fly();
    aiFlyTime = engine().random().Range(0.3f, 0.8f);
    aiFlyTimer = 0;
}

void Bird::Fly() {
    if (!Playing()) return;
    bool upright = object().LocalScale().y > 0;
    float side = (upright ? !isFacingRight : isFacingRight) ? -jumpForceX : jumpForceX;
    if (FlapBody* flap = Flap()) flap->Flap({}, {side, jumpForceY});
    if (trailUnit) scene().Instantiate(trailUnit, object().Parent(), object().Position());
    float pitch = engine().random().Range(0.8f, 1.2f);
    if (CuteBirdGameMaster* game = Game()) game->audio().PlaySound("fly", pitch);
}

void Bird::Face(bool right, float scaleX) {
    isFacingRight = right;
    Vec2 s = object().LocalScale();
    object().SetLocalScale({scaleX * std::abs(s.x), s.y});
}

void Bird::OnCollisionEnter(const Contact& contact) {
    const std::string& name = contact.other->name;
    if (name == "LeftBorder") Face(isGravityDown, -1);
    if (name == "RightBorder") Face(!isGravityDown, 1);
}

void Bird::OnTriggerEnter(const Contact& contact) {
    if (!Playing()) return;
    const std::string& name = contact.other->name;
    if (name == "Sprike") return Die();
    CuteBirdGameMaster* game = Game();
    auto* gem = name == "Gem" ? contact.other->GetComponent<Gem>() : nullptr;
    // A gem two birds reach in the same step goes to the first.
    if (!game || !gem || !gem->Take()) return;
    game->HandleIncreaseScoreEvent(playerID);
    gem->Explosion();
    game->audio().PlaySound("collect");
}

void Bird::Die() {
    if (!Playing()) return;
    state = State::DIED;
    press_.Unbind();
    if (Button* b = controlButton.Get()) Show(&b->object(), false);
    // It stops where it was hit and shrinks away.
    if (Rigidbody* body = Body()) body->SetType(BodyType::STATIC);
    scene().tweens().Scale(&object(), Vec2{}, kShrinkTime);
    if (auto* trail = GetComponent<TrailRenderer>()) scene().Destroy(trail);
    object().Destroy(kShrinkTime);
    if (CuteBirdGameMaster* game = Game()) {
        game->audio().PlaySound("die");
        game->HandlePlayerDeadEvent(this);
    }
}

}  // namespace cp
