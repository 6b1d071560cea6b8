/*
 * Every line written goes through Debug::Write, which holds one mutex while it prints to stderr
 * and passes the entry to the registered sinks in the order they were added. LogCapture and
 * FileLogSink register in their constructors and unregister in their destructors, because the
 * shared state keeps bare pointers. As the mutex is not recursive, a sink's Write must not log,
 * add or remove sinks, or change the console setting.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
// The mutex guards the other two fields. The sinks are borrowed: whoever registers one keeps it
// alive until RemoveSink returns.
struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    bool console = true;
};
// Built on first use, so a sink or a log call in another file's static initialiser finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The copy gives fprintf the terminating zero that a string_view need not have.
    const LogEntry entry{level, std::string(message)};
    // The game's plain lines are diagnostics by the hundred: the log file keeps them,
    // the console shows only what needs a look.
    if (s.console && level != LogLevel::Log)
        std::fprintf(stderr, "%s%s\n", Prefix(level), entry.message.c_str());
    for (LogSink* sink : s.sinks) sink->Write(entry);
}

void Debug::AddSink(LogSink* sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back(sink);
}

// Drops every registration of the pointer and ignores an unknown one. Taking the lock waits out a
// Write in progress, so the sink can be destroyed afterwards.
void Debug::RemoveSink(LogSink* sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.sinks, sink);
}

void Debug::SetConsoleEnabled(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

LogCapture::LogCapture() {
    Debug::AddSink(this);
}
LogCapture::~LogCapture() {
    Debug::RemoveSink(this);
}
void LogCapture::Write(const LogEntry& entry) {
    entries_.push_back(entry);
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view message) const {
    return Count(message) > 0;
}

// Compares the whole message, not a part of it, and without the console's "[warning] " prefix.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

int LogCapture::Count(std::string_view message) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.message == message; }));
}

FileLogSink::FileLogSink(const std::string& path, LogFileMode mode)
    : file_(std::fopen(path.c_str(), mode == LogFileMode::Append ? "a" : "w")) {
    // A file that failed to open is never registered, so Debug does not call Write with a null
    // file_. Direct callers must check ok() first.
    if (file_) Debug::AddSink(this);
}

FileLogSink::~FileLogSink() {
    if (file_) {
        // Unregister before closing, or another thread could still write to the closed file.
        Debug::RemoveSink(this);
        std::fclose(file_);
    }
}

void FileLogSink::Write(const LogEntry& entry) {
    std::fprintf(file_, "%s%s\n", Prefix(entry.level), entry.message.c_str());
    std::fflush(file_);
}

}  // namespace platform
