#pragma once
#include <cstdint>

#include "games/common/ButtonHook.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Handle.h"
#include "platform/base/Random.h"
#include "platform/draw/Picture.h"

namespace cp {

class Button;
class Collider;
class FlapBody;
class Label;
class Object;
class Rigidbody;
class ShapeRenderer;
class TextureAnimator;

// One seat's runner. It runs right at a constant speed along the corridor's
// floor or, with its gravity flipped, its ceiling (drawn upside down there);
// each press flips its gravity. Its score is the distance it covered in
// tenths of a unit, plus a point per coin. A bot flips when an obstacle
// comes into the sensor ahead of it; the harder the level, the farther ahead.
class Imposter : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };

    static constexpr float kScoreInterval = 0.05f;
    static constexpr float kScoreUnit = 0.1f;

    bool isBOT = false;
    Handle<Object> sensor;  // the bot's look-ahead area
    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<Button> controlButton;
    Handle<Label> scoreText;
    Handle<Rigidbody> rb;
    Picture idleSprite;
    Handle<ShapeRenderer> spriteRenderer;
    Handle<TextureAnimator> textureAnimator;
    float speed = 0.1f;
    int32_t score = 0;
    int32_t coins = 0;
    float scoreCalculateTimer = 0;
    float firstXPos = 0;
    State state = State::READY;

    void SetUp(Button* controlButton, Label* scoreText, PLAYER playerID, const RoundContext& round);
    void Play();
    void Stop();
    void Die();
    void ChangeGravity();
    void UpdateScaleY();
    void CalculateScore();
    int32_t GetScore() const { return score; }
    PLAYER GetPlayer() const { return player; }
    GameMaster::TEAM GetTeam() const { return team; }
    State GetState() const { return state; }
    // How far ahead a bot of that level looks, drawn afresh for each runner.
    static float SensorDistance(Random& random, GameMaster::DIFFICULTY_LEVEL level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    bool Playing() const { return state == State::PLAYING; }
    FlapBody* Flap() const;
    bool BySensor(const Contact& contact) const;
    void ShowScore();
    void Run(bool on);

    ButtonHook press_;
};

}  // namespace cp
