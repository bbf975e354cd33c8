/*
 * Reads sounds at fractional positions as stereo and keeps pitch and samples within range. FrameAt
 * checks the position before Read, which indexes unchecked.
 */
#include "platform/audio/PcmResample.h"

#include <algorithm>
#include <cmath>

namespace cp {

namespace {

StereoFrame Read(const Pcm& pcm, int frame) {
    const int16_t* s = &pcm.samples[size_t(frame) * size_t(pcm.channels)];
    return pcm.channels == 1 ? StereoFrame{float(s[0]), float(s[0])} : StereoFrame{float(s[0]), float(s[1])};
}

}  // namespace

float ClampPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }

// Clamped before the conversion, since 16 bits cannot hold louder values.
int16_t Saturate(float sample) { return int16_t(std::lround(std::clamp(sample, -32768.0f, 32767.0f))); }

StereoFrame FrameAt(const Pcm& pcm, double position, bool wrap) {
    int frames = pcm.Frames();
    int i = int(position);
    if (i < 0 || i >= frames) return {};
    int j = i + 1;
    StereoFrame a = Read(pcm, i);
    // After the last frame a loop blends into its first, other sounds into silence.
    StereoFrame b = j < frames ? Read(pcm, j) : wrap ? Read(pcm, 0) : StereoFrame{};
    float t = float(position - i);
    // Position 2.25 gives three quarters of frame 2 and one of frame 3.
    return {a.left + (b.left - a.left) * t, a.right + (b.right - a.right) * t};
}

}  // namespace cp
