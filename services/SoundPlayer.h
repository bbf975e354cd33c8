#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// What the menu player and the per-game players share: a table of named clips,
// one-shot emitters that remove themselves, and music that fades in and out over 1 s.
class SoundPlayer : public Component {
public:
    struct SoundClip {
        std::string name;
        std::string audioClip;  // the sound's name in the sound bank
    };

    std::vector<SoundClip> clips;
    float soundVolume = 1;
    float musicVolume = 1;
    Handle<AudioSource> musicSource;

    void PlaySound(const std::string& clip) { PlaySound(clip, 1, soundVolume); }
    void PlaySound(const std::string& clip, float pitch) { PlaySound(clip, pitch, soundVolume); }
    void PlaySound(const std::string& clip, float pitch, float volume);
    void PlayMusic(const std::string& name) { PlayMusic(name, 1); }
    void PlayMusic(const std::string& name, float volume);
    void PlayMusicWithoutFadeInVolume(const std::string& name);
    void StopMusic();
    void StopMusicWithoutFadeOutVolume();
    void SetMusicVolume(float musicVol);
    void SetSoundVolume(float soundVol) { soundVolume = soundVol; }

    // Logs "Clip <name> not found!" when absent.
    std::optional<std::string> GetAudioClip(const std::string& clipName) const;
    // Silent when absent; length 0 then.
    std::optional<std::string> GetAudioClip(const std::string& clipName, float& length) const;

    bool IsMusicPlaying() const { return musicSource && musicSource->IsPlaying(); }

protected:
    virtual const char* EmitterName() const = 0;
    virtual bool MaySound() const { return true; }
    virtual bool MayStartMusic() const { return true; }
    virtual AudioSource* MusicEmitter() = 0;
    void StartMusic(const std::string& name, float volume, bool fade);

private:
    Routine FadeIn(float target);
    Routine FadeOut();

    RoutineId fade_ = 0;
};

}  // namespace cp
