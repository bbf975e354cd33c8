#pragma once
#include <SDL.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundMixer.h"

namespace cp {

// Sound on the SDL audio device, mixed in its callback. The device opens on a
// thread of its own, so start-up never waits for it; what plays before it is
// open starts when it is. Without a device every call still answers from the
// bank, and nothing is heard.
class SdlAudioBackend : public AudioBackend {
public:
    // The rate the sounds are made at: the device is asked for it, so nothing is converted.
    static constexpr int kRate = SoundSynth::kRate;
    // About 12 ms a buffer: a tap is heard sooner, and closing (SDL lets two buffers drain) ends sooner.
    static constexpr int kBufferFrames = 512;

    // The bank must outlive the backend.
    explicit SdlAudioBackend(const SoundBank& bank);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Waits for the device to open; false when none could be.
    bool Audible();
    // What the mixer holds now, for tests: one-shot volumes (oldest first), the music, the loops.
    std::vector<float> PlayingVolumes();
    bool MusicPlaying();
    float MusicVolume();
    int LoopCount();

    bool HasSound(const std::string& name) const override { return SoundBank::Has(name); }
    float SoundLength(const std::string& name) const override { return SoundBank::Seconds(name); }
    bool PlaySound(const std::string& name, float volume, float pitch) override;
    void PlayMusic(const std::string& name, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    LoopId StartLoop(const std::string& name, float volume, float pitch) override;
    void SetLoop(LoopId id, float volume, float pitch) override;
    void StopLoop(LoopId id) override;

private:
    enum class State { OPENING, OPEN, OFF };

    void Open();
    // Off for good: says so once, from the game's thread.
    bool Off();
    static void Fill(void* self, Uint8* stream, int len);

    const SoundBank& bank_;
    // The audio thread mixes while the game starts and stops sounds.
    std::mutex mutex_;
    SoundMixer mixer_{kRate};
    std::atomic<State> state_{State::OPENING};
    std::string failure_;  // written by the opener before it says OFF
    bool failureTold_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::thread opener_;
};

}  // namespace cp
