// Format: composite text formatting.
#include "Format.h"

// Works in one pass over the pattern, so braces inside an inserted argument are not expanded
// again.
std::string FormatText(std::string_view p, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(p.size() + 16);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        // Escapes are taken before placeholders: "{{0}}" comes out as "{0}".
        if (c == '{' && i + 1 < p.size() && p[i + 1] == '{') { out += '{'; ++i; continue; }
        if (c == '}' && i + 1 < p.size() && p[i + 1] == '}') { out += '}'; ++i; continue; }
        if (c == '{') {
            std::size_t j = i + 1;
            std::size_t n = 0;
            bool digits = false;
            // The bound keeps n from overflowing: "{12345}" stops at 1234, finds '5' instead of
            // '}', and stays as text.
            while (j < p.size() && p[j] >= '0' && p[j] <= '9' && n < 1000) {
                n = n * 10 + static_cast<std::size_t>(p[j] - '0');
                ++j;
                digits = true;
            }
            if (digits && j < p.size() && p[j] == '}' && n < args.size()) {
                out += args[n];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}
