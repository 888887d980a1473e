#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/core/LogOutput.h"

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}

bool& EchoFlag() {
    static bool echo = true;
    return echo;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

LogLevel& EchoLevel() {
    static LogLevel lowest = LogLevel::Info;
    return lowest;
}

struct LogFile {
    std::FILE* file = nullptr;
    std::size_t written = 0;
    std::size_t limit = 0;
    bool full = false;
};

LogFile& File() {
    static LogFile f;
    return f;
}

void WriteLine(std::FILE* out, LogLevel level, std::string_view text) {
    std::fprintf(out, "%s%.*s", Prefix(level), static_cast<int>(text.size()), text.data());
    if (text.empty() || text.back() != '\n') std::fputc('\n', out);
}

// A game left running for hours must not fill the disk with its chatter.
void WriteToFile(LogLevel level, std::string_view text) {
    LogFile& f = File();
    if (!f.file || f.full) return;
    const std::size_t size = std::string_view(Prefix(level)).size() + text.size() + 1;
    if (f.written + size > f.limit) {
        std::fputs("[warning] Log\tThe log file is full; later lines are not written.\n", f.file);
        std::fflush(f.file);
        f.full = true;
        return;
    }
    WriteLine(f.file, level, text);
    f.written += size;
    // Errors are what a crash report needs: on disk at once, not in a buffer lost with the process.
    if (level == LogLevel::Error) std::fflush(f.file);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (EchoFlag() && level >= EchoLevel()) WriteLine(stderr, level, text);
    WriteToFile(level, text);
    for (LogCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(LogMutex());
    EchoFlag() = echo;
}

bool Log::Echo() {
    std::lock_guard lock(LogMutex());
    return EchoFlag();
}

void LogOutput::SetEchoLevel(LogLevel lowest) {
    std::lock_guard lock(LogMutex());
    EchoLevel() = lowest;
}

bool LogOutput::OpenFile(const std::string& path, std::size_t maxBytes) {
    std::lock_guard lock(LogMutex());
    LogFile& f = File();
    if (f.file) std::fclose(f.file);
    f = LogFile{};
    f.file = std::fopen(path.c_str(), "w");
    f.limit = maxBytes;
    return f.file != nullptr;
}

void LogOutput::CloseFile() {
    std::lock_guard lock(LogMutex());
    LogFile& f = File();
    if (f.file) std::fclose(f.file);
    f = LogFile{};
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
