#pragma once
#include <string>

#include "platform/audio/Pcm.h"

namespace cp {

// Writes `pcm` as a 16-bit PCM WAV file; false when the file cannot be written.
bool WriteWav(const std::string& path, const Pcm& pcm);

}  // namespace cp
