// Format: composite text formatting as the game's texts use it, "{0} ({1}/3)".
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Replaces {0}, {1}, ... with the arguments; "{{" and "}}" are literal braces. A
// placeholder without an argument is left as it stands.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

template <class... A>
std::string Fmt(std::string_view pattern, const A&... args) {
    return FormatText(pattern, std::vector<std::string>{std::string(args)...});
}
