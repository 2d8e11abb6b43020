/*
 * Formats each message into one time-stamped line for stderr and an optional file, after handing
 * the unformatted text to the calling thread's sinks. One mutex guards the file handle, the
 * console level and the sink id counter, while the sink lists are thread-local and need no lock.
 * LogCapture is such a sink, registered for as long as the object lives.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/core/RegularFile.h"

namespace vf {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::mutex g_fileMutex;
std::FILE* g_file = nullptr;
LogLevel g_consoleLevel = LogLevel::Info;
thread_local std::vector<SinkEntry> t_sinks;
int g_nextSinkId = 1;

char LevelMark(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return 'I';
    case LogLevel::Warning: return 'W';
    case LogLevel::Error: return 'E';
    }
    return '?';
}

std::string Stamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Keeps only the part below a second: 1234567 ms since the epoch gives 567.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    // Sinks run before the mutex is taken, since it is not recursive and a sink may call something
    // that locks it. A sink must not add or remove sinks here, as that would change the vector
    // being iterated.
    for (auto& entry : t_sinks) entry.sink(level, text);

    std::string line = Stamp() + " " + LevelMark(level) + " " + text + "\n";
    std::lock_guard lock(g_fileMutex);
    if (level >= g_consoleLevel) std::fputs(line.c_str(), stderr);
    if (g_file) {
        std::fputs(line.c_str(), g_file);
        // Flushing per line keeps the log complete up to the last message if the process dies.
        std::fflush(g_file);
    }
}

bool Log::OpenFile(const std::string& path) {
    std::string error;
    std::FILE* file = OpenRegularFile(path, FileAccess::Append, &error);
    if (!file) {
        // Warning takes g_fileMutex itself, so this has to happen before the lock below.
        Warning("Log file cannot be opened: " + path + ": " + error + " (logging to stderr only)");
        return false;
    }
    std::lock_guard lock(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = file;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(g_fileMutex);
    g_consoleLevel = level;
}

int Log::AddThreadSink(Sink sink) {
    int id;
    {
        std::lock_guard lock(g_fileMutex);
        id = g_nextSinkId++;
    }
    t_sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveThreadSink(int id) {
    // Searches the calling thread's list only; an id registered on another thread is left alone
    // there.
    std::erase_if(t_sinks, [id](const SinkEntry& e) { return e.id == id; });
}

// The sink captures this, so the object must be destroyed on the thread that created it.
LogCapture::LogCapture()
    : id_(Log::AddThreadSink([this](LogLevel level, const std::string& text) { lines_.emplace_back(level, text); })) {}

LogCapture::~LogCapture() { Log::RemoveThreadSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.second.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace vf
