#include "services/AudioMaster.h"

#include "match/GameMaster.h"

namespace cp {

void AudioMaster::Start() {
    bool testing = GameMaster::Instance && GameMaster::Instance->isTesting;
    if (!testing) PlayMusic("menu_music", 0.4f);
}

void AudioMaster::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool AudioMaster::MaySound() const { return GameMaster::Instance && GameMaster::Instance->enableSound; }

// The menu music goes on when asked again, and stays off while music is switched off.
bool AudioMaster::MayStartMusic() const {
    if (GameMaster::Instance && !GameMaster::Instance->enableMusic) return false;
    return !IsMusicPlaying();
}

AudioSource* AudioMaster::MusicEmitter() {
    if (!musicSource) {
        AudioSource* own = GetComponent<AudioSource>();
        musicSource = own ? own : object().AddComponent<AudioSource>();
    }
    return musicSource.Get();
}

}  // namespace cp
