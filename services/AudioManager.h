#pragma once
#include "services/SoundPlayer.h"

namespace cp {

// A game's own player; the game checks the sound and music switches before calling it.
class AudioManager : public SoundPlayer {
protected:
    const char* EmitterName() const override { return "PlayOneShot"; }
    AudioSource* MusicEmitter() override;
};

}  // namespace cp
