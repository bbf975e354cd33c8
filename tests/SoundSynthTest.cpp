/*
 * Tests the synthesizer by measuring the signals it returns instead of comparing them with stored
 * recordings. Crossings, Rms and Mean reduce a signal to its pitch, level and offset, and GainAt
 * compares levels before and after a filter. The tests follow a sound's path from raw waves and
 * pitch curves through filters, noise and envelopes to mixing and the final 16-bit samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/SoundSynth.h"

using namespace cp;

namespace {

using S = SoundSynth;

// Counts sign changes within [from, to), taking zero as positive. A plain wave changes sign twice
// a cycle, so 441 Hz over one second gives about 882.
int Crossings(const Signal& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i] >= 0) != (s[i - 1] >= 0);
    return n;
}

float Rms(const Signal& s) {
    double sum = 0;
    for (float x : s) sum += x * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float Mean(const Signal& s) {
    double sum = 0;
    for (float x : s) sum += x;
    return static_cast<float>(sum / static_cast<double>(s.size()));
}

// How much of a steady sine of `hz` a filter lets through, ignoring its first 50 ms.
template <class Filter>
float GainAt(float hz, Filter filter) {
    Signal in = S::Tone(Wave::SINE, Pitch::Steady(hz), 0.5f);
    Signal out = filter(in);
    // 2205 samples are 50 ms at 44100 a second. Both signals lose the same stretch, so the
    // filter's settling does not distort the ratio.
    Signal a(in.begin() + 2205, in.end()), b(out.begin() + 2205, out.end());
    return Rms(b) / Rms(a);
}

}  // namespace

TEST(SoundSynth, EveryWaveRunsAtItsPitchWithoutDc) {
    for (Wave wave : {Wave::SINE, Wave::SQUARE, Wave::TRIANGLE, Wave::SAW}) {
        SCOPED_TRACE(static_cast<int>(wave));
        Signal s = S::Tone(wave, Pitch::Steady(441), 1.0f);
        ASSERT_EQ(s.size(), 44100u);
        EXPECT_NEAR(Crossings(s), 882, 2);
        EXPECT_NEAR(Mean(s), 0.0f, 0.01f);
        EXPECT_NEAR(s[0], 0.0f, 0.1f) << "starts mid-swing";
    }
    Signal pulse = S::Pulse(Pitch::Steady(441), 1.0f, 0.25f);
    EXPECT_NEAR(Crossings(pulse), 882, 2);
    EXPECT_NEAR(Mean(pulse), 0.0f, 0.01f);
}

TEST(SoundSynth, PitchGlidesAndSweeps) {
    struct Case {
        Pitch pitch;
        float t, length, hz;
    };
    // The glide is by ratio, not by difference: halfway from 200 to 800 is 200 * sqrt(4) = 400,
    // and past the end it holds 800. In the vibrato case, 0.05 s is a quarter of a 5 Hz cycle,
    // where the swing peaks at 440 * 1.1 = 484.
    const Case cases[] = {
        {{200, 800}, 0, 1, 200},        {{200, 800}, 0.5f, 1, 400},   {{200, 800}, 1, 1, 800},
        {{200, 800}, 2, 1, 800},        {{160, 48, 0.03f}, 0, 1, 160}, {{160, 48, 0.03f}, 0.5f, 1, 48},
        {{440, 440, 0, 5, 0.1f}, 0.05f, 1, 484},  // top of the vibrato
    };
    for (const Case& c : cases) EXPECT_NEAR(c.pitch.At(c.t, c.length), c.hz, 0.5f) << c.t;

    Signal sweep = S::Tone(Wave::SINE, {200, 800}, 1.0f);
    // These are the first and last tenths of a second. The sweep gives about 43 crossings early
    // and 149 late, so a factor of 3 leaves some room.
    int early = Crossings(sweep, 0, 4410), late = Crossings(sweep, 39690);
    EXPECT_GT(late, 3 * early);
}

TEST(SoundSynth, FiltersPassAndStopWhereTheyShould) {
    auto low = [](Signal s) { return S::LowPass(std::move(s), 500); };
    auto low2 = [](Signal s) { return S::LowPass2(std::move(s), 500); };
    auto high = [](Signal s) { return S::HighPass(std::move(s), 2000); };
    auto band = [](Signal s) { return S::BandPass(std::move(s), 1000, 5); };
    EXPECT_GT(GainAt(100, low), 0.95f);
    // A first-order filter passes about 500 / 10000 = 0.05 here, and the second-order one below
    // about 0.05 squared, or 0.0025.
    EXPECT_LT(GainAt(10000, low), 0.06f);
    EXPECT_LT(GainAt(10000, low2), 0.005f);
    EXPECT_LT(GainAt(100, high), 0.06f);
    EXPECT_GT(GainAt(10000, high), 0.95f);
    EXPECT_NEAR(GainAt(1000, band), 1.0f, 0.05f);
    EXPECT_LT(GainAt(4000, band), 0.1f);
    EXPECT_LT(GainAt(250, band), 0.1f);
}

TEST(SoundSynth, NoiseIsTheSameForASeedAndDiffersBetweenSeeds) {
    EXPECT_EQ(S::Noise(0.1f, 5), S::Noise(0.1f, 5));
    EXPECT_NE(S::Noise(0.1f, 5), S::Noise(0.1f, 6));
    Signal n = S::Noise(1.0f, 5);
    EXPECT_NEAR(Mean(n), 0.0f, 0.01f);
    EXPECT_NEAR(Rms(n), 1 / std::sqrt(3.0f), 0.01f);  // uniform in -1..1
}

TEST(SoundSynth, EnvelopesEndAtSilence) {
    Signal tone = S::Tone(Wave::SQUARE, Pitch::Steady(300), 0.3f);
    for (const Signal& s : {S::Decay(tone, 0.01f, 0.02f), S::Envelope(tone, {0.01f, 0.05f, 0.5f, 0.05f})}) {
        EXPECT_NEAR(s.front(), 0.0f, 1e-6f);
        EXPECT_NEAR(s.back(), 0.0f, 0.01f);
    }
    Signal held = S::Envelope(tone, {0.01f, 0.05f, 0.5f, 0.05f});
    float sustain = 0;
    // The window lies in the sustain: attack and decay are over by 0.06 s, and the release of this
    // 0.3 s tone begins at 0.25 s.
    for (int i = S::Samples(0.14f); i < S::Samples(0.16f); ++i) sustain = std::max(sustain, std::fabs(held[i]));
    EXPECT_NEAR(sustain, 0.5f, 0.05f);
}

TEST(SoundSynth, MixPlacesAndGrows) {
    Signal into(10, 1.0f);
    // The start time is five samples, so samples 5 to 9 overlap as 1 + 0.5, and the signal grows
    // to 5 + 10 = 15 with only the added 0.5 in its tail.
    S::Mix(into, Signal(10, 1.0f), 0.5f, 5.0f / S::kRate);
    ASSERT_EQ(into.size(), 15u);
    EXPECT_FLOAT_EQ(into[4], 1.0f);
    EXPECT_FLOAT_EQ(into[5], 1.5f);
    EXPECT_FLOAT_EQ(into[14], 0.5f);
}

TEST(SoundSynth, OutputIsNormalisedBelowFullScale) {
    Signal loud = S::Gain(S::Tone(Wave::SAW, Pitch::Steady(220), 0.5f), 7.0f);
    Pcm shot = S::OneShot(loud, 0.89f, 1.0f);
    Pcm loop = S::Loop(loud, 0.5f);
    int16_t shotPeak = 0, loopPeak = 0;
    for (int16_t x : shot.samples) shotPeak = std::max<int16_t>(shotPeak, static_cast<int16_t>(std::abs(x)));
    for (int16_t x : loop.samples) loopPeak = std::max<int16_t>(loopPeak, static_cast<int16_t>(std::abs(x)));
    EXPECT_NEAR(shotPeak, 0.89f * 32767, 2);
    EXPECT_NEAR(loopPeak, 0.5f * 32767, 2);
    EXPECT_EQ(shot.samples.front(), 0);
    EXPECT_EQ(shot.samples.back(), 0);
    // A saw is dense: held at an RMS ceiling of 0.2 it stays well below the peak asked for.
    Pcm held = S::OneShot(loud, 0.89f, 0.2f);
    Signal heldFloat(held.samples.begin(), held.samples.end());
    EXPECT_NEAR(Rms(heldFloat), 0.2f * 32767, 20);
    EXPECT_EQ(S::OneShot(Signal(100, 0.0f)).samples, std::vector<int16_t>(100, 0)) << "silence stays silent";

    Pcm stereo = S::StereoLoop(Signal(4, 0.5f), Signal{1, -1, 1, -1}, 0.5f);
    EXPECT_EQ(stereo.channels, 2);
    // Samples alternate between the two channels. The constant channel loses its offset and
    // becomes 0, while swings of 1 scale to 0.5 * 32767 = 16383.5, rounded to 16384.
    EXPECT_EQ(stereo.samples, (std::vector<int16_t>{0, 16384, 0, -16384, 0, 16384, 0, -16384}));
}

TEST(SoundSynth, MidiNotesAreEqualTempered) {
    EXPECT_FLOAT_EQ(S::Midi(69), 440.0f);
    EXPECT_FLOAT_EQ(S::Midi(81), 880.0f);
    EXPECT_NEAR(S::Midi(60), 261.63f, 0.01f);
}
