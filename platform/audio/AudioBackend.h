#pragma once
#include <string>

namespace cp {

using LoopId = int;

// Plays sounds by name: one-shots, one music stream and per-object loops.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when no sound has that name.
    virtual bool HasSound(const std::string& name) const = 0;
    // Length in seconds at pitch 1, 0 when absent.
    virtual float SoundLength(const std::string& name) const = 0;
    virtual bool PlaySound(const std::string& name, float volume, float pitch) = 0;
    virtual void PlayMusic(const std::string& name, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    // A looping source whose volume and pitch may change every step; 0 when it cannot play.
    virtual LoopId StartLoop(const std::string& name, float volume, float pitch) = 0;
    virtual void SetLoop(LoopId id, float volume, float pitch) = 0;
    virtual void StopLoop(LoopId id) = 0;
};

}  // namespace cp
