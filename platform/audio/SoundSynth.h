#pragma once
#include <cstdint>
#include <compare>
#include <initializer_list>
#include <vector>

#include "platform/audio/Pcm.h"

namespace cp {

// Mono float samples at SoundSynth::kRate, unscaled until turned into a Pcm.
using Signal = std::vector<float>;

enum class Wave { SINE, SQUARE, TRIANGLE, SAW };

// Frequency over a tone's life. Without `glide` it moves exponentially from
// `from` to `to` across the whole tone; with `glide` it falls (or rises) towards
// `to` with that time constant, which is what drums and lasers want.
struct Pitch {
    float from = 440;
    float to = 440;
    float glide = 0;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the frequency

    static Pitch Steady(float hz) { return {hz, hz}; }
    float At(float t, float length) const;
};

struct Adsr {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // The level `t` seconds into a note `length` seconds long, release included.
    float Level(float t, float length) const;
    auto operator<=>(const Adsr&) const = default;
};

// Small building blocks for the game's synthesised sounds. Oscillators return new
// signals; envelopes and filters work in place.
class SoundSynth {
public:
    static constexpr int kRate = 44100;

    static int Samples(float seconds);
    static float Midi(float note);  // equal temperament, 69 = A4 = 440 Hz

    // Oscillators.
    static Signal Tone(Wave wave, const Pitch& pitch, float seconds);
    static Signal Pulse(const Pitch& pitch, float seconds, float duty);
    static Signal Noise(float seconds, uint32_t seed);
    // Noise held for one period of `pitch`: a crunchy, pitched noise.
    static Signal SteppedNoise(const Pitch& pitch, float seconds, uint32_t seed);
    // Two-operator FM; the index decays with `indexHalfLife` (0 keeps it steady).
    static Signal Fm(const Pitch& carrier, float ratio, float index, float indexHalfLife, float seconds);
    static Signal Chord(Wave wave, std::initializer_list<float> hz, float seconds);
    // Notes one after another, `step` apart, each decaying with `halfLife`.
    static Signal Arpeggio(Wave wave, std::initializer_list<float> hz, float step, float halfLife);

    // Drum voices, shared by the music and the crowd sounds.
    static Signal Kick();
    static Signal Snare(uint32_t seed);
    static Signal HiHat(float seconds, uint32_t seed);
    static Signal Clap(uint32_t seed, float hz);

    // Envelopes and filters take the signal by value and hand it back changed,
    // so steps nest: Decay(LowPass(Noise(0.2f, 3), 800), 0.001f, 0.05f).
    static Signal Envelope(Signal s, const Adsr& env);
    static Signal Decay(Signal s, float attack, float halfLife);  // ends on a short fade to zero
    static Signal Tremolo(Signal s, float hz, float depth);
    static Signal Multiply(Signal s, const Signal& by);  // ring/amplitude modulation

    // One-pole filters; with a second frequency the cutoff sweeps exponentially.
    static Signal LowPass(Signal s, float hz, float toHz = 0);
    static Signal HighPass(Signal s, float hz, float toHz = 0);
    // Two one-poles in a row (12 dB per octave) for what must stay dark.
    static Signal LowPass2(Signal s, float hz, float toHz = 0);
    // Resonant band-pass with unit gain at the centre.
    static Signal BandPass(Signal s, float hz, float q, float toHz = 0);

    // Mixing.
    static void Mix(Signal& into, const Signal& s, float gain = 1, float atSeconds = 0);
    static Signal Gain(Signal s, float gain);
    static Signal Normalise(Signal s, float peak = 1);
    static Signal Drive(Signal s, float amount);  // soft saturation for grit, peak 1 after

    // Output. One-shots lose DC and get a few ms of fade at both ends; loops keep
    // their ends untouched so they join seamlessly. Both are normalised to `peak`
    // of full scale, so nothing ever clips. Dense one-shots (steady square tones)
    // stop lower, at an RMS of `maxRms`, so they do not shout over the rest.
    static Pcm OneShot(Signal s, float peak = 0.89f, float maxRms = 0.25f);
    static Pcm Loop(Signal s, float peak = 0.8f);
    static Pcm StereoLoop(Signal left, Signal right, float peak = 0.8f);
};

}  // namespace cp
