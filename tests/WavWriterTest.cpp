/*
 * Writes samples to a WAV file, reads the raw bytes back and checks them field by field against
 * the 44-byte header layout, then against the samples. The helpers decode the bytes on their own,
 * so a mistake in the writer is not hidden by a matching reader.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/WavWriter.h"

using namespace cp;

namespace {

// Binary mode keeps newline bytes as they are. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number, lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is
// 44100. The caller makes sure that at + bytes lies within b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

}  // namespace

TEST(WavWriter, WritesAHeaderAndSamplesThatReadBack) {
    const Pcm cases[] = {
        {44100, 1, {0, 1, -1, 32767, -32768, 12345, -12345}},
        {22050, 2, {100, -100, 32767, -32768, 0, 0}},
    };
    const auto path = std::filesystem::temp_directory_path() / "cornerparty_wav_round_trip.wav";
    for (const Pcm& pcm : cases) {
        SCOPED_TRACE(pcm.channels);
        ASSERT_TRUE(WriteWav(path.string(), pcm));
        std::vector<uint8_t> b = ReadAll(path);
        const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
        // An ASSERT, because the reads below index without checking. Seven mono samples are 14
        // bytes, so the file has 58.
        ASSERT_EQ(b.size(), 44 + dataBytes);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        EXPECT_EQ(Le(b, 4, 4), 36 + dataBytes);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(Le(b, 16, 4), 16u);
        EXPECT_EQ(Le(b, 20, 2), 1u);  // integer PCM
        EXPECT_EQ(Le(b, 22, 2), static_cast<uint32_t>(pcm.channels));
        EXPECT_EQ(Le(b, 24, 4), static_cast<uint32_t>(pcm.sampleRate));
        EXPECT_EQ(Le(b, 28, 4), static_cast<uint32_t>(pcm.sampleRate * pcm.channels * 2));
        EXPECT_EQ(Le(b, 32, 2), static_cast<uint32_t>(pcm.channels * 2));
        EXPECT_EQ(Le(b, 34, 2), 16u);
        EXPECT_EQ(Tag(b, 36), "data");
        EXPECT_EQ(Le(b, 40, 4), dataBytes);
        std::vector<int16_t> back;
        // The cast brings the sign back: -1 is stored as FF FF, read as 65535 and becomes -1
        // again.
        for (size_t at = 44; at < b.size(); at += 2) back.push_back(static_cast<int16_t>(Le(b, at, 2)));
        EXPECT_EQ(back, pcm.samples);
    }
    std::filesystem::remove(path);
}

TEST(WavWriter, ReportsAFileItCannotWrite) {
    EXPECT_FALSE(WriteWav("/nonexistent-folder/x.wav", Pcm{44100, 1, {1, 2, 3}}));
}
