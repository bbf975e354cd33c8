#pragma once
#include <functional>

#include "services/SoundPlayer.h"

namespace cp {

// A game's own player. It asks the match's switches before every sound and
// before starting music, so a game never has to.
class AudioManager : public SoundPlayer {
public:
    std::function<bool()> soundOn = [] { return true; };
    std::function<bool()> musicOn = [] { return true; };

protected:
    const char* EmitterName() const override { return "PlayOneShot"; }
    bool MaySound() const override { return soundOn(); }
    bool MayStartMusic() const override { return musicOn(); }
    AudioSource* MusicEmitter() override;
};

}  // namespace cp
