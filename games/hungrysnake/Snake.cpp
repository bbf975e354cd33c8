/*
 * Runs a snake as a list of parts ordered from head to tail. In each physics step the head is
 * driven by speed and turn rate, while the parts behind take the oldest recorded pose of the one
 * ahead, so the body retraces the head's path. Templates in a queue join at the tail after a
 * delay, and food adds to that queue. Outside PLAYING there is no steering, growth, movement or
 * contact handling.
 */
#include "games/hungrysnake/Snake.h"

#include <algorithm>

#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "games/hungrysnake/SnakeBodyPart.h"
#include "games/hungrysnake/SnakeFood.h"
#include "games/hungrysnake/SnakeHead.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/LineRenderer.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

namespace {

// A part made from a template gets what every part needs, if its template left it out.
SnakeBodyPart& Equip(Object& o) {
    auto* part = o.GetComponent<SnakeBodyPart>();
    if (!part) part = o.AddComponent<SnakeBodyPart>();
    if (!o.GetComponent<Rigidbody>()) o.AddComponent<Rigidbody>(BodyType::DYNAMIC)->SetGravityScale(0);
    return *part;
}

}  // namespace

void Snake::SetUp(Button* button, Label* points, PLAYER player, TEAM seatTeam, bool bot) {
    playerID = player;
    team = seatTeam;
    isBOT = bot;
    scoreText = points;
    controlButton.Bind(*this, button, [this] { ChangeDirection(); }, [this] { ChangeDirection(); });
}

void Snake::SetBotLevel(GameMaster::DIFFICULTY_LEVEL level) {
    botLevel = level;
    if (SnakeHead* head = Head()) head->SetLevel(level);
}

void Snake::Start() {
    isTurnLeft = engine().random().Chance(0.5f);
    HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance;
    if (game && game->IsPlaying()) state = State::PLAYING;
    if (LineRenderer* line = bodyLine.Get(); line && game) line->color = game->ColorOf(playerID);
    // The head is there from the start, so each seat sees its snake during the countdown.
    AttachHead();
}

SnakeHead* Snake::Head() const {
    if (snakeBodyGO.empty() || !snakeBodyGO.front()) return nullptr;
    return snakeBodyGO.front()->GetComponent<SnakeHead>();
}

// ---------------------------------------------------------------- steering

void Snake::ChangeDirection() {
    if (state != State::PLAYING) return;
    isTurnLeft = !isTurnLeft;
}

void Snake::TurnLeft() {
    if (state == State::PLAYING) isTurnLeft = true;
}

void Snake::TurnRight() {
    if (state == State::PLAYING) isTurnLeft = false;
}

// ---------------------------------------------------------------- each step

void Snake::FixedUpdate() {
    if (state != State::PLAYING) return;
    float dt = time().deltaTime;
    // Growing comes before the empty check, so a snake with templates waiting but no parts yet
    // gets its head instead of being destroyed.
    if (!bodyParts.empty()) Grow(dt);
    // Move uses the entries without a null check, so lost parts must be gone first.
    DropLostParts();
    if (snakeBodyGO.empty()) {
        scene().Destroy(this);
        return;
    }
    Move(dt);
}

SnakeBodyPart* Snake::CreatePart(const SnakeBodyPart* behind) {
    // The new part starts at the tail's oldest pose. That list must not be empty here: Grow put a
    // pose in when the wait began, and Move never pops the tail's list.
    SnakeBodyPart::Marker at = behind ? behind->markerList.front() : SnakeBodyPart::Marker{object().Position(), object().Rotation()};
    Object* o = scene().Instantiate(bodyParts.front(), &object(), at.position, behind ? 0 : at.rotation);
    bodyParts.erase(bodyParts.begin());
    SnakeBodyPart& part = Equip(*o);
    part.SetUp(playerID);
    snakeBodyGO.push_back(&part);
    if (HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance) game->RemoveCollisionBetweenPlayers(*o);
    return &part;
}

void Snake::AttachHead() {
    if (!snakeBodyGO.empty() || bodyParts.empty()) return;
    SnakeBodyPart* part = CreatePart(nullptr);
    Object& o = part->object();
    auto* head = o.GetComponent<SnakeHead>();
    if (!head) head = o.AddComponent<SnakeHead>();
    head->onTriggerEnter.Add(*this, [this](const Contact& c) { HandleHeadContact(c); });
    head->SetUp(this);
    if (isBOT) head->onTriggerChangeDirectionAI.Add(*this, [this] { ChangeDirection(); });
    part->ClearMarkerList();
}

void Snake::Grow(float dt) {
    if (snakeBodyGO.empty()) {
        AttachHead();
        return;
    }
    SnakeBodyPart* tail = snakeBodyGO.back().Get();
    if (!tail) return;
    // A timer of 0 means a new wait begins. Poses the tail gathered earlier are thrown away, so
    // its oldest one is about distanceBetween seconds old when the part joins: at 0.02 s a step,
    // 0.2 s is about ten poses.
    if (timer == 0) tail->ClearMarkerList();
    timer += dt;
    if (timer < distanceBetween) return;
    CreatePart(tail)->ClearMarkerList();
    timer = 0;
}

void Snake::DropLostParts() {
    std::erase_if(snakeBodyGO, [](const Handle<SnakeBodyPart>& p) { return !p || p->IsDestroyed(); });
}

void Snake::Move(float dt) {
    SnakeBodyPart* head = snakeBodyGO.front().Get();
    if (Rigidbody* body = head->Body()) {
        // Speed is scaled by the step: with a 0.02 s step the default 280 gives 280 * 0.02 = 5.6
        // units per second. SnakeHead::WayClear repeats this formula, so change both together.
        body->SetVelocity(head->object().Up() * speed * dt);
        body->SetAngularVelocity(isTurnLeft ? turnSpeed : -turnSpeed);
    }
    // One pose is taken per step and each part records one per step, so the number of poses
    // between two neighbours, and with it the gap, stays as it was when the part joined.
    for (size_t i = 0; i + 1 < snakeBodyGO.size(); ++i) {
        SnakeBodyPart* ahead = snakeBodyGO[i].Get();
        if (ahead->markerList.empty()) continue;
        snakeBodyGO[i + 1]->MoveTo(ahead->markerList.front());
        ahead->markerList.pop_front();
    }
}

void Snake::LateUpdate() {
    LineRenderer* line = bodyLine.Get();
    if (!line) return;
    // Each part's poses of the last moment are the path to the part behind it
    // (the tail's lead nowhere yet).
    line->points.clear();
    for (size_t k = 0; k < snakeBodyGO.size(); ++k) {
        SnakeBodyPart* part = snakeBodyGO[k].Get();
        if (!part) continue;
        line->points.push_back(part->object().Position());
        if (k + 1 == snakeBodyGO.size()) break;
        const auto& path = part->markerList;
        // New poses are at the back, so walking backwards leads from this part to the one behind.
        // Ten poses give indices 9, 6, 3 and 0; index 0 is always included, which brings the line
        // up to the follower.
        for (size_t i = path.size(); i-- > 0;)
            if (i % kLineStride == 0) line->points.push_back(path[i].position);
    }
    SnakeHead* head = Head();
    // Follows the head's scale, so the line swells as the head grows in and thins as it shrinks:
    // at scale 0.5 a bodyWidth of 0.5 gives 0.25.
    line->width = head ? bodyWidth * head->object().LocalScale().x : 0;
}

// ---------------------------------------------------------------- contacts and the end

void Snake::HandleHeadContact(const Contact& contact) {
    // A dead or stopped snake neither eats nor dies again.
    if (state != State::PLAYING) return;
    const std::string& name = contact.other->name;
    if (name == "Food") {
        auto* food = contact.other->GetComponent<SnakeFood>();
        // Eaten food stays around while it shrinks; the READY check keeps a second contact from
        // scoring it again.
        if (!food || food->state != SnakeFood::State::READY) return;
        if (bodyPartAteFood) AddBodyPart(bodyPartAteFood);
        if (HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance) {
            game->HandleAddScoreEvent(playerID);
            game->audio().PlaySound("eat");
        }
        food->BeEat();
    } else if (name == "Border") {
        Die();
    }
}

void Snake::Stop() {
    state = State::READY;
    for (auto& part : snakeBodyGO)
        if (part) part->Stop();
}

void Snake::Die() {
    if (state != State::PLAYING) return;
    state = State::DIED;
    for (auto& part : snakeBodyGO)
        if (part) part->Die();
    if (HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance) {
        game->audio().PlaySound("die");
        game->HandlePlayerDeadEvent(*this);
    }
}

}  // namespace cp
