#pragma once
#include <string>
#include <vector>

#include "platform/audio/Pcm.h"
#include "platform/audio/SoundSynth.h"

namespace cp {

// Lays notes and drum hits on a tempo grid: the score of a seamless stereo loop,
// anything that rings past the end wrapping round to the start. Notes are not
// synthesised here: a MusicStream renders the score as it plays.
class MusicSequencer {
public:
    struct Instrument {
        Wave wave = Wave::TRIANGLE;
        Adsr env;
        float cutoff = 0;      // one-pole low-pass in Hz, 0 leaves it open
        float gain = 1;
        float pan = 0;         // -1 left .. 1 right
        float detuneCents = 0; // adds a second, detuned voice for width
        float bell = 0;        // FM index; above 0 the note is an FM bell instead of `wave`
        int echoes = 0;        // ping-pong repeats
        float echoBeats = 0.75f;
        float echoGain = 0.35f;

        auto operator<=>(const Instrument&) const = default;
    };

    enum class Hit { KICK, SNARE, CLAP, HAT, OPEN_HAT };

    // One sound placed in the loop: a note of an instrument or a drum hit.
    struct Event {
        int start;   // sample of the loop where it begins
        int length;  // a note's samples, at most the loop's (see Length)
        bool drum;
        Hit hit;     // a drum's
        Instrument instrument;  // a note's
        float hz;
        float seconds;
        float left, right;  // gains
    };

    // `gain` scales the whole mix (the loop's level).
    MusicSequencer(float bpm, int bars, int beatsPerBar = 4, float gain = 1);

    float BeatSeconds() const { return 60.0f / bpm_; }
    float Seconds() const { return BeatSeconds() * static_cast<float>(bars_ * beatsPerBar_); }
    int Frames() const { return frames_; }
    float Gain() const { return gain_; }

    void Note(const Instrument& inst, float beat, float lengthBeats, float midi);
    // Whitespace-separated steps of `stepBeats` each: "." rests, "-" holds the
    // previous notes a step longer, otherwise note names joined by "+"
    // ("C4+E4+G4", "F#5", "Bb3").
    void Play(const Instrument& inst, float startBeat, float stepBeats, const std::string& pattern);
    // Drum steps: k kick, s snare, c clap, h closed hat, o open hat, joined by "+"; "." rests.
    void Drums(float startBeat, float stepBeats, const std::string& pattern, float gain = 1);

    // Everything placed, in the order it was written: the order the mix adds it in.
    const std::vector<Event>& Events() const { return events_; }
    // The drum kit every score shares, made on first use (so a score alone holds no sound).
    static const Signal& HitSound(Hit hit);
    // Samples the event sounds for, at most the loop's.
    int Length(const Event& e) const;

    // One whole pass of the loop as the stream plays it (for files and tests).
    Pcm Render() const;

    // MIDI number of a note name such as "C4" (60) or "F#5"; -1 when it is not one.
    static int NoteNumber(const std::string& name);

private:
    void Place(Event e, float beat, float gain, float pan);

    float bpm_;
    int bars_;
    int beatsPerBar_;
    float gain_;
    int frames_;
    std::vector<Event> events_;
};

}  // namespace cp
