// RemixTitle: building, reading and showing remix titles.
#include "core/RemixTitle.h"

namespace remix {

// Builds, recognises and displays remix titles, where the colour tag inside the string is what
// marks a remix.
std::string Title(std::string_view source) { return std::string(source) + kTag; }

bool IsRemix(std::string_view title) { return title.find(kMark) != std::string_view::npos; }

std::optional<std::string> SourceKey(std::string_view title) {
    // Stops at a colour tag of any colour: "A<color=red>B" gives "A".
    const std::size_t at = title.find("<color=");
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(title.substr(0, at));
}

std::string Shown(std::string_view title) {
    const std::string_view tag = kTag;
    std::string out;
    out.reserve(title.size());
    for (std::size_t i = 0; i < title.size();) {
        // The full tag must be tested before the single '<', or it would be escaped as well.
        if (title.substr(i).starts_with(tag)) {
            out += tag;
            i += tag.size();
        } else if (title[i] == '<') {
            // Only the bracket is wrapped, which is enough to stop "<b>" from being read as a tag.
            out += "<noparse><</noparse>";
            ++i;
        } else {
            out += title[i++];
        }
    }
    return out;
}

}  // namespace remix
