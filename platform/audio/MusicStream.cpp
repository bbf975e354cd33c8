/*
 * Renders a score as an endless loop, block by block. Add cuts the request into segments that stay
 * inside one block and one pass of the loop; AddSegment begins the events due, sums the sounding
 * voices and drops the finished ones. Voices outlive the jump back to the start, which is how
 * tails cross the seam. Event order is fixed in the constructor, so events added to the score
 * later are not begun.
 */
#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <optional>

#include "platform/audio/OnePole.h"
#include "platform/audio/Oscillator.h"

namespace cp {

namespace {

constexpr int kBlock = 1024;  // frames mixed at a time
constexpr float kFullScale = 32767.0f;

}  // namespace

// One event of the score while it sounds: a drum hit read from its sound, or a
// note synthesised as it goes (the tone, its detuned twin, the filter, the envelope).
struct MusicStream::Voice {
    size_t event;
    int done = 0;    // samples made
    int offset = 0;  // where in the current block it begins
    std::optional<Oscillator> tone, twin;
    std::optional<OnePole> filter;
    float envelopeSeconds = 0;

    // A drum voice leaves the synthesis parts empty, as Render copies its samples from the kit.
    Voice(const MusicSequencer::Event& e, size_t index) : event(index) {
        if (e.drum) return;
        const MusicSequencer::Instrument& inst = e.instrument;
        tone = inst.bell > 0 ? Oscillator::Fm(Pitch::Steady(e.hz), 1.0f, inst.bell, 0.12f, e.seconds)
                             : Oscillator(inst.wave, Pitch::Steady(e.hz), e.seconds);
        if (inst.detuneCents != 0)
            twin.emplace(inst.wave, Pitch::Steady(e.hz * std::exp2(inst.detuneCents / 1200.0f)), e.seconds);
        if (inst.cutoff > 0) filter.emplace(false, SoundSynth::kRate);
        // Timed from the note's own seconds, even where the event's length was cut to the loop.
        envelopeSeconds = float(SoundSynth::Samples(e.seconds)) / SoundSynth::kRate;
    }

    // Count must not exceed the samples the event has left, and scratch must not overlap out,
    // since the twin is written there before the two are blended.
    void Render(const MusicSequencer& score, float* out, float* scratch, int count) {
        const MusicSequencer::Event& e = score.Events()[event];
        if (e.drum) {
            const Signal& s = score.HitSound(e.hit);
            std::copy_n(s.begin() + done, count, out);
        } else {
            tone->Render(out, size_t(count));
            if (twin) {
                twin->Render(scratch, size_t(count));
                // Averaging keeps two voices within the range of one.
                for (int i = 0; i < count; ++i) out[i] = (out[i] + scratch[i]) * 0.5f;
            }
            if (filter)
                for (int i = 0; i < count; ++i) out[i] = filter->Step(out[i], e.instrument.cutoff);
            // Envelope time runs on from the samples already made, so block boundaries leave no
            // mark.
            for (int i = 0; i < count; ++i)
                out[i] *= e.instrument.env.Level(float(done + i) / SoundSynth::kRate, envelopeSeconds);
        }
        done += count;
    }
};

MusicStream::MusicStream(const MusicSequencer& score)
    : score_(score), left_(kBlock), right_(kBlock), scratch_(2 * kBlock) {
    const auto& events = score_.Events();
    for (size_t i = 0; i < events.size(); ++i) byStart_.push_back(i);
    // Stable, so events that start together keep the order of the score.
    std::stable_sort(byStart_.begin(), byStart_.end(),
                     [&](size_t a, size_t b) { return events[a].start < events[b].start; });
    // The loop has always been playing: what rang past its end sounds at its start.
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].start + score_.Length(events[i]) > score_.Frames()) Begin(i, score_.Frames() - events[i].start, 0);
}

// Defined here because destroying the voices needs the full Voice type, which the header only
// declares.
MusicStream::~MusicStream() = default;

void MusicStream::Begin(size_t event, int done, int offset) {
    auto voice = std::make_unique<Voice>(score_.Events()[event], event);
    // The skipped samples are rendered and thrown away, because oscillators and filter must reach
    // the state they would have had.
    for (int skipped = 0; skipped < done;) {
        int n = std::min(kBlock, done - skipped);
        voice->Render(score_, scratch_.data(), scratch_.data() + kBlock, n);
        skipped += n;
    }
    voice->offset = offset;
    // Keeps the voices sorted by event index, whatever order they begin in.
    auto at = std::lower_bound(playing_.begin(), playing_.end(), event,
                               [](const std::unique_ptr<Voice>& v, size_t e) { return v->event < e; });
    playing_.insert(at, std::move(voice));
}

void MusicStream::Add(float* stereo, int frames, float gain) {
    if (score_.Frames() == 0) return;
    while (frames > 0) {
        // From the start of a loop of 1500 frames, a request for 2000 becomes segments of 1024,
        // 476 and 500.
        int n = std::min({frames, kBlock, score_.Frames() - position_});
        AddSegment(stereo, n, gain);
        stereo += 2 * n;
        frames -= n;
        position_ += n;
        if (position_ == score_.Frames()) {
            position_ = 0;
            // Every event is due again in the new pass; voices still sounding are left alone.
            nextStart_ = 0;
        }
    }
}

// Sums the segment on its own first, event by event as the score lists them, then adds it scaled.
void MusicStream::AddSegment(float* stereo, int frames, float gain) {
    const auto& events = score_.Events();
    while (nextStart_ < byStart_.size() && events[byStart_[nextStart_]].start < position_ + frames)
    {
        size_t e = byStart_[nextStart_++];
        // An event at 1100 in a segment from 1024 begins 76 frames into it.
        Begin(e, 0, events[e].start - position_);
    }
    std::fill_n(left_.begin(), frames, 0.0f);
    std::fill_n(right_.begin(), frames, 0.0f);
    // The first half of the scratch buffer takes the voice, the second half its twin.
    float* voice = scratch_.data();
    for (auto& v : playing_) {
        const MusicSequencer::Event& e = events[v->event];
        // Stops at the end of the segment or of the event, whichever comes first.
        int count = std::min(frames - v->offset, score_.Length(e) - v->done);
        v->Render(score_, voice, scratch_.data() + kBlock, count);
        for (int i = 0; i < count; ++i) {
            left_[size_t(v->offset + i)] += voice[i] * e.left;
            right_[size_t(v->offset + i)] += voice[i] * e.right;
        }
        // The offset applies to a voice's first segment; after that it continues from the
        // segment's beginning.
        v->offset = 0;
    }
    std::erase_if(playing_, [&](const std::unique_ptr<Voice>& v) { return v->done >= score_.Length(events[v->event]); });
    float scale = score_.Gain() * kFullScale * gain;
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] += left_[size_t(i)] * scale;
        stereo[2 * i + 1] += right_[size_t(i)] * scale;
    }
}

}  // namespace cp
