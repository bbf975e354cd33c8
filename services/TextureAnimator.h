#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/draw/Picture.h"

namespace cp {

// Frame-by-frame animation over a list of pictures, on the object's
// ShapeRenderer, or on its overlay Image when `isUI`. A run that does not loop
// steps through the frames once (the first is the resting pose, so it is not
// shown), then gives back the picture it started with; switching the object
// on plays it again.
class TextureAnimator : public Component {
public:
    std::vector<Picture> frames;
    bool isUI = false;
    float framesPerSecond = 30;
    bool loop = true;
    bool useUnscaledDeltaTime = false;
    bool enable = true;

    float timer = 0;
    float timerOffOneFrame = 0;  // seconds per frame, from framesPerSecond each frame
    int currentFrame = 0;
    bool newFrame = false;  // a step happened this frame

    void Start() override;
    void OnEnable() override { enable = true; }
    void Update() override;

    void SetTimerMax(float timerMax) { timerOffOneFrame = timerMax; }

private:
    Picture* Target() const;
    void Show(const Picture& p);
    void Step();

    Picture startPicture_;
};

}  // namespace cp
