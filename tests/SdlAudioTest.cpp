#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SoundBank.h"
#include "platform/sdl/LoopMixer.h"
#include "platform/sdl/PcmResample.h"
#include "platform/sdl/SdlAudioBackend.h"

using namespace cp;

namespace {

Pcm Sine(float hz, int rate, float seconds) {
    Pcm pcm;
    pcm.sampleRate = rate;
    for (int i = 0; i < int(rate * seconds); ++i)
        pcm.samples.push_back(int16_t(std::lround(10000 * std::sin(2 * std::numbers::pi * hz * i / rate))));
    return pcm;
}

Pcm Constant(int16_t left, int16_t right, int frames) {
    Pcm pcm;
    pcm.channels = 2;
    for (int i = 0; i < frames; ++i) pcm.samples.insert(pcm.samples.end(), {left, right});
    return pcm;
}

// Sign changes on the left channel of interleaved stereo.
int ZeroCrossings(const std::vector<int16_t>& stereo) {
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) crossings += (stereo[i - 2] < 0) != (stereo[i] < 0);
    return crossings;
}

std::vector<int16_t> MixBuffer(LoopMixer& mixer, int frames, int16_t fill = 0) {
    std::vector<int16_t> out(size_t(frames) * 2, fill);
    mixer.Mix(out.data(), frames);
    return out;
}

}  // namespace

struct ResampleCase {
    float pitch;
    int sourceRate;
    int expectedFrames;
    float crossingsPerSecond;
};

TEST(SdlAudioResample, PitchScalesLengthAndFrequency) {
    // One second of a 441 Hz sine: 882 crossings a second at pitch 1.
    const ResampleCase cases[] = {
        {1, 44100, 44100, 882},   {2, 44100, 22050, 1764},   {0.5f, 44100, 88200, 441},
        {1, 22050, 44100, 882},   {0, 44100, 441000, 88.2f}, {9, 44100, 11025, 3528},
    };
    for (const ResampleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " from " << c.sourceRate << " Hz");
        std::vector<int16_t> out = ToDeviceStereo(Sine(441, c.sourceRate, 1), c.pitch, 44100);
        int frames = int(out.size() / 2);
        EXPECT_NEAR(frames, c.expectedFrames, 1);
        EXPECT_NEAR(ZeroCrossings(out) * 44100.0f / float(frames), c.crossingsPerSecond, c.crossingsPerSecond * 0.01f);
    }
}

TEST(SdlAudioResample, MonoFillsBothChannelsAndStereoStaysApart) {
    Pcm mono = Sine(441, 44100, 0.1f);
    std::vector<int16_t> fromMono = ToDeviceStereo(mono, 1, 44100);
    ASSERT_EQ(fromMono.size(), mono.samples.size() * 2);
    for (size_t i = 0; i < mono.samples.size(); ++i) {
        ASSERT_EQ(fromMono[2 * i], mono.samples[i]);
        ASSERT_EQ(fromMono[2 * i + 1], mono.samples[i]);
    }
    std::vector<int16_t> fromStereo = ToDeviceStereo(Constant(1000, -1000, 100), 1.5f, 44100);
    EXPECT_EQ(fromStereo[10], 1000);
    EXPECT_EQ(fromStereo[11], -1000);
}

TEST(SdlAudioResample, InterpolatesBetweenFrames) {
    Pcm ramp;
    ramp.samples = {0, 100, 200};
    std::vector<int16_t> out = ToDeviceStereo(ramp, 0.5f, 44100);
    // Halfway between frames lands halfway between their values; after the last, it fades out.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 200, 200, 100, 100}));
}

TEST(SdlAudioLoopMixer, StartsAndVolumeChangesRampWithoutSteps) {
    Pcm tone = Constant(10000, 10000, 64);
    LoopMixer mixer(44100);
    LoopId id = mixer.Start(tone, 1, 1);
    std::vector<int16_t> start = MixBuffer(mixer, 100);
    EXPECT_LT(start[0], 200);
    EXPECT_EQ(start[198], 10000);
    mixer.Set(id, 0.5f, 1.3f);
    std::vector<int16_t> lower = MixBuffer(mixer, 100);
    EXPECT_GT(lower[0], 9900);
    EXPECT_EQ(lower[198], 5000);
    for (size_t i = 2; i < lower.size(); i += 2) ASSERT_LE(std::abs(lower[i] - lower[i - 2]), 100);
}

TEST(SdlAudioLoopMixer, CursorCarriesOverBuffersAndPitchChanges) {
    Pcm ramp;
    ramp.channels = 1;
    for (int i = 0; i < 1000; ++i) ramp.samples.push_back(int16_t(i * 10));
    LoopMixer mixer(44100);
    LoopId id = mixer.Start(ramp, 1, 1);
    MixBuffer(mixer, 100);  // the fade in
    std::vector<int16_t> steady = MixBuffer(mixer, 100);
    EXPECT_EQ(steady[0], 1000);
    EXPECT_EQ(steady[198], 1990);
    mixer.Set(id, 1, 2);
    std::vector<int16_t> faster = MixBuffer(mixer, 100);
    EXPECT_EQ(faster[0], 2000);
    EXPECT_EQ(faster[198], 3980);
    // From frame 400 at double speed, the 300th frame reaches the end of the 1000 and wraps.
    std::vector<int16_t> wrapped = MixBuffer(mixer, 400);
    EXPECT_EQ(wrapped[2 * 299], 9980);
    EXPECT_EQ(wrapped[2 * 300], 0);
    EXPECT_EQ(wrapped[2 * 399], 1980);
    EXPECT_EQ(MixBuffer(mixer, 1)[0], 2000);
}

TEST(SdlAudioLoopMixer, SaturatesInsteadOfWrapping) {
    Pcm loud = Constant(30000, -30000, 16);
    LoopMixer mixer(44100);
    mixer.Start(loud, 1, 1);
    mixer.Start(loud, 1, 1);
    MixBuffer(mixer, 32);
    std::vector<int16_t> out = MixBuffer(mixer, 32, 20000);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST(SdlAudioLoopMixer, StopFadesOutThenLeavesTheStreamAlone) {
    Pcm tone = Constant(8000, 8000, 64);
    LoopMixer mixer(44100);
    LoopId id = mixer.Start(tone, 1, 1);
    MixBuffer(mixer, 50);
    mixer.Stop(id);
    mixer.Set(id, 1, 1);  // a stopped loop stays stopped
    std::vector<int16_t> fade = MixBuffer(mixer, 50);
    EXPECT_GT(fade[0], 7800);
    EXPECT_EQ(fade[98], 0);
    EXPECT_EQ(mixer.Count(), 0);
    EXPECT_EQ(MixBuffer(mixer, 10, 123), std::vector<int16_t>(20, 123));
}

TEST(SdlAudioLoopMixer, RefusesEmptySoundsAndIgnoresUnknownIds) {
    LoopMixer mixer(44100);
    EXPECT_EQ(mixer.Start(Pcm{}, 1, 1), 0);
    mixer.Set(42, 1, 1);
    mixer.Stop(42);
    EXPECT_EQ(mixer.Count(), 0);
}
