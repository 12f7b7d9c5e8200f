// RemixTitle: building and reading remix titles.
#include "core/RemixTitle.h"

namespace remix {

std::string Title(std::string_view source) { return std::string(source) + kTag; }

bool IsRemix(std::string_view title) { return title.find(kMark) != std::string_view::npos; }

std::optional<std::string> SourceKey(std::string_view title) {
    const std::size_t at = title.find("<color=");
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(title.substr(0, at));
}

}  // namespace remix
