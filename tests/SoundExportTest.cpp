/*
 * Exports the sound bank into a fresh temporary directory and checks that each listed name became
 * a .wav file of more than 1000 bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/SoundExport.h"
#include "platform/audio/SoundBank.h"

using namespace cp;

TEST(SoundExport, WritesEveryNamedSound) {
    char tmpl[] = "/tmp/cp-sounds-XXXXXX";
    // mkdtemp makes only the parent, so the export has to create the wav folder itself.
    std::string dir = std::string(mkdtemp(tmpl)) + "/wav";
    SoundBank bank;
    EXPECT_EQ(ExportSounds(bank, dir), 0);
    for (const auto& name : SoundBank::Names()) {
        auto path = std::filesystem::path(dir) / (name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
    }
    std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}
