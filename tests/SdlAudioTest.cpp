/*
 * Tests the sound path from the mixer up to the SDL backend. The mixer cases feed made-up waves
 * with known values into SoundMixer or LoopMixer, pull buffers by hand and compare exact samples,
 * so they need no device. The backend cases share one SoundBank and choose SDL's dummy driver or
 * one that does not exist through an environment variable, which must be set before the backend is
 * built. With the dummy driver an audio thread consumes the sound, so those cases check state and
 * counts instead of samples.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/LoopMixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundMixer.h"
#include "platform/audio/Songs.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlAudioBackend.h"

using namespace cp;

namespace {

constexpr int kRate = 44100;

// One sample per frame, peaking at 10000, well inside the 16-bit range. A whole number of hertz
// over one second gives 2 * hz sign changes, which the pitch test counts.
Pcm Sine(float hz, int rate, float seconds) {
    Pcm pcm;
    pcm.sampleRate = rate;
    for (int i = 0; i < int(rate * seconds); ++i)
        pcm.samples.push_back(int16_t(std::lround(10000 * std::sin(2 * std::numbers::pi * hz * i / rate))));
    return pcm;
}

// A flat signal has no shape of its own, so each output sample shows the gain applied at that
// frame, whatever the pitch or loop position.
Pcm Constant(int16_t left, int16_t right, int frames) {
    Pcm pcm;
    pcm.channels = 2;
    for (int i = 0; i < frames; ++i) pcm.samples.insert(pcm.samples.end(), {left, right});
    return pcm;
}

// Sign changes on the left channel of interleaved stereo.
int ZeroCrossings(const std::vector<int16_t>& stereo) {
    // Index 2 is the left sample of the second frame, and steps of 2 stay on the left. Zero counts
    // as positive, so touching zero from above is no crossing.
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) crossings += (stereo[i - 2] < 0) != (stereo[i] < 0);
    return crossings;
}

// Output is interleaved stereo: frame n is at 2n and 2n + 1. In a buffer of 100 frames, index 198
// is therefore the last left sample.
std::vector<int16_t> MixBuffer(SoundMixer& mixer, int frames) {
    std::vector<int16_t> out(size_t(frames) * 2, 0);
    mixer.Mix(out.data(), frames);
    return out;
}

// Frames mixed until the last one-shot has ended.
std::vector<int16_t> PlayOut(SoundMixer& mixer) {
    std::vector<int16_t> all;
    // The last buffer usually runs on into silence after the sound ends, so the tail of zero
    // frames is cut off below. That can also take a real final frame that was zero, which is why
    // lengths are compared with a little slack.
    while (!mixer.PlayingVolumes().empty()) {
        std::vector<int16_t> part = MixBuffer(mixer, 512);
        all.insert(all.end(), part.begin(), part.end());
    }
    // Only as far as the last frame that sounded.
    while (all.size() >= 2 && all[all.size() - 1] == 0 && all[all.size() - 2] == 0) all.resize(all.size() - 2);
    return all;
}

}  // namespace

struct PitchCase {
    float pitch;
    int sourceRate;
    int expectedFrames;
    float crossingsPerSecond;
};

// Output frames are source seconds * 44100 / pitch, so a 22050 Hz source still lasts one second at
// pitch 1. The last two cases show the limits: pitch 0 plays as 0.1, giving 441000 frames, and
// pitch 9 as 4, giving 11025.
TEST(SoundMixerShots, PitchScalesLengthAndFrequency) {
    // One second of a 441 Hz sine: 882 crossings a second at pitch 1.
    const PitchCase cases[] = {
        {1, 44100, 44100, 882}, {2, 44100, 22050, 1764},   {0.5f, 44100, 88200, 441},
        {1, 22050, 44100, 882}, {0, 44100, 441000, 88.2f}, {9, 44100, 11025, 3528},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " from " << c.sourceRate << " Hz");
        Pcm sine = Sine(441, c.sourceRate, 1);
        SoundMixer mixer(kRate);
        mixer.Play(sine, 1, c.pitch);
        std::vector<int16_t> out = PlayOut(mixer);
        int frames = int(out.size() / 2);
        EXPECT_NEAR(frames, c.expectedFrames, 2);
        // Dividing by the measured length gives a rate per second, so the frequency is checked
        // apart from the duration, within 1%.
        EXPECT_NEAR(ZeroCrossings(out) * 44100.0f / float(frames), c.crossingsPerSecond, c.crossingsPerSecond * 0.01f);
    }
}

TEST(SoundMixerShots, MonoFillsBothChannelsAndStereoStaysApart) {
    Pcm mono = Sine(441, 44100, 0.1f);
    SoundMixer mixer(kRate);
    mixer.Play(mono, 1, 1);
    std::vector<int16_t> fromMono = MixBuffer(mixer, mono.Frames());
    for (size_t i = 0; i < mono.samples.size(); ++i) {
        ASSERT_EQ(fromMono[2 * i], mono.samples[i]);
        ASSERT_EQ(fromMono[2 * i + 1], mono.samples[i]);
    }
    Pcm stereo = Constant(1000, -1000, 100);
    // At pitch 1.5, output frame 5 reads source position 7.5 and has to interpolate. Blending
    // neighbouring samples instead of neighbouring frames would mix 1000 with -1000.
    mixer.Play(stereo, 1, 1.5f);
    std::vector<int16_t> fromStereo = MixBuffer(mixer, 20);
    EXPECT_EQ(fromStereo[10], 1000);
    EXPECT_EQ(fromStereo[11], -1000);
}

TEST(SoundMixerShots, InterpolatesBetweenFramesAndFadesOutAfterTheLast) {
    Pcm ramp;
    ramp.samples = {0, 100, 200};
    SoundMixer mixer(kRate);
    mixer.Play(ramp, 1, 0.5f);
    // Half pitch reads positions 0, 0.5, 1 and so on, each written to both channels. Position 2.5
    // lies between the last sample, 200, and silence, giving 100; position 3 gives 0.
    EXPECT_EQ(MixBuffer(mixer, 7), (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 200, 200, 100, 100, 0, 0}));
    EXPECT_TRUE(mixer.PlayingVolumes().empty()) << "the channel is free once the sound is over";
}

TEST(SoundMixerShots, VolumeScalesAndEveryChannelBusyGivesWayOldestFirst) {
    Pcm tone = Constant(10000, 10000, 44100);
    SoundMixer mixer(kRate);
    mixer.Play(tone, 0.5f, 1);
    EXPECT_EQ(MixBuffer(mixer, 1), (std::vector<int16_t>{5000, 5000}));
    // Fills the remaining channels with distinct volumes, 0.01, 0.02 and up, so that each sound
    // can be told by its volume. The extra Play then pushes out the 0.5 one, leaving 0.01 at the
    // front.
    for (int i = 1; i < SoundMixer::kEffectChannels; ++i) mixer.Play(tone, 0.01f * float(i), 1);
    ASSERT_EQ(mixer.PlayingVolumes().size(), size_t(SoundMixer::kEffectChannels));
    mixer.Play(tone, 2, 1);
    std::vector<float> volumes = mixer.PlayingVolumes();
    ASSERT_EQ(volumes.size(), size_t(SoundMixer::kEffectChannels));
    EXPECT_FLOAT_EQ(volumes.front(), 0.01f) << "the first one gave way";
    EXPECT_FLOAT_EQ(volumes.back(), 1) << "volumes are held to 0..1";
}

TEST(SoundMixerShots, SumsSaturateInsteadOfWrapping) {
    Pcm loud = Constant(30000, -30000, 16);
    SoundMixer mixer(kRate);
    mixer.Play(loud, 1, 1);
    mixer.Play(loud, 1, 1);
    // The left sum is 60000, which is held at 32767; wrapped to 16 bits it would come out as
    // -5536.
    std::vector<int16_t> out = MixBuffer(mixer, 8);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST(SoundMixerMusic, AScorePlaysRoundAndRoundAsRendered) {
    MusicSequencer score = RoundSong();
    Pcm whole = score.Render();
    SoundMixer mixer(kRate);
    mixer.PlayMusic(std::make_unique<MusicStream>(score), 1);
    // Odd-sized buffers across the loop point: the same samples as one pass, then the start again.
    std::vector<int16_t> played;
    // Goes at least 4000 samples, or 2000 stereo frames, past the end of the score, enough to
    // compare the start of the second round.
    while (played.size() < whole.samples.size() + 4000) {
        std::vector<int16_t> part = MixBuffer(mixer, 777);
        played.insert(played.end(), part.begin(), part.end());
    }
    for (size_t i = 0; i < whole.samples.size(); ++i) ASSERT_NEAR(played[i], whole.samples[i], 1) << "sample " << i;
    for (size_t i = 0; i < 4000; ++i) ASSERT_NEAR(played[whole.samples.size() + i], whole.samples[i], 1) << i;
}

TEST(SoundMixerMusic, VolumeRampsOverABufferAndStopEndsIt) {
    Pcm loop = Constant(10000, 10000, 1000);
    SoundMixer mixer(kRate);
    mixer.PlayMusic(loop, 1);
    EXPECT_EQ(MixBuffer(mixer, 100)[198], 10000);
    mixer.SetMusicVolume(0.25f);
    std::vector<int16_t> lower = MixBuffer(mixer, 100);
    EXPECT_GT(lower[0], 9000);
    EXPECT_EQ(lower[198], 2500);
    // Going from 10000 to 2500 over 100 frames is 75 a frame, inside the limit of 100; an unramped
    // change would jump by 7500.
    for (size_t i = 2; i < lower.size(); i += 2) ASSERT_LE(std::abs(lower[i] - lower[i - 2]), 100);
    mixer.SetMusicVolume(7);
    EXPECT_FLOAT_EQ(mixer.MusicVolume(), 1);
    mixer.StopMusic();
    // MusicPlaying turns false at the call, although the next buffer still carries the fade.
    EXPECT_FALSE(mixer.MusicPlaying());
    MixBuffer(mixer, 100);  // the loop fades out
    EXPECT_EQ(MixBuffer(mixer, 10), std::vector<int16_t>(20, 0));
}

TEST(SoundMixerMusic, AStreamHoldsOnlyTheNotesRingingNow) {
    MusicSequencer score = MenuSong();
    MusicStream stream(score);
    std::vector<float> buffer(2 * 4096);
    size_t most = 0;
    for (int done = 0; done < score.Frames(); done += 4096) {
        stream.Add(buffer.data(), 4096);
        // Looks at the count once per 4096 frames, so a short peak inside a block can be missed.
        // The samples themselves are not checked.
        most = std::max(most, stream.Sounding());
    }
    EXPECT_GT(most, 0u);
    EXPECT_LT(most, score.Events().size() / 10);
}

TEST(SoundMixerLoops, StartsAndVolumeChangesRampWithoutSteps) {
    Pcm tone = Constant(10000, 10000, 64);
    SoundMixer mixer(kRate);
    LoopId id = mixer.loops().Start(tone, 1, 1);
    std::vector<int16_t> start = MixBuffer(mixer, 100);
    // The gain climbs from 0 to 1 over the 100 frames, about 100 a frame, so the first sample is
    // still near silence.
    EXPECT_LT(start[0], 200);
    EXPECT_EQ(start[198], 10000);
    mixer.loops().Set(id, 0.5f, 1.3f);
    std::vector<int16_t> lower = MixBuffer(mixer, 100);
    EXPECT_GT(lower[0], 9900);
    EXPECT_EQ(lower[198], 5000);
    // The drop from 10000 to 5000 takes about 50 a frame. The tone is 64 frames long, so wrapping
    // inside the buffer must not cause a step either.
    for (size_t i = 2; i < lower.size(); i += 2) ASSERT_LE(std::abs(lower[i] - lower[i - 2]), 100);
}

TEST(SoundMixerLoops, CursorCarriesOverBuffersAndPitchChanges) {
    Pcm ramp;
    ramp.channels = 1;
    // Each sample is ten times its frame number, so an output value tells the source position
    // directly: 1990 means frame 199.
    for (int i = 0; i < 1000; ++i) ramp.samples.push_back(int16_t(i * 10));
    SoundMixer mixer(kRate);
    LoopId id = mixer.loops().Start(ramp, 1, 1);
    MixBuffer(mixer, 100);  // the fade in
    std::vector<int16_t> steady = MixBuffer(mixer, 100);
    EXPECT_EQ(steady[0], 1000);
    EXPECT_EQ(steady[198], 1990);
    // The cursor stands at frame 200. At double speed the 100 frames read 200, 202 and on to 398,
    // so the last value is 3980 and the next buffer starts at 400.
    mixer.loops().Set(id, 1, 2);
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

TEST(SoundMixerLoops, StopFadesOutThenLeavesTheStreamAlone) {
    Pcm tone = Constant(8000, 8000, 64);
    SoundMixer mixer(kRate);
    LoopId id = mixer.loops().Start(tone, 1, 1);
    MixBuffer(mixer, 50);
    mixer.loops().Stop(id);
    mixer.loops().Set(id, 1, 1);  // a stopped loop stays stopped
    std::vector<int16_t> fade = MixBuffer(mixer, 50);
    // Fading 8000 to 0 over 50 frames takes about 160 a frame, so the first sample stays above
    // 7800. The loop is dropped from the count once this buffer is mixed.
    EXPECT_GT(fade[0], 7800);
    EXPECT_EQ(fade[98], 0);
    EXPECT_EQ(mixer.loops().Count(), 0);
    EXPECT_EQ(MixBuffer(mixer, 10), std::vector<int16_t>(20, 0));
}

TEST(SoundMixerLoops, RefusesEmptySoundsIgnoresUnknownIdsAndDropsUnheardLoopsAtOnce) {
    LoopMixer mixer(44100);
    // An id of 0 means that no loop was started.
    EXPECT_EQ(mixer.Start(Pcm{}, 1, 1), 0);
    mixer.Set(42, 1, 1);
    mixer.Stop(42);
    EXPECT_EQ(mixer.Count(), 0);
    Pcm tone = Constant(8000, 8000, 64);
    mixer.Stop(mixer.Start(tone, 1, 1));
    EXPECT_EQ(mixer.Count(), 0) << "never mixed, so nothing to fade";
}

namespace {

// Built on first use and shared, so the bank outlives the backends that the tests create from it.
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
        // An empty old_ stands for a variable that was not set, so it is removed again instead of
        // being left as an empty string.
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

class SdlAudioDevice : public testing::Test {
protected:
    void SetUp() override {
        if (!audio.Audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }

    // Members are built in the order declared: the guard has to come before the backend, which
    // needs the driver name when it opens. They are destroyed in reverse, so the variable is
    // restored after the backend is gone.
    AudioDriverGuard driver{"dummy"};
    SdlAudioBackend audio{Bank()};
};

}  // namespace

TEST(SdlAudioBackendTest, AnswersFromTheBankWithAndWithoutADevice) {
    // Names and lengths have to come out the same whether or not a device opens. Unknown names
    // give false, 0 or silence.
    for (const char* driver : {"dummy", "no_such_driver"}) {
        SCOPED_TRACE(driver);
        AudioDriverGuard guard(driver);
        SdlAudioBackend audio(Bank());
        for (const std::string& name : SoundBank::Names()) {
            ASSERT_TRUE(audio.HasSound(name)) << name;
            ASSERT_FLOAT_EQ(audio.SoundLength(name), Bank().Render(name).Seconds()) << name;
        }
        EXPECT_FALSE(audio.HasSound("no_such_sound"));
        EXPECT_EQ(audio.SoundLength("no_such_sound"), 0.0f);
        EXPECT_FALSE(audio.PlaySound("no_such_sound", 1, 1));
        EXPECT_EQ(audio.StartLoop("no_such_sound", 1, 1), 0);
        audio.PlayMusic("no_such_sound", 1);
        EXPECT_FALSE(audio.MusicPlaying());
    }
}

TEST(SdlAudioBackendTest, WithoutADeviceSaysSoOnceAndPlaysNothing) {
    AudioDriverGuard guard("no_such_driver");
    std::vector<std::string> lines;
    // The sink captures lines by reference, so the old one has to be put back before lines goes
    // out of scope. The backend lives in an inner block, so that messages from its destructor are
    // caught too.
    auto old = Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    {
        SdlAudioBackend audio(Bank());
        EXPECT_FALSE(audio.Audible());
        // True although nothing sounds: the name is known, while PlayingVolumes stays empty
        // without a device.
        EXPECT_TRUE(audio.PlaySound("click", 1, 1.5f));
        EXPECT_TRUE(audio.PlayingVolumes().empty());
        audio.PlayMusic("music", 0.5f);
        EXPECT_FALSE(audio.MusicPlaying());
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
        EXPECT_EQ(audio.LoopCount(), 0);
    }
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(lines[0].rfind("Sound off", 0), 0u) << lines[0];
}

TEST_F(SdlAudioDevice, OneShotsPlayAtTheirVolumeBesideTheMusic) {
    // Seconds long, so the dummy device cannot play them out while they are counted.
    audio.PlayMusic("music", 0.4f);
    ASSERT_TRUE(audio.PlaySound("applause", 0.5f, 1.1f));
    EXPECT_EQ(audio.PlayingVolumes(), std::vector<float>{0.5f});
    // Asks for three times as many shots as there are channels. Each call succeeds, yet the count
    // stays at the channel limit and the music keeps playing.
    for (int i = 0; i < 3 * SoundMixer::kEffectChannels; ++i) ASSERT_TRUE(audio.PlaySound("yeah_clapping", 2, 1));
    EXPECT_EQ(audio.PlayingVolumes().size(), size_t(SoundMixer::kEffectChannels));
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
}

TEST_F(SdlAudioDevice, MusicVolumeFollowsEveryCallAndStopEndsIt) {
    // Music at volume 0 still counts as playing.
    audio.PlayMusic("menu_music", 0);
    EXPECT_TRUE(audio.MusicPlaying());
    // Pairs of the volume asked for and the one held: 1.7 is cut to 1 and -1 is raised to 0.
    const std::pair<float, float> volumes[] = {{0.25f, 0.25f}, {1, 1}, {1.7f, 1}, {-1, 0}};
    for (auto [volume, held] : volumes) {
        audio.SetMusicVolume(volume);
        EXPECT_FLOAT_EQ(audio.MusicVolume(), held) << volume;
    }
    for (int frame = 0; frame <= 600; ++frame) audio.SetMusicVolume(frame / 600.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    audio.PlayMusic("engine", 0.5f);
    EXPECT_TRUE(audio.MusicPlaying()) << "any sound can be the music";
}

TEST_F(SdlAudioDevice, LoopsStartChangeAndStopFromManyCalls) {
    std::vector<LoopId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio.StartLoop("engine", 0.5f, 1));
    EXPECT_EQ(audio.LoopCount(), 40);
    // Makes 20000 changes while the audio thread may be mixing. Volumes run through 0 to 1 and
    // pitches through 0.5 to 3.
    for (int step = 0; step < 500; ++step)
        for (LoopId id : ids) audio.SetLoop(id, float(step % 7) / 6, 0.5f + float(step % 11) / 4);
    for (LoopId id : ids) audio.StopLoop(id);
    // Calls on stopped ids must do nothing; in particular SetLoop must not revive a loop, or the
    // count would not reach 0.
    audio.StopLoop(ids[0]);
    audio.SetLoop(ids[1], 1, 1);
    // The audio thread fades stopped loops out and drops them; give it a few buffers' time.
    for (int wait = 0; wait < 200 && audio.LoopCount() > 0; ++wait) SDL_Delay(10);
    EXPECT_EQ(audio.LoopCount(), 0);
}
