#pragma once
// The debug log. Game code writes through Debug::Log / LogWarning / LogError; sinks
// decide where lines go (a file, a test's capture). The console (stderr) shows the
// warnings and errors; plain lines go only to the sinks.

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Log, Warning, Error };
const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console is on by default; tests and headless bots may mute it.
    static void SetConsoleEnabled(bool on);
};

// Records every line written while it lives (tests).
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

enum class LogFileMode { Append, Replace };

// Writes every line, of every level, to a file, flushed per line so a crash keeps it.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path, LogFileMode mode = LogFileMode::Append);
    ~FileLogSink() override;
    bool ok() const { return file_ != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
