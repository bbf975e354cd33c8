/*
 * Renders short scores to PCM and measures how loud chosen stretches are, so the tests check where
 * and on which side notes sound without comparing samples. Level does the measuring and Organ
 * supplies a steady tone for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/MusicSequencer.h"

using namespace cp;

namespace {

// RMS of one channel between two times.
float Level(const Pcm& pcm, int channel, float from, float to) {
    // Samples are interleaved in pairs, so frame i of a channel sits at i * 2 + channel. The end
    // must lie after the start, or the mean divides by zero.
    size_t a = static_cast<size_t>(from * pcm.sampleRate), b = static_cast<size_t>(to * pcm.sampleRate);
    double sum = 0;
    for (size_t i = a; i < b; ++i) {
        float x = pcm.samples[i * 2 + static_cast<size_t>(channel)] / 32767.0f;
        sum += x * x;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

MusicSequencer::Instrument Organ() {
    MusicSequencer::Instrument inst;
    inst.wave = Wave::SINE;
    // Very short edges around a full, even level, so a window's loudness tells whether a note
    // sounds and not where in the note it lies.
    inst.env = {0.005f, 0.0f, 1.0f, 0.01f};
    return inst;
}

}  // namespace

TEST(MusicSequencer, ReadsNoteNames) {
    struct Case {
        const char* name;
        int number;
    };
    // C0 is 12 and an octave adds 12, so C4 is 12 + 4 x 12 = 60. Malformed names give -1, lower
    // case included, while G10 is accepted beyond MIDI's 127.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C0", 12}, {"G10", 139},
                          {"H4", -1}, {"C", -1},  {"C#", -1},  {"c4", -1},  {"", -1},   {"C4x", -1}};
    for (const Case& c : cases) EXPECT_EQ(MusicSequencer::NoteNumber(c.name), c.number) << c.name;
}

TEST(MusicSequencer, RendersWholeBarsInStereo) {
    // At 120 beats a minute a beat lasts 0.5 s, so four bars of four beats make 8 s.
    MusicSequencer seq(120, 4);
    EXPECT_FLOAT_EQ(seq.Seconds(), 8.0f);
    seq.Play(Organ(), 0, 1, "A4");
    Pcm pcm = seq.Render();
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.Frames(), 8 * 44100);
}

TEST(MusicSequencer, PatternsPlaceRestAndHoldNotes) {
    MusicSequencer seq(60, 2);  // one beat per second
    // Each step is one beat, here one second: a dot rests and a dash holds the note before it, so
    // A4 sounds from 1 to 3 s and C5 from 4 to 5 s.
    seq.Play(Organ(), 0, 1, ". A4 - . C5 . . .");
    Pcm pcm = seq.Render();
    EXPECT_LT(Level(pcm, 0, 0.1f, 0.9f), 0.01f) << "rest";
    EXPECT_GT(Level(pcm, 0, 1.1f, 1.9f), 0.1f) << "note";
    EXPECT_GT(Level(pcm, 0, 2.1f, 2.9f), 0.1f) << "held";
    EXPECT_LT(Level(pcm, 0, 3.1f, 3.9f), 0.01f) << "released";
    EXPECT_GT(Level(pcm, 0, 4.1f, 4.9f), 0.1f);
    EXPECT_LT(Level(pcm, 0, 5.1f, 7.9f), 0.01f);
}

TEST(MusicSequencer, NotesPastTheEndWrapToTheStart) {
    MusicSequencer seq(60, 1);
    // The bar is 4 s long, so this note ends at 4.5 s and its last half second lands at 0 to 0.5
    // s.
    seq.Note(Organ(), 3.5f, 1, 69);
    seq.Drums(3.9f, 1, "k");
    Pcm pcm = seq.Render();
    EXPECT_GT(Level(pcm, 0, 0.1f, 0.4f), 0.1f);
    EXPECT_LT(Level(pcm, 0, 0.6f, 3.4f), 0.01f);
}

TEST(MusicSequencer, PansAndEchoes) {
    MusicSequencer seq(60, 2);
    MusicSequencer::Instrument left = Organ();
    left.pan = -1;
    left.echoes = 1;
    // Four beats at 60 a minute put the echo at 4 to 5 s, clear of the note itself.
    left.echoBeats = 4;
    left.echoGain = 0.5f;
    seq.Note(left, 0, 1, 69);
    Pcm pcm = seq.Render();
    EXPECT_GT(Level(pcm, 0, 0.2f, 0.8f), 0.1f);
    EXPECT_LT(Level(pcm, 1, 0.2f, 0.8f), 0.001f) << "hard left";
    EXPECT_GT(Level(pcm, 1, 4.2f, 4.8f), 0.05f) << "the echo bounces to the other side";
}
