#pragma once
#include <cstdint>
#include <vector>

namespace cp {

// A sound ready for playback: 16-bit samples, interleaved left/right when stereo.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float Seconds() const { return sampleRate > 0 ? static_cast<float>(Frames()) / sampleRate : 0.0f; }
};

}  // namespace cp
