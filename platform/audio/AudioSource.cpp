/*
 * Maps a component's settings onto the audio backend, as music, loop or one-shot. The playing flag
 * covers music and loops, so a one-shot leaves it false and neither Stop nor a volume change
 * reaches it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"

namespace cp {

void AudioSource::Play() {
    Stop();
    if (clip.empty()) return;
    AudioBackend& audio = engine().audio();
    if (music) {
        audio.PlayMusic(clip, volume);
        playing_ = true;
    } else if (loop) {
        loopId_ = audio.StartLoop(clip, volume, pitch);
        // The backend answers 0 when the loop cannot play.
        playing_ = loopId_ != 0;
    } else {
        audio.PlaySound(clip, volume, pitch);
    }
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (music)
        engine().audio().StopMusic();
    else if (loopId_)
        engine().audio().StopLoop(loopId_);
    loopId_ = 0;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    Apply();
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    Apply();
}

void AudioSource::Apply() {
    // While nothing plays, the new values wait in the fields for the next Play.
    if (!playing_) return;
    if (music)
        engine().audio().SetMusicVolume(volume);
    else if (loopId_)
        engine().audio().SetLoop(loopId_, volume, pitch);
}

}  // namespace cp
