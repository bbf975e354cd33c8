#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/audio/SoundBank.h"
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
        {1, 44100, 44100, 882}, {2, 44100, 22050, 1764},   {0.5f, 44100, 88200, 441},
        {1, 22050, 44100, 882}, {0, 44100, 441000, 88.2f}, {9, 44100, 11025, 3528},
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

namespace {

const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// Points SDL at an audio driver for the life of the guard, then back.
class AudioDriverGuard {
public:
    explicit AudioDriverGuard(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverGuard() {
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

// The effects channels playing now, with their volumes.
std::vector<int> EffectVolumes() {
    std::vector<int> volumes;
    for (int channel = 1; channel < SdlAudioBackend::kChannels; ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    return volumes;
}

class SdlAudioDevice : public testing::Test {
protected:
    void SetUp() override {
        if (!audio.Audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }

    AudioDriverGuard driver{"dummy"};
    SdlAudioBackend audio{Bank()};
};

}  // namespace

TEST(SdlAudioBackendTest, AnswersFromTheBankWithAndWithoutADevice) {
    for (const char* driver : {"dummy", "no_such_driver"}) {
        SCOPED_TRACE(driver);
        AudioDriverGuard guard(driver);
        SdlAudioBackend audio(Bank());
        for (const std::string& name : SoundBank::Names()) {
            ASSERT_TRUE(audio.HasSound(name)) << name;
            ASSERT_FLOAT_EQ(audio.SoundLength(name), Bank().Get(name)->Seconds()) << name;
        }
        EXPECT_FALSE(audio.HasSound("no_such_sound"));
        EXPECT_EQ(audio.SoundLength("no_such_sound"), 0.0f);
        EXPECT_FALSE(audio.PlaySound("no_such_sound", 1, 1));
        EXPECT_EQ(audio.StartLoop("no_such_sound", 1, 1), 0);
        audio.PlayMusic("no_such_sound", 1);
        EXPECT_EQ(audio.Chunk("no_such_sound", 1), nullptr);
    }
}

TEST(SdlAudioBackendTest, WithoutADeviceSaysSoOnceAndPlaysNothing) {
    AudioDriverGuard guard("no_such_driver");
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    {
        SdlAudioBackend audio(Bank());
        EXPECT_FALSE(audio.Audible());
        EXPECT_EQ(audio.Chunk("click", 1), nullptr);
        EXPECT_TRUE(audio.PlaySound("click", 1, 1.5f));
        audio.PlayMusic("music", 0.5f);
        audio.SetMusicVolume(0.2f);
        audio.StopMusic();
        LoopId a = audio.StartLoop("engine", 1, 1);
        LoopId b = audio.StartLoop("engine", 1, 1);
        // Game code keeps the same course without a device: the loops still get ids.
        EXPECT_NE(a, 0);
        EXPECT_NE(a, b);
        audio.SetLoop(a, 0.5f, 2);
        audio.StopLoop(a);
        audio.StopLoop(b);
    }
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Sound off", 0), 0u) << lines[0];
}

TEST_F(SdlAudioDevice, PitchedChunksAreMadeOncePerHundredth) {
    Mix_Chunk* base = audio.Chunk("engine", 1);
    Mix_Chunk* high = audio.Chunk("engine", 1.234f);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(audio.Chunk("engine", 1.004f), base);
    EXPECT_EQ(audio.Chunk("engine", 1.2349f), high);
    EXPECT_NE(audio.Chunk("engine", 1.25f), high);
    EXPECT_NEAR(double(audio.Chunk("engine", 2)->alen), base->alen / 2.0, 4);
    // Stereo 16-bit at the device rate.
    EXPECT_NEAR(double(base->alen), Bank().Get("engine")->Seconds() * SdlAudioBackend::kRate * 4, 4);
}

TEST_F(SdlAudioDevice, OneShotsPlayAtTheirVolumeAndNeverTakeTheMusicChannel) {
    audio.PlayMusic("music", 0.4f);
    ASSERT_TRUE(audio.PlaySound("click", 0.5f, 1.1f));
    EXPECT_EQ(EffectVolumes(), std::vector<int>{MIX_MAX_VOLUME / 2});
    for (int i = 0; i < 3 * SdlAudioBackend::kChannels; ++i) ASSERT_TRUE(audio.PlaySound("explosion", 2, 1));
    EXPECT_EQ(Mix_GetChunk(0), audio.Chunk("music", 1));
    EXPECT_EQ(Mix_Volume(0, -1), 51);
}

TEST_F(SdlAudioDevice, MusicVolumeFollowsEveryCallAndStopEndsIt) {
    audio.PlayMusic("menu_music", 0);
    EXPECT_EQ(Mix_Playing(0), 1);
    const std::pair<float, int> volumes[] = {{0.25f, 32}, {1, MIX_MAX_VOLUME}, {1.7f, MIX_MAX_VOLUME}, {-1, 0}};
    for (auto [volume, mixVolume] : volumes) {
        audio.SetMusicVolume(volume);
        EXPECT_EQ(Mix_Volume(0, -1), mixVolume) << volume;
    }
    for (int frame = 0; frame <= 600; ++frame) audio.SetMusicVolume(frame / 600.0f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    audio.StopMusic();
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(SdlAudioDevice, LoopsStartChangeAndStopFromManyCalls) {
    std::vector<LoopId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio.StartLoop("engine", 0.5f, 1));
    EXPECT_EQ(audio.LoopCount(), 40);
    for (int step = 0; step < 500; ++step)
        for (LoopId id : ids) audio.SetLoop(id, float(step % 7) / 6, 0.5f + float(step % 11) / 4);
    for (LoopId id : ids) audio.StopLoop(id);
    audio.StopLoop(ids[0]);
    audio.SetLoop(ids[1], 1, 1);
    // The audio thread fades stopped loops out and drops them; give it a few buffers' time.
    for (int wait = 0; wait < 200 && audio.LoopCount() > 0; ++wait) SDL_Delay(10);
    EXPECT_EQ(audio.LoopCount(), 0);
}
