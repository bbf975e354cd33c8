#pragma once
#include <cstdint>
#include <map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Pcm.h"

namespace cp {

// Sums looping sources into a stereo stream, each with its own resampling cursor,
// so pitch and volume may change every step without a restart. Volume changes,
// starts and stops ramp over one mixed buffer, so none of them clicks.
// Not thread-safe: the owner guards it against its audio thread.
class LoopMixer {
public:
    explicit LoopMixer(int rate) : rate_(rate) {}

    // The sound must outlive the loop; 0 for a sound without frames.
    LoopId Start(const Pcm& pcm, float volume, float pitch);
    void Set(LoopId id, float volume, float pitch);
    // Fades out over the next mixed buffer, then the loop is gone (at once if it never sounded).
    void Stop(LoopId id);
    int Count() const { return int(loops_.size()); }

    // Adds every loop into `frames` interleaved stereo frames, in 16-bit units.
    void Add(float* stereo, int frames);

private:
    struct Loop {
        const Pcm* pcm;
        float volume;
        float pitch;
        float gain = 0;  // the volume reached at the end of the last buffer
        double cursor = 0;
        bool stopping = false;
        bool sounded = false;
    };

    void Add(Loop& loop, float* stereo, int frames);

    int rate_;
    LoopId next_ = 1;
    std::map<LoopId, Loop> loops_;
};

}  // namespace cp
