// RemixTitle: how a remix is named — its source release's title followed by the light-blue
// remix tag — how the source's title is read back from a remix's, and how any title is shown.
// The day's release pass, the remix creators, the song list and the workbenches all recognise
// remixes by it; every screen that shows a released song's, remix's, album's or video's title
// shows it by `Shown`.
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

// A title as a text with rich text on shows it: each remix tag kept, so it is drawn in its
// colour, and everything else as it was typed — a '<' of the title never opens a tag
// ("<b>x</b>" shows as those eight characters). A title without a '<' outside its remix tags
// comes back as it is.
std::string Shown(std::string_view title);

}  // namespace remix
