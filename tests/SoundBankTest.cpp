/*
 * Checks the sound bank by measuring the samples it renders. A table gives the kind of clip
 * expected for every name, and the tests pick their limits for length, channels, ends and loop
 * points by that kind. Small helpers turn the interleaved 16-bit samples into floats and reduce
 * them to level, peak and a few features. Most tests share one bank and one cache of rendered
 * sounds, while those about readiness and background work make a bank of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SoundBank.h"

using namespace cp;

namespace {

constexpr float kFull = 32767.0f;

// Built on first use and shared, so sounds made through it stay made for later tests; a test about
// what is not ready yet needs a fresh bank.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// Each sound whole, music rendered once.
const Pcm& Sound(const std::string& name) {
    // A std::map never moves its entries, so the references handed out stay valid while later
    // sounds are added.
    static std::map<std::string, Pcm> made;
    auto it = made.find(name);
    return it != made.end() ? it->second : made[name] = Bank().Render(name);
}

// MUSIC is the stereo kind, and Get gives null for it. LOOP is mono and comes from Get like an
// effect, but has to join end to start as music does.
enum class Kind { EFFECT, LONG_EFFECT, CLAPPING, MUSIC, LOOP };

struct Expected {
    const char* name;
    Kind kind;
};

// Every sound the games ask for, and what kind of clip each must be.
const std::vector<Expected>& ExpectedSounds() {
    // The bank must hold exactly these names: a sound added to it needs an entry here, with the
    // kind that sets its limits.
    static const std::vector<Expected> sounds = [] {
        std::vector<Expected> out{{"menu_music", Kind::MUSIC},       {"music", Kind::MUSIC},
                                  {"engine", Kind::LOOP},            {"horn", Kind::LONG_EFFECT},
                                  {"victory", Kind::LONG_EFFECT},    {"small_clapping", Kind::CLAPPING},
                                  {"yeah_clapping", Kind::CLAPPING}, {"applause", Kind::CLAPPING}};
        for (const char* name :
             {"click", "back", "collect", "whistle", "whistle_high", "go", "sprawn", "pong", "faded", "die", "kach",
              "goal", "shoot_ball", "flip", "bouncing", "shoot", "contact", "drop", "wrongFire", "wrongTargetFire",
              "smallExplosion", "fired", "explosion", "rocket_launching", "collect_item", "fire", "ak47", "jump",
              "hurt", "hitted", "quack", "death", "kick", "knife_shooting", "knife_target", "knife_knife", "drift",
              "coin", "dead", "fart", "fly", "score", "eat"})
            out.push_back({name, Kind::EFFECT});
        return out;
    }();
    return sounds;
}

// Splits the table between the two tests of clip ends: one-shots must fade to silence, loops must
// not.
bool IsLoop(Kind kind) { return kind == Kind::MUSIC || kind == Kind::LOOP; }

// One channel of a sound as floats of full scale.
std::vector<float> Channel(const Pcm& pcm, int channel) {
    std::vector<float> out;
    // Samples are interleaved, so channel 1 of a stereo clip is read from indexes 1, 3, 5 and so
    // on.
    for (size_t i = static_cast<size_t>(channel); i < pcm.samples.size(); i += static_cast<size_t>(pcm.channels))
        out.push_back(pcm.samples[i] / kFull);
    return out;
}

std::vector<float> Mono(const Pcm& pcm) {
    std::vector<float> out(static_cast<size_t>(pcm.Frames()), 0.0f);
    for (int c = 0; c < pcm.channels; ++c) {
        std::vector<float> ch = Channel(pcm, c);
        // Averages the channels rather than adding them, so the result stays within full scale.
        for (size_t i = 0; i < out.size(); ++i) out[i] += ch[i] / static_cast<float>(pcm.channels);
    }
    return out;
}

float Rms(const std::vector<float>& s, size_t from = 0, size_t count = SIZE_MAX) {
    // The default count is cut down to what is left after from. from must not be greater than the
    // size, because the unsigned subtraction would wrap round.
    count = std::min(count, s.size() - from);
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

float Peak(const std::vector<float>& s, size_t from = 0) {
    float peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// The longest run of consecutive samples sitting exactly on the loudest value:
// what a hard clip leaves behind.
int LongestRunAtPeak(const Pcm& pcm) {
    // The peak is taken over all channels, then runs are counted in each channel by itself. Sign
    // is ignored: 5, 9, 9, -9, 3 has a run of 3.
    int16_t peak = 0;
    for (int16_t s : pcm.samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    int longest = 0;
    for (int c = 0; c < pcm.channels; ++c) {
        int run = 0;
        for (size_t i = static_cast<size_t>(c); i < pcm.samples.size(); i += static_cast<size_t>(pcm.channels)) {
            run = std::abs(pcm.samples[i]) == peak ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Cheap features that tell sounds apart: length, zero crossings, brightness
// (the RMS of the slope over the RMS, which tracks the spectral centroid) and
// how much of the energy comes in the first quarter.
struct Features {
    float seconds, crossingsPerSecond, brightnessHz, earlyEnergy;
};

// Needs a clip that is neither empty nor silent, since it divides by the length, the RMS and the
// total energy.
Features FeaturesOf(const Pcm& pcm) {
    std::vector<float> s = Mono(pcm);
    std::vector<float> slope(s.size(), 0.0f);
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        slope[i] = s[i] - s[i - 1];
        // A pure tone changes sign twice a cycle, so 1000 Hz gives about 2000 crossings a second.
        crossings += (s[i] >= 0) != (s[i - 1] >= 0);
    }
    double early = 0, total = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        total += s[i] * s[i];
        if (i < s.size() / 4) early += s[i] * s[i];
    }
    float seconds = pcm.Seconds();
    // For a sine the slope's RMS is about 2 pi f / rate times its own, so undoing that factor
    // gives back the frequency. At 1000 Hz and 44100 samples a second the ratio is about 0.1424,
    // which comes out near 999.
    float brightness = Rms(slope) / Rms(s) * static_cast<float>(pcm.sampleRate) / 6.2831853f;
    return {seconds, static_cast<float>(crossings) / seconds, brightness, static_cast<float>(early / total)};
}

// The tolerance is a share of the larger value: at 0.1, 100 and 95 are near, 100 and 89 are not.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance * std::max(a, b); }

// All four features must agree, so a clear difference in one is enough to tell two sounds apart.
// Early energy is already a share of the whole, so it is compared by plain difference.
bool NearlyIdentical(const Features& a, const Features& b) {
    return Near(a.seconds, b.seconds, 0.1f) && Near(a.crossingsPerSecond, b.crossingsPerSecond, 0.1f) &&
           Near(a.brightnessHz, b.brightnessHz, 0.1f) && std::fabs(a.earlyEnergy - b.earlyEnergy) < 0.05f;
}

}  // namespace

TEST(SoundBank, HoldsExactlyTheGamesSoundsByName) {
    std::set<std::string> names(SoundBank::Names().begin(), SoundBank::Names().end());
    // The set drops duplicates, so a smaller set means a repeated name. With the sizes equal as
    // well, finding each expected name below also rules out extra ones.
    EXPECT_EQ(names.size(), SoundBank::Names().size()) << "a name is listed twice";
    EXPECT_EQ(names.size(), ExpectedSounds().size());
    for (const Expected& e : ExpectedSounds()) {
        EXPECT_TRUE(names.count(e.name)) << e.name;
        EXPECT_TRUE(SoundBank::Has(e.name)) << e.name;
        EXPECT_EQ(SoundBank::IsMusic(e.name), e.kind == Kind::MUSIC) << e.name;
        EXPECT_EQ(Bank().Get(e.name) != nullptr, e.kind != Kind::MUSIC) << e.name;
        EXPECT_EQ(SoundBank::Music(e.name) != nullptr, e.kind == Kind::MUSIC) << e.name;
    }
    // "Music" differs from a real name only in its capital, so lookup has to respect case.
    for (const char* unknown : {"Music", ""}) {
        EXPECT_FALSE(SoundBank::Has(unknown));
        EXPECT_EQ(Bank().Get(unknown), nullptr);
        EXPECT_EQ(SoundBank::Music(unknown), nullptr);
        EXPECT_EQ(SoundBank::Seconds(unknown), 0.0f);
        EXPECT_TRUE(Bank().Render(unknown).samples.empty());
    }
}

TEST(SoundBank, EverySoundHasTheLengthOfItsKind) {
    for (const Expected& e : ExpectedSounds()) {
        SCOPED_TRACE(e.name);
        const Pcm& pcm = Sound(e.name);
        EXPECT_EQ(pcm.sampleRate, 44100);
        EXPECT_EQ(pcm.channels, e.kind == Kind::MUSIC ? 2 : 1);
        // A remainder would mean a last frame that lacks a channel.
        EXPECT_EQ(pcm.samples.size() % static_cast<size_t>(pcm.channels), 0u);
        float s = pcm.Seconds();
        switch (e.kind) {
            case Kind::EFFECT: EXPECT_GT(s, 0.02f); EXPECT_LT(s, 1.0f); break;
            case Kind::LONG_EFFECT: EXPECT_GT(s, 0.5f); EXPECT_LE(s, 2.0f); break;
            case Kind::CLAPPING: EXPECT_GE(s, 1.5f); EXPECT_LE(s, 3.0f); break;
            case Kind::MUSIC: EXPECT_GE(s, 20.0f); EXPECT_LT(s, 60.0f); break;
            case Kind::LOOP: EXPECT_GE(s, 0.1f); EXPECT_LE(s, 1.0f); break;
        }
    }
}

TEST(SoundBank, EverySoundIsAudibleCleanAndNeverClips) {
    for (const Expected& e : ExpectedSounds()) {
        SCOPED_TRACE(e.name);
        const Pcm& pcm = Sound(e.name);
        for (int c = 0; c < pcm.channels; ++c) {
            std::vector<float> s = Channel(pcm, c);
            float peak = Peak(s);
            EXPECT_GT(Rms(s), 0.03f) << "too quiet";
            EXPECT_GT(peak, 0.5f) << "not normalised";
            EXPECT_LT(peak, 0.95f) << "too close to full scale";
            double mean = 0;
            for (float x : s) mean += x;
            // An average away from zero means the whole wave is shifted, which wastes headroom and
            // can click when the sound starts or stops.
            EXPECT_LT(std::fabs(mean / static_cast<double>(s.size())), 0.005) << "DC offset";
        }
        // A smooth crest may round to the same 16-bit value for a few samples, so runs of up to 3
        // pass.
        EXPECT_LE(LongestRunAtPeak(pcm), 3) << "flat top: clipped";
    }
}

TEST(SoundBank, OneShotsStartAndEndWithoutAClick) {
    for (const Expected& e : ExpectedSounds()) {
        if (IsLoop(e.kind)) continue;
        SCOPED_TRACE(e.name);
        // One channel is enough, as every kind but music is mono.
        std::vector<float> s = Channel(Sound(e.name), 0);
        float peak = Peak(s);
        EXPECT_LT(std::fabs(s.front()), 0.01f);
        EXPECT_LT(std::fabs(s[1] - s[0]), 0.02f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
        // 88 samples at 44100 a second are just under 2 ms. The limit is relative to the clip's
        // own peak.
        EXPECT_LT(Peak(s, s.size() - 88), 0.1f * peak) << "still loud in the last 2 ms";
    }
}

TEST(SoundBank, LoopsJoinWithoutAStepOrAGap) {
    for (const Expected& e : ExpectedSounds()) {
        if (!IsLoop(e.kind)) continue;
        SCOPED_TRACE(e.name);
        const Pcm& pcm = Sound(e.name);
        for (int c = 0; c < pcm.channels; ++c) {
            std::vector<float> s = Channel(pcm, c);
            std::vector<float> steps;
            for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
            // Puts the 99.9th percentile step in its place without sorting the rest. One second of
            // sound has 44099 steps, so index 44054 is read and 44 steps lie at or above it.
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
            float usualLargeStep = steps[steps.size() * 999 / 1000];
            // When the loop repeats, the first sample follows the last, so that jump must be no
            // bigger than the large steps found inside the clip.
            EXPECT_LE(std::fabs(s.front() - s.back()), usualLargeStep) << "the loop point clicks";
            // 2205 samples are 50 ms. The shortest loop the length test allows is 0.1 s, or 4410
            // samples, so the window fits.
            EXPECT_GT(Rms(s, s.size() - 2205), 0.01f) << "fades out before the loop point";
            EXPECT_GT(Rms(s, 0, 2205), 0.01f) << "fades in after the loop point";
        }
    }
}

TEST(SoundBank, NoTwoSoundsAreNearlyTheSame) {
    std::vector<std::pair<std::string, Features>> all;
    for (const std::string& name : SoundBank::Names()) all.emplace_back(name, FeaturesOf(Sound(name)));
    // Starting j after i compares each pair once and never a sound with itself.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(NearlyIdentical(all[i].second, all[j].second)) << all[i].first << " vs " << all[j].first;
}

TEST(SoundBank, SoundsHaveTheirCharacter) {
    struct Case {
        const char* name;
        float minBrightness, maxBrightness;
    };
    // High steady tones, low rumbles: a swapped or broken recipe lands outside.
    const Case cases[] = {{"whistle", 2200, 3200},  {"whistle_high", 3000, 4000}, {"explosion", 0, 900},
                          {"engine", 300, 1500},    {"contact", 2000, 5000},      {"fart", 0, 600},
                          {"drop", 0, 700},         {"knife_knife", 1800, 5000},  {"ak47", 1500, 9000}};
    // The limits are in hertz on the slope-based brightness, which matches pitch only for a pure
    // tone; for noisy sounds it is just a figure to compare.
    for (const Case& c : cases) {
        float b = FeaturesOf(Sound(c.name)).brightnessHz;
        EXPECT_GE(b, c.minBrightness) << c.name;
        EXPECT_LE(b, c.maxBrightness) << c.name;
    }
}

TEST(SoundBank, ClappingIsManySeparateClaps) {
    for (const char* name : {"small_clapping", "yeah_clapping", "applause"}) {
        std::vector<float> s = Mono(Sound(name));
        // Rises of the 5 ms envelope through a quarter of its peak: one per audible clap.
        std::vector<float> env;
        // 220 samples are about 5 ms at 44100 a second; a shorter block left at the end is
        // dropped.
        for (size_t i = 0; i + 220 <= s.size(); i += 220) env.push_back(Rms(s, i, 220));
        float threshold = 0.25f * Peak(env);
        int onsets = 0;
        // Only a rise through the threshold counts, so a clap lasting several blocks adds 1. An
        // envelope of 0.1, 0.5, 0.6, 0.1, 0.4 has its threshold at 0.15 and gives 2.
        for (size_t i = 1; i < env.size(); ++i) onsets += env[i] >= threshold && env[i - 1] < threshold;
        EXPECT_GE(onsets, 5) << name;
    }
}

TEST(SoundBank, BuildsTheSameEveryTimeOnHowEverManyThreads) {
    SoundBank again;
    again.MakeAllInBackground(4);
    // Renders without waiting for the helpers, and every sample must equal that of the shared
    // bank, so a recipe must not depend on thread timing or on the order sounds are made in.
    for (const std::string& name : SoundBank::Names()) EXPECT_EQ(again.Render(name).samples, Sound(name).samples) << name;
}

TEST(SoundBank, KnowsEveryLengthWithoutMakingASound) {
    SoundBank bank;
    for (const std::string& name : SoundBank::Names()) {
        SCOPED_TRACE(name);
        // Allows a difference of one sample frame between the stated and the rendered length.
        EXPECT_NEAR(SoundBank::Seconds(name), Sound(name).Seconds(), 1.0 / 44100);
        // Sound has just rendered this name through the shared bank, which must not make it ready
        // in this one.
        EXPECT_FALSE(bank.Ready(name));
    }
    // Get makes the sound it is asked for and no other, as "back" is still not ready afterwards.
    ASSERT_NE(bank.Get("click"), nullptr);
    EXPECT_TRUE(bank.Ready("click"));
    EXPECT_FALSE(bank.Ready("back"));
}

TEST(SoundBank, HelpersMakeEveryEffectAheadOfUse) {
    SoundBank bank;
    bank.MakeAllInBackground(2);
    for (const std::string& name : SoundBank::Names()) {
        // Get never hands out music, so only the other sounds are expected to become ready.
        if (SoundBank::IsMusic(name)) continue;
        // Waits at least 10 s for each sound, in 2000 sleeps of 5 ms, and moves on as soon as it
        // is ready, so a slow machine passes and a stuck helper fails.
        for (int wait = 0; wait < 2000 && !bank.Ready(name); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(bank.Ready(name)) << name;
    }
}
