/*
 * Feeds one mixer from two sides: the game's calls add, change and stop sounds in it, and the
 * device's callback pulls mixed frames out. A mutex guards the mixer, so both sides take it for
 * each access. Bank lookups happen before the lock is taken. An atomic state, set once by the
 * opening thread, tells the other calls whether a device came up.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/base/Log.h"

namespace cp {

// The thread may run Open at once, so the members it touches must exist already: opener_ is
// declared last in the class and so is built last.
SdlAudioBackend::SdlAudioBackend(const SoundBank& bank) : bank_(bank), opener_([this] { Open(); }) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Joining first settles state_ and device_. A failed Open has already undone its own set-up,
    // so only OPEN leaves something to close, and closing ends the callbacks before the mixer is
    // destroyed.
    opener_.join();
    if (state_ != State::OPEN) return;
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

// The audio subsystem alone, without SDL_InitSubSystem, so this thread never
// races the game's thread over SDL's shared counts of what is running.
void SdlAudioBackend::Open() {
    if (SDL_AudioInit(nullptr) != 0) {
        // SDL keeps its error text per thread, so it is copied here, and before state_ turns OFF,
        // which is what lets another thread read failure_.
        failure_ = SDL_GetError();
        state_ = State::OFF;
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The 0 for allowed changes makes SDL convert if the hardware differs, so Fill can rely on
    // 16-bit stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        failure_ = SDL_GetError();
        SDL_AudioQuit();
        state_ = State::OFF;
        return;
    }
    // SDL opens a device paused; callbacks start only after this.
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::OPEN;
}

void SdlAudioBackend::Fill(void* self, Uint8* stream, int len) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    std::lock_guard lock(backend->mutex_);
    // len is in bytes and a stereo frame takes 4, so 2048 bytes ask for 512 frames.
    backend->mixer_.Mix(reinterpret_cast<int16_t*>(stream), len / int(2 * sizeof(int16_t)));
}

bool SdlAudioBackend::Off() {
    if (state_ != State::OFF) return false;
    if (!failureTold_) Log::Warning("Sound off: " + failure_);
    failureTold_ = true;
    return true;
}

bool SdlAudioBackend::Audible() {
    while (state_ == State::OPENING) std::this_thread::yield();
    return !Off();
}

std::vector<float> SdlAudioBackend::PlayingVolumes() {
    std::lock_guard lock(mutex_);
    return mixer_.PlayingVolumes();
}

bool SdlAudioBackend::MusicPlaying() {
    std::lock_guard lock(mutex_);
    return mixer_.MusicPlaying();
}

float SdlAudioBackend::MusicVolume() {
    std::lock_guard lock(mutex_);
    return mixer_.MusicVolume();
}

int SdlAudioBackend::LoopCount() {
    std::lock_guard lock(mutex_);
    return mixer_.loops().Count();
}

bool SdlAudioBackend::PlaySound(const std::string& name, float volume, float pitch) {
    if (!HasSound(name)) return false;
    // True means the name is known, not that it is heard.
    if (Off()) return true;
    const Pcm* pcm = bank_.Get(name);
    if (!pcm) return true;  // music is not a one-shot
    std::lock_guard lock(mutex_);
    mixer_.Play(*pcm, volume, pitch);
    return true;
}

// A music score streams from its start; any other sound loops as it is.
void SdlAudioBackend::PlayMusic(const std::string& name, float volume) {
    if (!HasSound(name) || Off()) return;
    if (const MusicSequencer* score = SoundBank::Music(name)) {
        // Built before locking, so the audio callback is not held up meanwhile.
        auto stream = std::make_unique<MusicStream>(*score);
        std::lock_guard lock(mutex_);
        mixer_.PlayMusic(std::move(stream), volume);
        return;
    }
    const Pcm* pcm = bank_.Get(name);
    std::lock_guard lock(mutex_);
    mixer_.PlayMusic(*pcm, volume);
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    mixer_.SetMusicVolume(volume);
}

void SdlAudioBackend::StopMusic() {
    std::lock_guard lock(mutex_);
    mixer_.StopMusic();
}

LoopId SdlAudioBackend::StartLoop(const std::string& name, float volume, float pitch) {
    const Pcm* pcm = bank_.Get(name);
    // 0 stands for no loop started.
    if (!pcm) return 0;
    std::lock_guard lock(mutex_);
    return mixer_.loops().Start(*pcm, volume, pitch);
}

void SdlAudioBackend::SetLoop(LoopId id, float volume, float pitch) {
    std::lock_guard lock(mutex_);
    mixer_.loops().Set(id, volume, pitch);
}

void SdlAudioBackend::StopLoop(LoopId id) {
    std::lock_guard lock(mutex_);
    mixer_.loops().Stop(id);
}

}  // namespace cp
