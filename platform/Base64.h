// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks), as the managed runtime's Convert class.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

// Spaces, tabs and line breaks are skipped anywhere; nullopt on any other character outside the
// alphabet, a length that is not a multiple of four, or padding anywhere but the end.
// Unused low bits of the last character are ignored, as the runtime ignores them.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
