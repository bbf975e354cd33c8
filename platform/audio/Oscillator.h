#pragma once
#include <cstddef>

#include "platform/audio/SoundSynth.h"

namespace cp {

// One tone, sample after sample along its pitch: made whole by SoundSynth, or a
// block at a time while music plays. Each call carries on where the last ended.
class Oscillator {
public:
    // A wave; SQUARE takes `duty` as the share of each period spent high.
    Oscillator(Wave wave, const Pitch& pitch, float seconds, float duty = 0.5f);
    // Two-operator FM; the index decays with `indexHalfLife` (0 keeps it steady).
    static Oscillator Fm(const Pitch& carrier, float ratio, float index, float indexHalfLife, float seconds);

    void Render(float* out, size_t count);

    // Runs `shape(phase, phaseStep)` for each sample: waves of one's own (stepped noise).
    template <class Shape>
    void Run(float* out, size_t count, Shape shape) {
        for (size_t i = 0; i < count; ++i, ++index_) {
            float dt = Step();
            out[i] = shape(phase_, dt);
            phase_ += dt;
            if (phase_ >= 1) phase_ -= 1;
        }
    }

private:
    enum class Kind { WAVE, FM };

    float Step() const;
    void RenderFm(float* out, size_t count);

    Kind kind_ = Kind::WAVE;
    Wave wave_;
    Pitch pitch_;
    float seconds_;
    float duty_;
    bool steady_;
    float steadyDt_;
    float ratio_ = 1, fmIndex_ = 0, halfLife_ = 0;
    float phase_ = 0, modPhase_ = 0;
    size_t index_ = 0;  // samples made so far
};

}  // namespace cp
