/*
 * Turns note and drum patterns into a list of timed events on a loop of fixed length. Play and
 * Drums walk a pattern step by step; notes go through Note, which adds the echoes, and everything
 * ends in Place, which sets gains and wraps the start into the loop. Render hands the finished
 * list to a MusicStream for one pass.
 */
#include "platform/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/audio/MusicStream.h"
#include "platform/base/Log.h"
#include "platform/audio/PcmResample.h"

namespace cp {

namespace {

std::vector<std::string> SplitPlus(const std::string& step) {
    std::vector<std::string> parts;
    std::stringstream in(step);
    std::string part;
    while (std::getline(in, part, '+'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

std::vector<std::string> Steps(const std::string& pattern) {
    std::vector<std::string> steps;
    std::istringstream in(pattern);
    std::string step;
    while (in >> step) steps.push_back(step);
    return steps;
}

}  // namespace

MusicSequencer::MusicSequencer(float bpm, int bars, int beatsPerBar, float gain)
    : bpm_(bpm),
      bars_(bars),
      beatsPerBar_(beatsPerBar),
      gain_(gain),
      frames_(SoundSynth::Samples(Seconds())) {}

const Signal& MusicSequencer::HitSound(Hit hit) {
    // The order must match the Hit enum, whose value is the index.
    static const Signal kit[] = {SoundSynth::Kick(), SoundSynth::Snare(11), SoundSynth::Clap(21, 1400),
                                 SoundSynth::HiHat(0.05f, 31), SoundSynth::HiHat(0.25f, 41)};
    return kit[static_cast<int>(hit)];
}

int MusicSequencer::NoteNumber(const std::string& name) {
    // Semitones above C, as octave numbers change at C.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int note = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') note += name[i++] == '#' ? 1 : -1;
    // An octave of plain digits must follow, so "C" and "C-1" are refused.
    if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos) return -1;
    // "Bb3" gives 11 - 1 = 10, then 12 * 4 + 10 = 58.
    return 12 * (std::stoi(name.substr(i)) + 1) + note;
}

int MusicSequencer::Length(const Event& e) const {
    // Drum events are stored with length 0; their real length comes from the shared kit sound.
    return e.drum ? std::min(static_cast<int>(HitSound(e.hit).size()), frames_) : e.length;
}

void MusicSequencer::Place(Event e, float beat, float gain, float pan) {
    if (frames_ == 0) return;
    // Maps -1..1 onto 0..pi/2, so the centre gives both sides about 0.707 and the summed power
    // stays constant.
    float angle = (pan + 1) * 0.785398f;  // equal-power pan
    e.left = gain * std::cos(angle);
    e.right = gain * std::sin(angle);
    // In a loop of 8 beats, beat 9 lands on beat 1.
    e.start = SoundSynth::Samples(beat * BeatSeconds()) % frames_;
    e.length = std::min(e.length, frames_);
    events_.push_back(e);
}

void MusicSequencer::Note(const Instrument& inst, float beat, float lengthBeats, float midi) {
    // The release is added on top of the written length, so it rings on into the next step.
    float seconds = lengthBeats * BeatSeconds() + inst.env.release;
    // Place fills in the start and the two gains, which are 0 here.
    Event note{0, SoundSynth::Samples(seconds), false, Hit::KICK, inst, SoundSynth::Midi(midi), seconds, 0, 0};
    Place(note, beat, inst.gain, inst.pan);
    float gain = inst.gain;
    for (int k = 1; k <= inst.echoes; ++k) {
        // Each echo is quieter than the one before: with a factor of 0.35, 0.35 and then 0.1225 of
        // the note. Odd echoes go left, even ones right.
        gain *= inst.echoGain;
        Place(note, beat + k * inst.echoBeats, gain, k % 2 ? -0.6f : 0.6f);
    }
}

void MusicSequencer::Play(const Instrument& inst, float startBeat, float stepBeats, const std::string& pattern) {
    std::vector<int> sounding;
    float noteBeat = 0, noteLength = 0;
    // Notes are held back until the next step that is not "-", since their length is unknown
    // before then. With steps of 0.5 beats, "C4 - E4" places C4 at beat 0 for 1 beat and E4 at
    // beat 1 for 0.5.
    auto release = [&] {
        for (int n : sounding) Note(inst, noteBeat, noteLength, static_cast<float>(n));
        sounding.clear();
    };
    float beat = startBeat;
    for (const std::string& step : Steps(pattern)) {
        if (step == "-") {
            noteLength += stepBeats;
        } else {
            release();
            // A rest becomes an empty step, so it ends the held notes and leaves none sounding.
            for (const std::string& name : SplitPlus(step == "." ? "" : step)) {
                int n = NoteNumber(name);
                if (n < 0) Log::Warning("Unknown note " + name);
                else sounding.push_back(n);
            }
            noteBeat = beat;
            noteLength = stepBeats;
        }
        beat += stepBeats;
    }
    // The last notes have no following step to release them.
    release();
}

void MusicSequencer::Drums(float startBeat, float stepBeats, const std::string& pattern, float gain) {
    struct Kit { char name; Hit hit; float gain, pan; };
    const Kit kit[] = {{'k', Hit::KICK, 1.0f, 0.0f},   {'s', Hit::SNARE, 0.4f, 0.05f}, {'c', Hit::CLAP, 0.5f, -0.1f},
                       {'h', Hit::HAT, 0.22f, 0.35f}, {'o', Hit::OPEN_HAT, 0.2f, 0.35f}};
    float beat = startBeat;
    for (const std::string& step : Steps(pattern)) {
        // A name that matches no kit entry, such as ".", places nothing but still takes up its
        // step.
        for (const std::string& name : SplitPlus(step))
            for (const Kit& k : kit)
                if (name.size() == 1 && name[0] == k.name) {
                    Event hit{0, 0, true, k.hit, {}, 0, 0, 0, 0};
                    Place(hit, beat, gain * k.gain, k.pan);
                }
        beat += stepBeats;
    }
}

Pcm MusicSequencer::Render() const {
    std::vector<float> mix(size_t(frames_) * 2, 0.0f);
    // A fresh stream starts at the top of the loop with the wrapped tails already ringing.
    MusicStream(*this).Add(mix.data(), frames_);
    Pcm pcm;
    pcm.sampleRate = SoundSynth::kRate;
    pcm.channels = 2;
    pcm.samples.reserve(mix.size());
    for (float x : mix) pcm.samples.push_back(Saturate(x));
    return pcm;
}

}  // namespace cp
