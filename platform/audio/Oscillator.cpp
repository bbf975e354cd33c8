#include "platform/audio/Oscillator.h"

#include <cmath>

namespace cp {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Brings a phase that lies in 0..2 back into 0..1.
float Wrap(float t) { return t >= 1 ? t - 1 : t; }

// Polynomial band-limited step: takes the aliasing edge off saw and pulse waves.
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Zero-mean pulse starting on a rising edge.
float PulseAt(float t, float dt, float duty) {
    float v = (t < duty ? 1.0f : -1.0f) + Blep(t, dt) - Blep(Wrap(t + 1 - duty), dt);
    return v - (2 * duty - 1);
}

}  // namespace

Oscillator::Oscillator(Wave wave, const Pitch& pitch, float seconds, float duty)
    : wave_(wave),
      pitch_(pitch),
      seconds_(seconds),
      duty_(duty),
      steady_(pitch.from == pitch.to && pitch.vibratoDepth == 0),
      steadyDt_(pitch.from / SoundSynth::kRate) {}

Oscillator Oscillator::Fm(const Pitch& carrier, float ratio, float index, float indexHalfLife, float seconds) {
    Oscillator o(Wave::SINE, carrier, seconds);
    o.kind_ = Kind::FM;
    o.steady_ = false;
    o.ratio_ = ratio;
    o.fmIndex_ = index;
    o.halfLife_ = indexHalfLife;
    return o;
}

float Oscillator::Step() const {
    return steady_ ? steadyDt_ : pitch_.At(static_cast<float>(index_) / SoundSynth::kRate, seconds_) / SoundSynth::kRate;
}

// Each wave gets its own loop, so the choice is made once per block, not per sample.
void Oscillator::Render(float* out, size_t count) {
    if (kind_ == Kind::FM) return RenderFm(out, count);
    switch (wave_) {
        case Wave::SQUARE:
            return Run(out, count, [duty = duty_](float t, float dt) { return PulseAt(t, dt, duty); });
        case Wave::TRIANGLE:  // starts at 0, rising, like the sine
            return Run(out, count, [](float t, float) { return 4 * std::fabs(Wrap(t + 0.75f) - 0.5f) - 1; });
        case Wave::SAW:
            return Run(out, count, [](float t, float dt) {
                float u = Wrap(t + 0.5f);
                return 2 * u - 1 - Blep(u, dt);
            });
        case Wave::SINE:
            break;
    }
    Run(out, count, [](float t, float) { return std::sin(kTwoPi * t); });
}

void Oscillator::RenderFm(float* out, size_t count) {
    for (size_t i = 0; i < count; ++i, ++index_) {
        float t = static_cast<float>(index_) / SoundSynth::kRate;
        float dt = pitch_.At(t, seconds_) / SoundSynth::kRate;
        float depth = halfLife_ > 0 ? fmIndex_ * std::exp2(-t / halfLife_) : fmIndex_;
        out[i] = std::sin(kTwoPi * phase_ + depth * std::sin(kTwoPi * modPhase_));
        phase_ = Wrap(phase_ + dt);
        modPhase_ = modPhase_ + dt * ratio_;
        modPhase_ -= std::floor(modPhase_);
    }
}

}  // namespace cp
