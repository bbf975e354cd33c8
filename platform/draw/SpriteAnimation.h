#pragma once
#include "platform/draw/AnimationClip.h"
#include "platform/core/Component.h"

namespace cp {

class ShapeRenderer;

// Plays a clip on the ShapeRenderer of its object: every frame of the clip
// in turn at its frame rate. A clip that does not loop plays once and then
// gives the renderer back the picture it had before. Switching the object on
// plays the clip again from its first frame.
class SpriteAnimation : public Component {
public:
    AnimationClip clip;
    bool useUnscaledTime = false;
    bool playOnEnable = true;

    void Play();
    void Play(const AnimationClip& c);
    void Stop();
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    ShapeRenderer* Target() const;
    void Show(int frame);

    bool playing_ = false;
    int frame_ = 0;
    float timer_ = 0;
    Picture rest_;
};

}  // namespace cp
