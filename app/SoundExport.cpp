#include "app/SoundExport.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavWriter.h"

namespace cp {

int ExportSounds(const SoundBank& bank, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failed = 0;
    for (const std::string& name : SoundBank::Names()) {
        Pcm pcm = bank.Render(name);
        std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
        if (pcm.samples.empty() || !WriteWav(path, pcm)) {
            Log::Error("Could not write " + path);
            ++failed;
        }
    }
    return failed;
}

}  // namespace cp
