/*
 * Update turns elapsed time into whole steps through the frames and shows only the frame it ends
 * on, so a slow frame skips pictures instead of lagging. At 30 frames per second, 0.08 s makes two
 * steps and keeps about 0.013 s in the timer.
 */
#include "services/TextureAnimator.h"

#include "platform/time/Clock.h"
#include "platform/overlay/Image.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

Picture* TextureAnimator::Target() const {
    if (isUI) {
        Image* img = GetComponent<Image>();
        return img ? &img->picture : nullptr;
    }
    ShapeRenderer* r = GetComponent<ShapeRenderer>();
    return r ? &r->picture : nullptr;
}

void TextureAnimator::Show(const Picture& p) {
    if (Picture* target = Target()) *target = p;
}

void TextureAnimator::Start() {
    if (Picture* target = Target()) startPicture_ = *target;
}

void TextureAnimator::Update() {
    if (frames.empty()) return;
    timerOffOneFrame = 1 / framesPerSecond;
    if (!enable) {
        Show(startPicture_);
        currentFrame = 0;
        timer = 0;
        return;
    }
    timer += useUnscaledDeltaTime ? time().unscaledDeltaTime : time().deltaTime;
    newFrame = false;
    while (timer >= timerOffOneFrame) {
        timer -= timerOffOneFrame;
        Step();
    }
    // When a run without loop ends, Step has cleared enable, so nothing is drawn here; the next
    // Update puts the starting picture back.
    if (newFrame && enable) Show(frames[size_t(currentFrame)]);
}

void TextureAnimator::Step() {
    newFrame = true;
    if (++currentFrame < int(frames.size())) return;
    currentFrame = 0;
    if (!loop) enable = false;
}

}  // namespace cp
