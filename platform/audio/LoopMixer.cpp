/*
 * Mixes looping sounds into a float buffer, resampling each through its own cursor. Start, Set and
 * Stop merely change a loop's settings; the next Add carries them out by ramping the gain to its
 * new target.
 */
#include "platform/audio/LoopMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/PcmResample.h"

namespace cp {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

LoopId LoopMixer::Start(const Pcm& pcm, float volume, float pitch) {
    if (pcm.Frames() == 0) return 0;
    LoopId id = next_++;
    // Gain starts at 0, so the first buffer fades the loop in.
    loops_.emplace(id, Loop{&pcm, ClampVolume(volume), ClampPitch(pitch)});
    return id;
}

void LoopMixer::Set(LoopId id, float volume, float pitch) {
    auto it = loops_.find(id);
    if (it == loops_.end()) return;
    it->second.volume = ClampVolume(volume);
    it->second.pitch = ClampPitch(pitch);
}

void LoopMixer::Stop(LoopId id) {
    auto it = loops_.find(id);
    if (it == loops_.end()) return;
    // A loop that has been heard needs one more buffer to fade out; an unheard one has nothing to
    // fade.
    if (it->second.sounded)
        it->second.stopping = true;
    else
        loops_.erase(it);
}

void LoopMixer::Add(float* stereo, int frames) {
    if (frames <= 0) return;
    for (auto it = loops_.begin(); it != loops_.end();) {
        Add(it->second, stereo, frames);
        it = it->second.stopping ? loops_.erase(it) : std::next(it);
    }
}

void LoopMixer::Add(Loop& loop, float* stereo, int frames) {
    const double length = loop.pcm->Frames();
    // Source frames per output frame: a 22050 Hz sound at pitch 2 in a 44100 Hz mix steps by 1.
    const double step = double(loop.pitch) * loop.pcm->sampleRate / rate_;
    const float target = loop.stopping ? 0.0f : loop.volume;
    const float slope = (target - loop.gain) / float(frames);
    for (int f = 0; f < frames; ++f) {
        // Counting from f + 1 makes the last frame land on the target.
        float gain = loop.gain + slope * float(f + 1);
        StereoFrame s = FrameAt(*loop.pcm, loop.cursor, true);
        stereo[2 * size_t(f)] += s.left * gain;
        stereo[2 * size_t(f) + 1] += s.right * gain;
        loop.cursor += step;
        // The remainder is used because one step may exceed the length of a very short sound.
        if (loop.cursor >= length) loop.cursor = std::fmod(loop.cursor, length);
    }
    loop.gain = target;
    loop.sounded = true;
}

}  // namespace cp
