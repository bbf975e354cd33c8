#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/audio/Pcm.h"
#include "platform/audio/SoundSynth.h"

namespace cp {

// Lays notes and drum hits on a tempo grid and renders a seamless stereo loop:
// anything that rings past the end wraps round to the start.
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

    MusicSequencer(float bpm, int bars, int beatsPerBar = 4);

    float BeatSeconds() const { return 60.0f / bpm_; }
    float Seconds() const { return BeatSeconds() * static_cast<float>(bars_ * beatsPerBar_); }

    void Note(const Instrument& inst, float beat, float lengthBeats, float midi);
    // Whitespace-separated steps of `stepBeats` each: "." rests, "-" holds the
    // previous notes a step longer, otherwise note names joined by "+"
    // ("C4+E4+G4", "F#5", "Bb3").
    void Play(const Instrument& inst, float startBeat, float stepBeats, const std::string& pattern);
    // Drum steps: k kick, s snare, c clap, h closed hat, o open hat, joined by "+"; "." rests.
    void Drums(float startBeat, float stepBeats, const std::string& pattern, float gain = 1);

    Pcm Render(float peak = 0.8f) const;

    // MIDI number of a note name such as "C4" (60) or "F#5"; -1 when it is not one.
    static int NoteNumber(const std::string& name);

private:
    // Songs repeat the same notes many times; each is synthesised once.
    const Signal& Voice(const Instrument& inst, float seconds, float midi);
    void MixWrapped(const Signal& s, float beat, float gain, float pan);

    float bpm_;
    int bars_;
    int beatsPerBar_;
    Signal left_, right_;
    Signal kick_, snare_, clap_, hat_, openHat_;
    std::map<std::tuple<Instrument, float, float>, Signal> voices_;
};

}  // namespace cp
