#pragma once
#include <functional>
#include <string>

#include "games/pool/PoolBall.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/draw/Camera.h"
#include "platform/input/PrimaryPointer.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

class PoolGameMaster;

// The white ball and the shot: a press on the ball, a pull back like a
// slingshot (the view widens as the pull grows), and the release shoots it
// away from the finger, the harder the further the pull.
class WhtieBallController : public Component {
public:
    static constexpr float kTouchReach = 1;  // a press counts within this of the ball, in x and in y

    Event<const std::string&> OnContactOtherBall;
    Event<> OnShootWhiteBall;
    Handle<Rigidbody> rb;
    Handle<PoolBall> poolBall;
    Handle<Camera> cam;
    Handle<Object> forceDirectionSprite, backDirectionSprite, activeCircleSprite;
    float backScaleFactor = 2;
    float forceScale = 1;
    float minOrthoSzie = 5, maxOrthoSize = 8;
    float zoomScale = 0.2f;
    Color blueColor = Color::Hex(0x2F80ED), redColor = Color::Hex(0xEB5757);
    bool wasTouched = false;
    bool isJustTouchOnWhiteBall = false;
    bool canShoot = false;
    Vec2 firstTouchPos;
    Vec2 startScale{1, 1};
    Vec2 startPos;
    Vec2 lastPosBeforeShoot;
    // The game it shoots for: whose turn colours the ring, and only a game in play shoots.
    Handle<PoolGameMaster> gameMaster;
    // The pointer the shot follows: the player's by default, a demo's when it drives.
    std::function<PrimaryPointer()> pointer;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

    void ManualControl();
    void ShowForceDirectionSprite(Vec2 currentTouchPos);
    void HideForceDirectionSprite();
    void ControlCameraSize();
    void Shoot();
    void ActiveShootFuntion();
    void DeactiveShootFuntion();
    void ShowActiveCircleSprite();
    void HideActiveCircleSprite();
    void RecoverPositionBeforeDrop();
    void Reset();
    void ResetToPosition(Vec2 position);
    // Lets go of a pull without shooting and widens the view back (the game was paused).
    void CancelAim();

    PrimaryPointer CurrentPointer() const;

private:
    void ReleasePointer();
    void ZoomBack();

    PrimaryPointer pointer_;
    TweenHandle ringShrink_;
};

}  // namespace cp
