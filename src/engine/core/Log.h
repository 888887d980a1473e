#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Three levels, exact texts. Every line goes to stderr (unless muted) and to the capture, so
// tests can assert on what the game said without scraping output.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Silences stderr; the capture still records. Tests mute to keep their output readable.
    static void SetEcho(bool echo);
    static bool Echo();
};

// Records every log line written while it lives; captures nest, each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
