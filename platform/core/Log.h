// Three-level log (information, warning, error) written to stderr and, once a data directory is
// known, to a log file in it. Game messages are passed through verbatim; only a level mark and the
// wall-clock time are put in front of them. Tests attach a capture sink to check exact wording.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vf {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Opens (appending) the log file; returns false and logs a warning when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Messages below this level are not written to stderr (the file and sinks get everything).
    static void SetConsoleLevel(LogLevel level);

    // A capture sink receives every message of the current thread (level, verbatim text).
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddThreadSink(Sink sink);
    static void RemoveThreadSink(int id);
};

// Collects the messages logged on this thread while it lives; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

} // namespace vf
