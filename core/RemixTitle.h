// RemixTitle: how a remix is named — its source release's title followed by the light-blue
// remix tag — and how the source's title is read back from a remix's. The day's release
// pass, the remix creators, the song list and the workbenches all recognise remixes by it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace remix {

// What follows the source's title in a remix's title.
inline constexpr const char* kTag = "<color=#D1E8FF> (Remix)</color>";
// The opening of the tag: a title holding it is a remix's, whatever else it says.
inline constexpr const char* kMark = "<color=#D1E8FF>";

// "Night Drive<color=#D1E8FF> (Remix)</color>".
std::string Title(std::string_view source);
// Whether a title is a remix's: it holds the tag's opening.
bool IsRemix(std::string_view title);
// The source release's title: the text before the title's first "<color="; nothing when the
// title has no colour tag. A remix of a remix gives the first song's title.
std::optional<std::string> SourceKey(std::string_view title);

}  // namespace remix
