/*
 * Animates by swapping whole pictures into the ShapeRenderer. Play saves the renderer's picture
 * and shows frame 0, Update turns elapsed time into frame steps, and Stop puts the saved picture
 * back.
 */
#include "platform/draw/SpriteAnimation.h"

#include "platform/time/Clock.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

ShapeRenderer* SpriteAnimation::Target() const { return GetComponent<ShapeRenderer>(); }

void SpriteAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void SpriteAnimation::Play(const AnimationClip& c) {
    Stop();
    clip = c;
    Play();
}

void SpriteAnimation::Play() {
    ShapeRenderer* r = Target();
    if (!r || clip.frames.empty()) return;
    // On a restart while playing, the renderer holds a clip frame, so the picture saved earlier is
    // kept.
    if (!playing_) rest_ = r->picture;
    playing_ = true;
    timer_ = 0;
    Show(0);
}

void SpriteAnimation::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (ShapeRenderer* r = Target()) r->picture = rest_;
}

void SpriteAnimation::Show(int frame) {
    frame_ = frame;
    if (ShapeRenderer* r = Target()) r->picture = clip.frames[size_t(frame)];
}

void SpriteAnimation::Update() {
    if (!playing_ || clip.framesPerSecond <= 0) return;
    timer_ += useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    float step = 1 / clip.framesPerSecond;
    int frame = frame_;
    // At 10 frames per second a 0.25 s update takes two steps and leaves 0.05 s for the next.
    while (timer_ >= step) {
        timer_ -= step;
        if (++frame < int(clip.frames.size())) continue;
        if (!clip.loop) return Stop();
        frame = 0;
    }
    if (frame != frame_) Show(frame);
}

}  // namespace cp
