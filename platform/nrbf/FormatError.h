// FormatError: a save file that is not a valid table, with where it went wrong.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nrbf {

class FormatError : public std::runtime_error {
public:
    FormatError(std::size_t offset, const std::string& message)
        : std::runtime_error("at byte " + std::to_string(offset) + ": " + message), offset_(offset) {}
    std::size_t Offset() const noexcept { return offset_; }

private:
    std::size_t offset_;
};

}  // namespace nrbf
