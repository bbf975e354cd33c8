#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/Pcm.h"

namespace cp {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

// Pitches outside this range are held at its ends: slower would make huge buffers, faster is noise.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
float ClampPitch(float pitch);

int16_t Saturate(float sample);

// The frame at a fractional position, between its two neighbours. Past the last
// frame a loop wraps to its start; a one-shot fades into silence.
StereoFrame FrameAt(const Pcm& pcm, double position, bool wrap);

// The sound as the device plays it: interleaved stereo at `rate`, `pitch` times faster.
std::vector<int16_t> ToDeviceStereo(const Pcm& pcm, float pitch, int rate);

}  // namespace cp
