#include "platform/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/base/Log.h"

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

MusicSequencer::MusicSequencer(float bpm, int bars, int beatsPerBar)
    : bpm_(bpm),
      bars_(bars),
      beatsPerBar_(beatsPerBar),
      left_(SoundSynth::Samples(Seconds()), 0.0f),
      right_(left_.size(), 0.0f),
      kick_(SoundSynth::Kick()),
      snare_(SoundSynth::Snare(11)),
      clap_(SoundSynth::Clap(21, 1400)),
      hat_(SoundSynth::HiHat(0.05f, 31)),
      openHat_(SoundSynth::HiHat(0.25f, 41)) {}

int MusicSequencer::NoteNumber(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int note = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') note += name[i++] == '#' ? 1 : -1;
    if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos) return -1;
    return 12 * (std::stoi(name.substr(i)) + 1) + note;
}

const Signal& MusicSequencer::Voice(const Instrument& inst, float seconds, float midi) {
    auto key = std::make_tuple(inst, seconds, midi);
    if (auto it = voices_.find(key); it != voices_.end()) return it->second;
    float hz = SoundSynth::Midi(midi);
    Signal v = inst.bell > 0 ? SoundSynth::Fm(Pitch::Steady(hz), 1.0f, inst.bell, 0.12f, seconds)
                             : SoundSynth::Tone(inst.wave, Pitch::Steady(hz), seconds);
    if (inst.detuneCents != 0) {
        float detuned = hz * std::exp2(inst.detuneCents / 1200.0f);
        SoundSynth::Mix(v, SoundSynth::Tone(inst.wave, Pitch::Steady(detuned), seconds));
        v = SoundSynth::Gain(std::move(v), 0.5f);
    }
    if (inst.cutoff > 0) v = SoundSynth::LowPass(std::move(v), inst.cutoff);
    return voices_[key] = SoundSynth::Envelope(std::move(v), inst.env);
}

void MusicSequencer::Note(const Instrument& inst, float beat, float lengthBeats, float midi) {
    const Signal& v = Voice(inst, lengthBeats * BeatSeconds() + inst.env.release, midi);
    MixWrapped(v, beat, inst.gain, inst.pan);
    float gain = inst.gain;
    for (int k = 1; k <= inst.echoes; ++k) {
        gain *= inst.echoGain;
        MixWrapped(v, beat + k * inst.echoBeats, gain, k % 2 ? -0.6f : 0.6f);
    }
}

void MusicSequencer::Play(const Instrument& inst, float startBeat, float stepBeats, const std::string& pattern) {
    std::vector<int> sounding;
    float noteBeat = 0, noteLength = 0;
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
    release();
}

void MusicSequencer::Drums(float startBeat, float stepBeats, const std::string& pattern, float gain) {
    struct Hit { char name; const Signal* sound; float gain, pan; };
    const Hit kit[] = {{'k', &kick_, 1.0f, 0.0f},    {'s', &snare_, 0.4f, 0.05f}, {'c', &clap_, 0.5f, -0.1f},
                       {'h', &hat_, 0.22f, 0.35f}, {'o', &openHat_, 0.2f, 0.35f}};
    float beat = startBeat;
    for (const std::string& step : Steps(pattern)) {
        for (const std::string& name : SplitPlus(step))
            for (const Hit& hit : kit)
                if (name.size() == 1 && name[0] == hit.name) MixWrapped(*hit.sound, beat, gain * hit.gain, hit.pan);
        beat += stepBeats;
    }
}

void MusicSequencer::MixWrapped(const Signal& s, float beat, float gain, float pan) {
    const size_t n = left_.size();
    if (n == 0) return;
    float angle = (pan + 1) * 0.785398f;  // equal-power pan
    float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    size_t at = static_cast<size_t>(SoundSynth::Samples(beat * BeatSeconds())) % n;
    for (size_t done = 0; done < s.size();) {
        size_t run = std::min(s.size() - done, n - at);
        for (size_t i = 0; i < run; ++i) {
            left_[at + i] += s[done + i] * gl;
            right_[at + i] += s[done + i] * gr;
        }
        done += run;
        at = 0;
    }
}

Pcm MusicSequencer::Render(float peak) const { return SoundSynth::StereoLoop(left_, right_, peak); }

}  // namespace cp
