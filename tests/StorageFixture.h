/*
 * Gives storage tests a throwaway folder, a recorder for log lines, raw byte access to files and a
 * list of awkward strings. A test makes the folder first, then starts the recorder before opening
 * a store on that folder, because lines logged earlier are lost. DamagedCopies then shows which
 * files the store renamed in that folder. The log sink is shared by the process, so recorders must
 * end in reverse order of creation.
 */
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/Storage.h"

namespace cp::test {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "cornerparty-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        // With the error_code overload a failed removal is ignored instead of thrown out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Collects warnings and errors while alive.
class LogCapture {
public:
    LogCapture()
        : old_(Log::SetSink([this](Log::Level level, const std::string& line) {
              if (level != Log::Level::INFO) lines_.push_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(old_); }
    // The installed sink holds this object's address, so the recorder must stay where it was
    // built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;  // before old_: the sink writes here once installed
    Log::Sink old_;
};

// Empty for anything but a regular file.
inline std::string ReadBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What the store set aside in dir, sorted, so a file comes before its companions.
inline std::vector<std::string> DamagedCopies(const std::string& dir) {
    const std::string prefix = std::string(Storage::FILE_NAME) + ".damaged-";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Texts that break naive quoting or splitting.
inline const std::vector<std::string>& AwkwardTexts() {
    static const std::vector<std::string> texts = {
        "",
        "plain",
        "it's \"quoted\"",
        "'); DROP TABLE settings;--",
        "\"; DELETE FROM save_entries; --",
        "line one\nline two\r\n",
        "a,b;c\td",
        "%s %d ? ?1 :name @x $y",
        "Grüße, 你好, 🎉",
        std::string(70000, 'x'),
    };
    return texts;
}

}  // namespace cp::test
