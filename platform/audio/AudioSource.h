#pragma once
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace cp {

// A sound emitter on an object. One-shots play to their end; a looping source
// (or the music stream) follows volume and pitch changes while it plays.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool music = false;  // the one music stream of the program

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void SetVolume(float v);
    void SetPitch(float p);

    void OnDisable() override { Stop(); }

private:
    void Apply();

    bool playing_ = false;
    LoopId loopId_ = 0;
};

}  // namespace cp
