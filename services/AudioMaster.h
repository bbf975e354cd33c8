#pragma once
#include <functional>

#include "services/SoundPlayer.h"

namespace cp {

// The menu-level player: menu music and the sounds of buttons and panels.
// The match hands it its switches; without a match it stays silent but for music.
class AudioMaster : public SoundPlayer {
public:
    static inline AudioMaster* Instance = nullptr;

    std::function<bool()> soundOn = [] { return false; };
    std::function<bool()> musicOn = [] { return true; };
    // Off while the developer switch skips the menus.
    std::function<bool()> menuMusicAtStart = [] { return true; };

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
