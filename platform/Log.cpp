// The debug log.
#include "Log.h"

#include <algorithm>

// The log owns the open handle, and since copying is deleted it is closed only once.
Log::~Log() {
    if (file_) std::fclose(file_);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum, so the %s in Write still gets a string.
    return "?";
}

bool Log::OpenFile(const std::filesystem::path& path) {
    // The old file is closed first, so a failed open leaves file_ null and file output off.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::Write(LogLevel level, std::string_view text) {
    // A string_view need not end in a null, so the precision bounds the read.
    if (stderr_) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        // Flushed per line, so a later crash does not lose it.
        std::fflush(file_);
    }
    if (capture_) lines_.push_back({level, std::string(text)});
}

// The level is ignored: one open destination takes every level.
bool Log::IsLogged(LogLevel) const { return stderr_ || file_ || capture_; }

bool Log::Has(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// An empty part matches any captured line of that level.
bool Log::HasContaining(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(part) != std::string::npos; });
}

std::size_t Log::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}
