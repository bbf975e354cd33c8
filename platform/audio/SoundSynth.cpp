/*
 * Builds sounds as float vectors and turns them into 16-bit PCM. Sources such as Tone, Noise and
 * Fm allocate a signal of Samples(seconds) samples; envelopes and filters take a signal by value,
 * rewrite it sample by sample and return it, while Mix layers one signal into another at a time
 * offset. Levels are free to drift along the way, because OneShot, Loop and StereoLoop measure the
 * result, scale it to a peak and only then round to integers, so one of them has to come last.
 * Filter state lives in locals, so each call starts afresh.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NoiseSource.h"
#include "platform/audio/OnePole.h"
#include "platform/audio/Oscillator.h"

namespace cp {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Feeds every sample through `filter(x, cutoff)` while the cutoff sweeps exponentially.
template <class Filter>
void Sweep(Signal& s, float hz, float toHz, Filter filter) {
    // The ratio is the size-th root of toHz / hz, so one multiplication per sample lands on toHz
    // just after the last one: 8000 to 500 Hz over 4 samples gives 0.5 and cutoffs of 8000, 4000,
    // 2000 and 1000. A toHz of 0 keeps the cutoff steady.
    float ratio = (toHz > 0 && !s.empty()) ? std::pow(toHz / hz, 1.0f / static_cast<float>(s.size())) : 1.0f;
    float fc = hz;
    for (float& x : s) {
        x = filter(x, fc);
        fc *= ratio;
    }
}

float PeakOf(const Signal& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

float RmsOf(const Signal& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void RemoveMean(Signal& s) {
    if (s.empty()) return;
    double sum = 0;
    for (float x : s) sum += x;
    float mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& x : s) x -= mean;
}

// Fades `count` samples from `from` (which lies within the signal) in or out.
void Ramp(Signal& s, size_t from, size_t count, bool rising) {
    count = std::min(count, s.size() - from);
    for (size_t i = 0; i < count; ++i) {
        // With a count of 4 a rising ramp weighs 0, 0.25, 0.5, 0.75 and a falling one the reverse,
        // so the outermost sample becomes exactly zero.
        float w = static_cast<float>(rising ? i : count - 1 - i) / static_cast<float>(count);
        s[from + i] *= w;
    }
}

void FadeOut(Signal& s, float seconds) {
    // Capped at the signal's length, or the unsigned subtraction below would wrap for a sound
    // shorter than the fade.
    size_t n = std::min(static_cast<size_t>(SoundSynth::Samples(seconds)), s.size());
    Ramp(s, s.size() - n, n, false);
}

int16_t ToSample(float x, float scale) { return static_cast<int16_t>(std::lrint(x * scale * 32767.0f)); }

// A silent signal gets scale 0 and stays silent instead of dividing by zero.
float ScaleFor(float peakNow, float peak) { return peakNow > 0 ? peak / peakNow : 0.0f; }

Pcm MonoPcm(const Signal& s, float peak) {
    float scale = ScaleFor(PeakOf(s), peak);
    Pcm pcm;
    pcm.sampleRate = SoundSynth::kRate;
    pcm.samples.reserve(s.size());
    for (float x : s) pcm.samples.push_back(ToSample(x, scale));
    return pcm;
}

}  // namespace

// A glide closes 63% of the gap per time constant: 160 to 48 Hz with 0.035 is near 89 Hz after 35
// ms. Without one the path is geometric, so 400 to 100 Hz passes 200 halfway, and the clamp holds
// `to` past the end. Vibrato scales the result last.
float Pitch::At(float t, float length) const {
    float f = from;
    if (from != to) {
        if (glide > 0)
            f = to + (from - to) * std::exp(-t / glide);
        else
            f = from * std::pow(to / from, std::clamp(t / length, 0.0f, 1.0f));
    }
    if (vibratoDepth != 0) f *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
    return f;
}

int SoundSynth::Samples(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

float SoundSynth::Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

Signal SoundSynth::Tone(Wave wave, const Pitch& pitch, float seconds) {
    Signal out(Samples(seconds));
    Oscillator(wave, pitch, seconds).Render(out.data(), out.size());
    return out;
}

Signal SoundSynth::Pulse(const Pitch& pitch, float seconds, float duty) {
    Signal out(Samples(seconds));
    Oscillator(Wave::SQUARE, pitch, seconds, duty).Render(out.data(), out.size());
    return out;
}

Signal SoundSynth::Noise(float seconds, uint32_t seed) {
    NoiseSource noise(seed);
    Signal out(Samples(seconds));
    for (float& x : out) x = noise.Bipolar();
    return out;
}

Signal SoundSynth::SteppedNoise(const Pitch& pitch, float seconds, uint32_t seed) {
    NoiseSource noise(seed);
    float held = noise.Bipolar();
    Signal out(Samples(seconds));
    Oscillator(Wave::SINE, pitch, seconds).Run(out.data(), out.size(), [&](float t, float dt) {
        // A new random value is drawn only when t + dt reaches 1; the other samples repeat the
        // held one.
        if (t + dt >= 1) held = noise.Bipolar();
        return held;
    });
    return out;
}

Signal SoundSynth::Fm(const Pitch& carrier, float ratio, float index, float indexHalfLife, float seconds) {
    Signal out(Samples(seconds));
    Oscillator::Fm(carrier, ratio, index, indexHalfLife, seconds).Render(out.data(), out.size());
    return out;
}

Signal SoundSynth::Chord(Wave wave, std::initializer_list<float> hz, float seconds) {
    Signal out;
    // Each voice is weighted by 1 / count, so the sum peaks no higher than its loudest voice would
    // alone.
    for (float f : hz) Mix(out, Tone(wave, Pitch::Steady(f), seconds), 1.0f / static_cast<float>(hz.size()));
    return out;
}

Signal SoundSynth::Arpeggio(Wave wave, std::initializer_list<float> hz, float step, float halfLife) {
    Signal out;
    float at = 0;
    for (float f : hz) {
        // Six half-lives bring a note down to 1/64, quiet enough for Decay's closing fade to end
        // it. Mix lengthens the output as needed, so notes overlap when `step` is shorter than
        // that tail.
        Mix(out, Decay(Tone(wave, Pitch::Steady(f), halfLife * 6), 0.004f, halfLife), 1, at);
        at += step;
    }
    return out;
}

Signal SoundSynth::Kick() {
    Signal body = Decay(Tone(Wave::SINE, {160, 48, 0.035f}, 0.32f), 0.002f, 0.07f);
    Mix(body, Decay(LowPass(Noise(0.01f, 7), 3000), 0.0005f, 0.002f), 0.4f);
    return body;
}

Signal SoundSynth::Snare(uint32_t seed) {
    Signal rattle = Decay(HighPass(Noise(0.22f, seed), 1200), 0.001f, 0.045f);
    Mix(rattle, Decay(Tone(Wave::TRIANGLE, {240, 170, 0.02f}, 0.1f), 0.001f, 0.025f), 0.8f);
    return rattle;
}

Signal SoundSynth::HiHat(float seconds, uint32_t seed) {
    // A fifth of the length as half-life leaves about 1/32 of the level at the end, whatever
    // length is asked for.
    return Decay(BandPass(HighPass(Noise(seconds, seed), 7000), 7000, 0.8f), 0.0005f, seconds / 5);
}

Signal SoundSynth::Clap(uint32_t seed, float hz) {
    // A few hands meet within 20 ms, then the room answers with a short tail.
    Signal clap;
    // Bursts start at 0, 8 and 16 ms and last 12 ms, so neighbours overlap. They use seed to seed
    // + 2 and the tail seed + 3, so claps meant to share no noise need seeds at least 4 apart.
    for (uint32_t burst = 0; burst < 3; ++burst)
        Mix(clap, Decay(Noise(0.012f, seed + burst), 0.0005f, 0.002f), 1, static_cast<float>(burst) * 0.008f);
    Mix(clap, Decay(Noise(0.12f, seed + 3), 0.001f, 0.022f), 0.8f, 0.02f);
    return LowPass2(HighPass(BandPass(std::move(clap), hz, 1.2f), hz * 0.4f), 9000);
}

// Release multiplies whatever attack, decay or sustain yields, so a note may be released before it
// settles. With the defaults and a 0.2 s note, release starts at 0.15 s, and at 0.175 s the level
// is 0.7 * 0.5 = 0.35. The strict comparisons skip a zero attack or decay before it could be a
// divisor.
float Adsr::Level(float t, float length) const {
    float level = sustain;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    if (t > std::max(0.0f, length - release)) level *= std::max(0.0f, (length - t) / release);
    return level;
}

Signal SoundSynth::Envelope(Signal s, const Adsr& env) {
    float length = static_cast<float>(s.size()) / kRate;
    for (size_t i = 0; i < s.size(); ++i) s[i] *= env.Level(static_cast<float>(i) / kRate, length);
    return s;
}

Signal SoundSynth::Decay(Signal s, float attack, float halfLife) {
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        s[i] *= t < attack ? t / attack : std::exp2(-(t - attack) / halfLife);
    }
    // An exponential never reaches zero, so without this fade the cut at the end could click.
    FadeOut(s, 0.003f);
    return s;
}

Signal SoundSynth::Tremolo(Signal s, float hz, float depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The gain starts at 1 and dips to 1 - depth in mid-cycle: a depth of 0.4 swings between 1
        // and 0.6.
        s[i] *= 1 - depth * (0.5f - 0.5f * std::cos(kTwoPi * hz * t));
    }
    return s;
}

Signal SoundSynth::Multiply(Signal s, const Signal& by) {
    // The result keeps the length of `s`; whatever lies beyond the end of `by` is silenced.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= i < by.size() ? by[i] : 0.0f;
    return s;
}

Signal SoundSynth::LowPass(Signal s, float hz, float toHz) {
    OnePole lp(false, kRate);
    Sweep(s, hz, toHz, [&](float x, float fc) { return lp.Step(x, fc); });
    return s;
}

Signal SoundSynth::LowPass2(Signal s, float hz, float toHz) { return LowPass(LowPass(std::move(s), hz, toHz), hz, toHz); }

Signal SoundSynth::HighPass(Signal s, float hz, float toHz) {
    OnePole hp(true, kRate);
    Sweep(s, hz, toHz, [&](float x, float fc) { return hp.Step(x, fc); });
    return s;
}

Signal SoundSynth::BandPass(Signal s, float hz, float q, float toHz) {
    // Chamberlin state-variable filter; stable while the cutoff stays below a sixth of the rate.
    float low = 0, band = 0, damp = 1 / q, lastFc = -1, f = 0;
    Sweep(s, hz, toHz, [&](float x, float fc) {
        // The sine is recomputed only when the cutoff moves, so a steady filter pays for it once;
        // the initial -1 forces that first computation.
        if (fc != lastFc) {
            lastFc = fc;
            // Cutoffs above 7350 Hz are held there, where f reaches 1.
            f = 2 * std::sin(kPi * std::min(fc, kRate / 6.0f) / kRate);
        }
        // The order matters: `low` uses the previous `band`, `high` the new `low`, and `band` the
        // new `high`.
        low += f * band;
        float high = x - low - damp * band;
        band += f * high;
        return band * damp;
    });
    return s;
}

void SoundSynth::Mix(Signal& into, const Signal& s, float gain, float atSeconds) {
    size_t at = Samples(atSeconds);
    // Grows the target with silence when the layer runs past its end, and never shortens it. A
    // negative offset counts as 0, since Samples clamps it.
    if (into.size() < at + s.size()) into.resize(at + s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) into[at + i] += s[i] * gain;
}

Signal SoundSynth::Gain(Signal s, float gain) {
    for (float& x : s) x *= gain;
    return s;
}

Signal SoundSynth::Normalise(Signal s, float peak) {
    float scale = ScaleFor(PeakOf(s), peak);
    return Gain(std::move(s), scale);
}

Signal SoundSynth::Drive(Signal s, float amount) {
    // Normalising first makes `amount` mean the same for quiet and loud input. Dividing by
    // tanh(amount) brings the peak back to 1: with an amount of 2, a sample of 0.5 comes out near
    // 0.79. The amount must not be zero.
    s = Normalise(std::move(s));
    float out = 1 / std::tanh(amount);
    for (float& x : s) x = std::tanh(amount * x) * out;
    return s;
}

Pcm SoundSynth::OneShot(Signal s, float peak, float maxRms) {
    // Filtering precedes the fades because it would move the end samples off zero again.
    s = HighPass(std::move(s), 20);
    Ramp(s, 0, Samples(0.001f), true);
    FadeOut(s, 0.005f);
    float rmsAtPeak = RmsOf(s) * ScaleFor(PeakOf(s), 1.0f);
    // A full square wave has an RMS of 1 at peak 1, so the defaults cap it at 0.25; a sparse sound
    // with 0.2 would allow 1.25 and keeps the 0.89 peak.
    return MonoPcm(s, rmsAtPeak > 0 ? std::min(peak, maxRms / rmsAtPeak) : peak);
}

Pcm SoundSynth::Loop(Signal s, float peak) {
    // Subtracting a constant shifts both ends equally. A high-pass would start from empty state
    // and spoil the join.
    RemoveMean(s);
    return MonoPcm(s, peak);
}

Pcm SoundSynth::StereoLoop(Signal left, Signal right, float peak) {
    RemoveMean(left);
    RemoveMean(right);
    // The left channel sets the length: the right is cut or padded with silence to match, since
    // the samples are interleaved in pairs.
    right.resize(left.size(), 0.0f);
    // One scale taken from the louder channel preserves the balance between the two.
    float scale = ScaleFor(std::max(PeakOf(left), PeakOf(right)), peak);
    Pcm pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 2;
    pcm.samples.reserve(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        pcm.samples.push_back(ToSample(left[i], scale));
        pcm.samples.push_back(ToSample(right[i], scale));
    }
    return pcm;
}

}  // namespace cp
