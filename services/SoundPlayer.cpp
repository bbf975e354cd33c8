/*
 * Plays named one-shot sounds and one looping music track for the players built on this class. A
 * sound gets its own emitter object, while music reuses the source that MusicEmitter supplies and
 * musicSource refers to. Both kinds of start first ask a May... hook and do nothing when it
 * refuses. Fades are routines that move the volume a little each frame. A single id, fade_, holds
 * the current one, so it has to be stopped before another starts.
 */
#include "services/SoundPlayer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "services/AutoDestroy.h"

namespace cp {

std::optional<std::string> SoundPlayer::GetAudioClip(const std::string& clipName) const {
    for (auto& c : clips)
        if (c.name == clipName) return c.audioClip;
    Log::Error("Clip " + clipName + " not found!");
    return std::nullopt;
}

std::optional<std::string> SoundPlayer::GetAudioClip(const std::string& clipName, float& length) const {
    for (auto& c : clips)
        if (c.name == clipName) {
            length = engine().audio().SoundLength(c.audioClip);
            return c.audioClip;
        }
    length = 0;
    return std::nullopt;
}

void SoundPlayer::PlaySound(const std::string& clip, float pitch, float volume) {
    if (!MaySound()) return;
    float length = 0;
    std::optional<std::string> sound = GetAudioClip(clip, length);
    Object* emitter = scene().CreateObject(EmitterName(), &object());
    auto* source = emitter->AddComponent<AudioSource>();
    source->pitch = pitch;
    source->volume = soundVolume * volume;
    if (sound) {
        source->clip = *sound;
        source->Play();
    }
    // The emitter is made even when the clip is absent; length is 0 then, so it gets a lifetime of
    // 0.
    emitter->AddComponent<AutoDestroy>()->lifeTime = length;
}

void SoundPlayer::PlayMusic(const std::string& name, float volume) {
    if (!MayStartMusic()) return;
    StartMusic(name, volume, true);
}

void SoundPlayer::PlayMusicWithoutFadeInVolume(const std::string& name) {
    if (!MayStartMusic()) return;
    StartMusic(name, musicVolume, false);
}

void SoundPlayer::StartMusic(const std::string& name, float volume, bool fade) {
    musicVolume = volume;
    AudioSource* src = MusicEmitter();
    // A fade still running from the previous track would go on writing its own volume over this
    // one.
    StopRoutine(fade_);
    src->clip = GetAudioClip(name).value_or("");
    src->music = true;
    src->loop = true;
    src->volume = fade ? 0 : musicVolume;
    src->Play();
    if (fade) fade_ = StartRoutine(FadeIn(musicVolume));
}

void SoundPlayer::StopMusic() {
    if (!musicSource) return;
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeOut());
}

void SoundPlayer::StopMusicWithoutFadeOutVolume() {
    StopRoutine(fade_);
    if (AudioSource* src = musicSource.Get()) {
        src->Stop();
        src->clip.clear();
    }
}

void SoundPlayer::SetMusicVolume(float musicVol) {
    musicVolume = musicVol;
    if (AudioSource* src = musicSource.Get()) src->SetVolume(musicVol);
}

// The handle is read again each frame, so a source that has gone is skipped. With target 0.8, half
// a second in gives 0.4.
Routine SoundPlayer::FadeIn(float target) {
    float percent = 0;
    while (true) {
        percent += time().deltaTime / 1.0f;
        if (AudioSource* src = musicSource.Get()) src->SetVolume(std::clamp(percent, 0.0f, 1.0f) * target);
        if (percent >= 1) co_return;
        co_await NextFrame{};
    }
}

Routine SoundPlayer::FadeOut() {
    // Starting from the current volume avoids a jump when music is stopped halfway through its
    // fade-in.
    float start = musicSource ? musicSource->volume : 0;
    float percent = 0;
    while (percent < 1) {
        percent += time().deltaTime / 1.0f;
        if (AudioSource* src = musicSource.Get()) src->SetVolume(start * (1 - std::clamp(percent, 0.0f, 1.0f)));
        co_await NextFrame{};
    }
    StopMusicWithoutFadeOutVolume();
}

}  // namespace cp
