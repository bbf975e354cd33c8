#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/LoopMixer.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/Pcm.h"

namespace cp {

// Sums all that sounds into one interleaved stereo 16-bit stream: one-shots on
// a pool of channels (when all are busy the one playing longest gives way),
// the music (a score rendered as it plays, or a looping sound) and per-object
// loops. Sounds keep their own format; mono ones go to both sides, and pitch
// is a resampling step, so no converted copy of any sound is ever made.
// Not thread-safe: the owner guards it against its audio thread.
class SoundMixer {
public:
    static constexpr int kEffectChannels = 31;

    explicit SoundMixer(int rate);

    // The sound must outlive its playing.
    void Play(const Pcm& pcm, float volume, float pitch);
    // One-shots sounding, and their volumes, oldest first.
    std::vector<float> PlayingVolumes() const;

    // Replaces the music, which plays round and round until stopped.
    void PlayMusic(std::unique_ptr<MusicStream> score, float volume);
    void PlayMusic(const Pcm& loop, float volume);
    // Reached over the next mixed buffer, so fades do not step.
    void SetMusicVolume(float volume);
    void StopMusic();
    bool MusicPlaying() const { return music_ || musicLoop_; }
    float MusicVolume() const { return musicVolume_; }

    LoopMixer& loops() { return loops_; }

    // Writes the next `frames` frames, saturating.
    void Mix(int16_t* stereo, int frames);

private:
    struct Shot {
        const Pcm* pcm;
        float volume;
        double step;  // source frames per output frame
        long made = 0;
        long started;
    };

    void AddShots(int frames);
    void AddMusic(int frames);

    int rate_;
    std::vector<Shot> shots_;
    long nextShot_ = 0;
    LoopMixer loops_;
    std::unique_ptr<MusicStream> music_;
    LoopId musicLoop_ = 0;
    float musicVolume_ = 0, musicGain_ = 0;  // asked for, and reached at the end of the last buffer
    std::vector<float> sum_, musicMix_;
};

}  // namespace cp
