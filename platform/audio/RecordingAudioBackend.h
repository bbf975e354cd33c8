#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace cp {

// Headless sound: nothing is heard; what played is kept so tests can assert it.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string name;
        float volume;
        float pitch;
    };

    // Sounds it knows, with their lengths; any name is known when this is empty.
    std::map<std::string, float> lengths;

    bool HasSound(const std::string& name) const override { return lengths.empty() || lengths.count(name); }
    float SoundLength(const std::string& name) const override;
    bool PlaySound(const std::string& name, float volume, float pitch) override;
    void PlayMusic(const std::string& name, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }
    LoopId StartLoop(const std::string& name, float volume, float pitch) override;
    void SetLoop(LoopId id, float volume, float pitch) override;
    void StopLoop(LoopId id) override { loops.erase(id); }

    int CountPlayed(const std::string& name) const;

    std::vector<Played> played;
    // Off for the program's own headless runs, whose history would only grow.
    bool keepPlayed = true;
    std::string music;
    float musicVolume = 0;
    std::map<LoopId, Played> loops;

private:
    LoopId nextLoop_ = 1;
};

}  // namespace cp
