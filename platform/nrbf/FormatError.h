// FormatError: a save file that is not a valid table, with where it went wrong and what kind of fault it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace nrbf {

// What is wrong with a file: a save cut off by a crash is not the same fault as a hostile one.
enum class ErrorKind : std::uint8_t {
    Truncated,    // the file ends before the stream does
    Invalid,      // bytes that break the format's rules, or a stream that is not the table asked for
    Unsupported,  // valid, but beyond what the game writes or the reader's limits allow
    BadText,      // a string or a character that is not strict UTF-8
};

constexpr const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Truncated: return "truncated";
        case ErrorKind::Invalid: return "invalid";
        case ErrorKind::Unsupported: return "unsupported";
        case ErrorKind::BadText: return "bad text";
    }
    return "?";
}

class FormatError : public std::runtime_error {
public:
    FormatError(ErrorKind kind, std::size_t offset, const std::string& message)
        : std::runtime_error("at byte " + std::to_string(offset) + ": " + message), offset_(offset), kind_(kind) {}
    std::size_t Offset() const noexcept { return offset_; }
    ErrorKind Kind() const noexcept { return kind_; }

private:
    std::size_t offset_;
    ErrorKind kind_;
};

}  // namespace nrbf
