#include "games/cutebird/Bird.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
#include "platform/physics/PhysicsWorld.h"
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

// What a bot's level adds to its random flaps: how many seconds ahead it
// looks for the spikes (none: it does not look), how far ahead for gems, and
// whether it lets a gem go that it could not climb to in time.
struct BotSkill {
    float lookAhead = 0;
    float gemSight = 0;
    bool judgesReach = false;
};

BotSkill SkillOf(GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::EASY: return {};
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return {0.2f, 1.5f, true};
        case GameMaster::DIFFICULTY_LEVEL::HARD: return {0.35f, 4, true};
    }
    return {};
}

// A flap is given as a force for the next physics step: a second flap before it would double it.
constexpr float kReflexGap = 0.15f;
// About how fast flapping as often as that lifts a bird.
constexpr float kClimbSpeed = 2.5f;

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
    if (isBOT) level = round.DrawBotLevel(p);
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
    if (!BotFlaps()) return;
    Fly();
    aiFlyTime = engine().random().Range(0.3f, 0.8f);
    aiFlyTimer = 0;
}

bool Bird::BotFlaps() const {
    bool due = aiFlyTimer >= aiFlyTime;
    BotSkill skill = SkillOf(level);
    if (skill.lookAhead <= 0) return due;
    float limit = Room();
    // A flap now would carry it out of its room towards the spikes it flies away from.
    if (Depth() - FlapRise() < -limit) return false;
    bool reflex = aiFlyTimer >= kReflexGap;
    float ahead = DepthAfter(skill.lookAhead);
    if (reflex && ahead > limit) return true;
    // It holds the gem's height: a flap once it sinks half a flap's rise below it.
    std::optional<float> target = TargetDepth(skill.gemSight, skill.judgesReach);
    if (!target) return due;
    // Well below it, it climbs as fast as it can.
    bool sinking = DepthAfter(time().deltaTime) > Depth();
    if (reflex && (sinking || Depth() > *target + FlapRise()) && Depth() > *target + FlapRise() / 2) return true;
    return due && Depth() >= *target;
}

std::optional<float> Bird::TargetDepth(float sight, bool judgesReach) const {
    CuteBirdGameMaster* game = Game();
    if (!game) return std::nullopt;
    float x = object().LocalPosition().x, heading = Heading(), nearest = sight;
    Rigidbody* body = Body();
    float speed = std::max(body ? std::abs(body->Velocity().x) : 0, 1.0f);
    std::optional<float> depth;
    for (Object* o : game->object().Children()) {
        Gem* gem = o->name == "Gem" ? o->GetComponent<Gem>() : nullptr;
        if (!gem || gem->Taken()) continue;
        float ahead = (o->LocalPosition().x - x) * heading;
        float gemDepth = -o->LocalPosition().y * Fall();
        // One it could not climb to before passing it is not worth flying at.
        bool reachable = !judgesReach || Depth() - gemDepth <= kClimbSpeed * ahead / speed;
        if (ahead < 0 || ahead >= nearest || !reachable) continue;
        nearest = ahead;
        depth = gemDepth;
    }
    return depth;
}

// Clear of the spikes, and no further out than gems lie.
float Bird::Room() const {
    float room = spikeReach - kSpikeMargin;
    if (CuteBirdGameMaster* game = Game())
        room = std::min({room, std::abs(game->gems.areaMin.y), std::abs(game->gems.areaMax.y)});
    return room;
}

float Bird::Fall() const { return Flap() ? Flap()->GravitySign() : 1.0f; }

float Bird::Depth() const { return -object().LocalPosition().y * Fall(); }

float Bird::DepthAfter(float t) const {
    Rigidbody* body = Body();
    float speed = body ? -body->Velocity().y * Fall() : 0;
    return Depth() + speed * t + 0.5f * Pull() * t * t;
}

float Bird::Pull() const {
    Rigidbody* body = Body();
    return body ? std::abs(scene().physics().Gravity().y * body->GravityScale()) : 0;
}

float Bird::FlapRise() const {
    Rigidbody* body = Body();
    if (!body || Pull() <= 0 || body->Mass() <= 0) return 0;
    float speed = std::abs(jumpForceY) * time().fixedDeltaTime / body->Mass();
    return speed * speed / (2 * Pull());
}

float Bird::Heading() const {
    bool upright = object().LocalScale().y > 0;
    return (upright ? !isFacingRight : isFacingRight) ? -1.0f : 1.0f;
}

void Bird::Fly() {
    if (!Playing()) return;
    if (FlapBody* flap = Flap()) flap->Flap({}, {Heading() * jumpForceX, jumpForceY});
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
