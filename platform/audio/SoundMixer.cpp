/*
 * Sums one-shots, music and loops as floats and converts to 16 bits once at the end of Mix, so
 * loud sounds can overlap without being clipped one by one. Play and PlayMusic set up state;
 * positions and fades advance in Mix. A streamed score is scaled here, while a Pcm used as music
 * runs as one of the loops in LoopMixer.
 */
#include "platform/audio/SoundMixer.h"

#include <algorithm>

#include "platform/audio/PcmResample.h"

namespace cp {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

SoundMixer::SoundMixer(int rate) : rate_(rate), loops_(rate) { shots_.reserve(kEffectChannels); }

void SoundMixer::Play(const Pcm& pcm, float volume, float pitch) {
    if (pcm.Frames() == 0) return;
    // step is source frames per output frame: a 22050 Hz sound at pitch 1 into a 44100 Hz mix
    // gives 0.5. The double comes first so that the rates are not divided as integers.
    Shot shot{&pcm, ClampVolume(volume), double(ClampPitch(pitch)) * pcm.sampleRate / rate_, 0, nextShot_++};
    if (shots_.size() < size_t(kEffectChannels)) {
        shots_.push_back(shot);
        return;
    }
    auto oldest = std::min_element(shots_.begin(), shots_.end(),
                                   [](const Shot& a, const Shot& b) { return a.started < b.started; });
    *oldest = shot;
}

std::vector<float> SoundMixer::PlayingVolumes() const {
    std::vector<const Shot*> order;
    for (const Shot& s : shots_) order.push_back(&s);
    // A new shot that replaces an old one takes over its slot, so vector order is not age order.
    std::sort(order.begin(), order.end(), [](const Shot* a, const Shot* b) { return a->started < b->started; });
    std::vector<float> volumes;
    for (const Shot* s : order) volumes.push_back(s->volume);
    return volumes;
}

void SoundMixer::PlayMusic(std::unique_ptr<MusicStream> score, float volume) {
    // Clears both kinds of music, or the old one could go on under the new.
    StopMusic();
    music_ = std::move(score);
    musicVolume_ = musicGain_ = ClampVolume(volume);
}

void SoundMixer::PlayMusic(const Pcm& loop, float volume) {
    StopMusic();
    musicVolume_ = musicGain_ = ClampVolume(volume);
    musicLoop_ = loops_.Start(loop, musicVolume_, 1);
}

void SoundMixer::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    if (musicLoop_) loops_.Set(musicLoop_, musicVolume_, 1);
}

void SoundMixer::StopMusic() {
    music_.reset();
    if (musicLoop_) loops_.Stop(musicLoop_);
    musicLoop_ = 0;
}

void SoundMixer::Mix(int16_t* stereo, int frames) {
    if (frames <= 0) return;
    sum_.assign(size_t(frames) * 2, 0.0f);
    AddShots(frames);
    AddMusic(frames);
    loops_.Add(sum_.data(), frames);
    for (size_t i = 0; i < sum_.size(); ++i) stereo[i] = Saturate(sum_[i]);
}

// A one-shot fades into silence after its last frame, then its channel is free.
void SoundMixer::AddShots(int frames) {
    for (Shot& s : shots_) {
        const double end = s.pcm->Frames();
        for (int f = 0; f < frames; ++f, ++s.made) {
            // Computed from the count instead of adding step each time, so rounding errors do not
            // pile up.
            double at = double(s.made) * s.step;
            if (at >= end) break;
            StereoFrame v = FrameAt(*s.pcm, at, false);
            sum_[2 * size_t(f)] += v.left * s.volume;
            sum_[2 * size_t(f) + 1] += v.right * s.volume;
        }
    }
    std::erase_if(shots_, [](const Shot& s) { return double(s.made) * s.step >= s.pcm->Frames(); });
}

void SoundMixer::AddMusic(int frames) {
    if (!music_) return;
    musicMix_.assign(size_t(frames) * 2, 0.0f);
    music_->Add(musicMix_.data(), frames);
    // Going from 0.2 to 0.6 over 4 frames gives gains 0.3, 0.4, 0.5 and 0.6, so the buffer ends on
    // the asked volume and the next starts from it.
    const float slope = (musicVolume_ - musicGain_) / float(frames);
    for (int f = 0; f < frames; ++f) {
        float gain = musicGain_ + slope * float(f + 1);
        sum_[2 * size_t(f)] += musicMix_[2 * size_t(f)] * gain;
        sum_[2 * size_t(f) + 1] += musicMix_[2 * size_t(f) + 1] * gain;
    }
    musicGain_ = musicVolume_;
}

}  // namespace cp
