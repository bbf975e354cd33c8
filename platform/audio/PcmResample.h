#pragma once
#include <cstdint>

#include "platform/audio/Pcm.h"

namespace cp {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

// Pitches outside this range are held at its ends: slower only drones, faster is noise.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
float ClampPitch(float pitch);

int16_t Saturate(float sample);

// The frame at a fractional position, between its two neighbours. Past the last
// frame a loop wraps to its start; a one-shot fades into silence.
StereoFrame FrameAt(const Pcm& pcm, double position, bool wrap);

}  // namespace cp
