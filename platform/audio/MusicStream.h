#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/MusicSequencer.h"

namespace cp {

// Plays a score round and round, synthesising each note as it sounds: only the
// notes ringing now are held, never the whole song. The score must outlive it.
class MusicStream {
public:
    explicit MusicStream(const MusicSequencer& score);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Adds the next `frames` interleaved stereo frames, in full-scale 16-bit units, times `gain`.
    void Add(float* stereo, int frames, float gain = 1);
    // Notes sounding now.
    size_t Sounding() const { return playing_.size(); }

private:
    struct Voice;

    // Sets an event sounding, `done` samples into it, from `offset` into the current block.
    void Begin(size_t event, int done, int offset);
    void AddSegment(float* stereo, int frames, float gain);

    const MusicSequencer& score_;
    std::vector<size_t> byStart_;  // events in order of their start
    size_t nextStart_ = 0;         // the next of byStart_ to begin
    int position_ = 0;             // sample of the loop
    std::vector<std::unique_ptr<Voice>> playing_;  // in the order of the score, which is the order of the mix
    std::vector<float> left_, right_, scratch_;
};

}  // namespace cp
