#pragma once
#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundBank.h"
#include "platform/sdl/LoopMixer.h"

namespace cp {

// Sound through SDL_mixer: one-shots on a pool of channels, the music on a
// channel of its own, loops mixed in after the channels. Without an audio
// device every call still answers from the bank, and nothing is heard.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;

    // The bank must outlive the backend.
    explicit SdlAudioBackend(const SoundBank& bank);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when no device could be opened.
    bool Audible() const { return open_; }
    // The sound resampled for the device, made once per hundredth of pitch; null when silent or unknown.
    Mix_Chunk* Chunk(const std::string& name, float pitch);
    int LoopCount();

    bool HasSound(const std::string& name) const override { return bank_.Get(name) != nullptr; }
    float SoundLength(const std::string& name) const override;
    bool PlaySound(const std::string& name, float volume, float pitch) override;
    void PlayMusic(const std::string& name, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    LoopId StartLoop(const std::string& name, float volume, float pitch) override;
    void SetLoop(LoopId id, float volume, float pitch) override;
    void StopLoop(LoopId id) override;

private:
    // A chunk borrows its samples from here; map nodes never move.
    struct DeviceSound {
        std::vector<int16_t> samples;
        Mix_Chunk chunk{};
    };

    bool Open();
    static void MixLoops(void* self, Uint8* stream, int len);

    const SoundBank& bank_;
    bool audioStarted_ = false;
    bool open_ = false;
    std::map<std::pair<std::string, int>, DeviceSound> chunks_;
    // The audio thread reads the loops while the game changes them.
    std::mutex loopsMutex_;
    LoopMixer loops_{kRate};
    LoopId nextSilentLoop_ = 1;
};

}  // namespace cp
