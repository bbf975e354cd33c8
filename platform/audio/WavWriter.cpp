/*
 * Writes a Pcm as a RIFF/WAVE file: a 44-byte header derived from the sample count, channels and
 * rate, then the samples, with numbers going out low byte first.
 */
#include "platform/audio/WavWriter.h"

#include <cstdint>
#include <fstream>

namespace cp {

namespace {

// WAV is little-endian whatever the machine is.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const Pcm& pcm) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(pcm.channels) * 2;
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);                 // size of the format chunk
    Put(out, 1, 2);                  // integer PCM
    Put(out, static_cast<uint32_t>(pcm.channels), 2);
    Put(out, static_cast<uint32_t>(pcm.sampleRate), 4);
    Put(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);                 // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : pcm.samples) Put(out, static_cast<uint16_t>(s), 2);
    // Flushing here lets a failed buffered write reach the result; the destructor would swallow
    // it.
    return static_cast<bool>(out.flush());
}

}  // namespace cp
