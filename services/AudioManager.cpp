/*
 * Adds an audio source to its own object when music first needs one, then reuses it.
 */
#include "services/AudioManager.h"

namespace cp {

AudioSource* AudioManager::MusicEmitter() {
    if (!musicSource) musicSource = object().AddComponent<AudioSource>();
    return musicSource.Get();
}

}  // namespace cp
