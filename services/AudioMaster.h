#pragma once
#include "services/SoundPlayer.h"

namespace cp {

// The menu-level player: menu music and the sounds of buttons and panels.
class AudioMaster : public SoundPlayer {
public:
    static inline AudioMaster* Instance = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

protected:
    const char* EmitterName() const override { return "Sound"; }
    bool MaySound() const override;
    bool MayStartMusic() const override;
    AudioSource* MusicEmitter() override;
};

}  // namespace cp
