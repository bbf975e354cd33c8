/*
 * Routes log lines of each level through one replaceable sink, which by default prints to the
 * console.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace cp {

namespace {
void DefaultSink(Log::Level level, const std::string& line) {
    FILE* out = level == Log::Level::INFO ? stdout : stderr;
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    if (level == Log::Level::INFO) std::fflush(out);
}

// A function-local static is built on first use, so logging also works during the construction of
// other globals.
Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}
}  // namespace

void Log::Info(const std::string& line) { Write(Level::INFO, line); }
void Log::Warning(const std::string& line) { Write(Level::WARNING, line); }
void Log::Error(const std::string& line) { Write(Level::ERROR, line); }

Log::Sink Log::SetSink(Sink sink) {
    Sink old = CurrentSink();
    // Calling an empty std::function throws, so an empty sink restores the default.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return old;
}

void Log::Write(Level level, const std::string& line) { CurrentSink()(level, line); }

}  // namespace cp
