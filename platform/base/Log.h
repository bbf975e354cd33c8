#pragma once
#include <functional>
#include <string>

namespace cp {

// Developer lines go to standard output exactly as written; errors to standard error.
// Tests swap the sink to read what was logged.
class Log {
public:
    enum class Level { INFO, WARNING, ERROR };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    // Returns the previous sink so a test can restore it.
    static Sink SetSink(Sink sink);

private:
    static void Write(Level level, const std::string& line);
};

}  // namespace cp
