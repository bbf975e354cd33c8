#include "services/AudioMaster.h"

namespace cp {

void AudioMaster::Start() {
    if (menuMusicAtStart()) PlayMusic("menu_music", 0.4f);
}

void AudioMaster::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool AudioMaster::MaySound() const { return soundOn(); }

// The menu music goes on when asked again, and stays off while music is switched off.
bool AudioMaster::MayStartMusic() const { return musicOn() && !IsMusicPlaying(); }

AudioSource* AudioMaster::MusicEmitter() {
    if (!musicSource) {
        AudioSource* own = GetComponent<AudioSource>();
        musicSource = own ? own : object().AddComponent<AudioSource>();
    }
    return musicSource.Get();
}

}  // namespace cp
