/*
 * Writes the bank's sounds out as WAV files, carrying on past failures and logging a single line
 * at the end.
 */
#include "app/SoundExport.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavWriter.h"

namespace cp {

int ExportSounds(const SoundBank& bank, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failed = 0, written = 0;
    std::string firstFailure;
    for (const std::string& name : SoundBank::Names()) {
        // A null sound counts as a failure, just like a failed write.
        const Pcm* pcm = bank.Get(name);
        std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
        // Cleared for each file, so that a failure which sets no errno is not reported with an
        // older error's text.
        errno = 0;
        if (pcm && WriteWav(path, *pcm)) {
            // The post-increment is 0 only at the first failure, whose path is kept while later
            // ones are just counted.
            ++written;
        } else if (failed++ == 0) {
            firstFailure = path + (errno ? std::string(": ") + std::strerror(errno) : "");
        }
    }
    // One line either way: a folder that cannot be written fails every file for the same reason.
    if (failed)
        Log::Error("cornerparty: could not write " + std::to_string(failed) + " of " +
                   std::to_string(failed + written) + " sounds, the first " + firstFailure);
    else
        Log::Info("Wrote " + std::to_string(written) + " sounds to " + dir);
    return failed;
}

}  // namespace cp
