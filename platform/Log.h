// The debug log: levels, stderr and a log file on the desktop, a capture in tests.
//
// Its lines are behaviour: stores and rules write the texts the game defines, and tests
// assert them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);
    // Whether a line of that level goes anywhere (stderr, the file, the capture): a caller
    // whose line is costly to build asks first, in a loop over a whole table.
    bool IsLogged(LogLevel level) const;

    // Where lines go; any combination.
    void EchoToStderr(bool on) { stderr_ = on; }
    bool OpenFile(const std::filesystem::path& path);  // appends; false when it cannot be opened
    void Capture(bool on) { capture_ = on; }

    // The captured lines (tests).
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Has(LogLevel level, std::string_view text) const;
    bool HasContaining(LogLevel level, std::string_view part) const;
    std::size_t Count(LogLevel level) const;
    void ClearCapture() { lines_.clear(); }

    static const char* LevelName(LogLevel level);

private:
    bool stderr_ = false;
    bool capture_ = false;
    std::FILE* file_ = nullptr;
    std::vector<LogLine> lines_;
};
