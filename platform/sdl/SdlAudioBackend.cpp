#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/sdl/PcmResample.h"

namespace cp {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectsTag = 1;
constexpr int kBufferFrames = 1024;

int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

int PitchHundredths(float pitch) { return int(std::lround(ClampPitch(pitch) * 100)); }

// A free effects channel, or the one playing longest when all are busy;
// -1 when one came free in between.
int EffectChannel() {
    int channel = Mix_GroupAvailable(kEffectsTag);
    return channel >= 0 ? channel : Mix_GroupOldest(kEffectsTag);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(const SoundBank& bank) : bank_(bank) {
    open_ = Open();
    if (!open_) {
        Log::Warning(std::string("Sound off: ") + SDL_GetError());
        return;
    }
    for (const std::string& name : SoundBank::Names()) Chunk(name, 1);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Exactly the format asked for: SDL converts for the hardware, so every chunk is made one way.
bool SdlAudioBackend::Open() {
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioStarted_) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return false;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsTag);
    Mix_SetPostMix(&SdlAudioBackend::MixLoops, this);
    return true;
}

void SdlAudioBackend::MixLoops(void* self, Uint8* stream, int len) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    std::lock_guard lock(backend->loopsMutex_);
    backend->loops_.Mix(reinterpret_cast<int16_t*>(stream), len / int(2 * sizeof(int16_t)));
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& name, float pitch) {
    const Pcm* pcm = bank_.Get(name);
    if (!open_ || !pcm) return nullptr;
    int hundredths = PitchHundredths(pitch);
    auto [it, made] = chunks_.try_emplace({name, hundredths});
    DeviceSound& sound = it->second;
    if (made) {
        sound.samples = ToDeviceStereo(*pcm, float(hundredths) / 100, kRate);
        sound.chunk.abuf = reinterpret_cast<Uint8*>(sound.samples.data());
        sound.chunk.alen = Uint32(sound.samples.size() * sizeof(int16_t));
        sound.chunk.volume = MIX_MAX_VOLUME;
    }
    return &sound.chunk;
}

int SdlAudioBackend::LoopCount() {
    std::lock_guard lock(loopsMutex_);
    return loops_.Count();
}

float SdlAudioBackend::SoundLength(const std::string& name) const {
    const Pcm* pcm = bank_.Get(name);
    return pcm ? pcm->Seconds() : 0.0f;
}

bool SdlAudioBackend::PlaySound(const std::string& name, float volume, float pitch) {
    if (!HasSound(name)) return false;
    Mix_Chunk* chunk = Chunk(name, pitch);
    int channel = chunk ? EffectChannel() : -1;
    // Channel -1 would mean every channel, the music's too.
    if (channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
    }
    return true;
}

void SdlAudioBackend::PlayMusic(const std::string& name, float volume) {
    Mix_Chunk* chunk = Chunk(name, 1);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, MixVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    if (open_) Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudioBackend::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

LoopId SdlAudioBackend::StartLoop(const std::string& name, float volume, float pitch) {
    const Pcm* pcm = bank_.Get(name);
    if (!pcm) return 0;
    if (!open_) return nextSilentLoop_++;
    std::lock_guard lock(loopsMutex_);
    return loops_.Start(*pcm, volume, pitch);
}

void SdlAudioBackend::SetLoop(LoopId id, float volume, float pitch) {
    if (!open_) return;
    std::lock_guard lock(loopsMutex_);
    loops_.Set(id, volume, pitch);
}

void SdlAudioBackend::StopLoop(LoopId id) {
    if (!open_) return;
    std::lock_guard lock(loopsMutex_);
    loops_.Stop(id);
}

}  // namespace cp
