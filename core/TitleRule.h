// TitleRule: what a typed title or name may be — trimmed of the blanks at either end, and
// neither empty nor holding markup, control characters (line breaks and the bidirectional
// controls included) or bytes that are not UTF-8. Song and remix titles, and the artist's
// stage name, full name and country, all follow it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace titles {

inline constexpr std::size_t kLimit = 40;  // characters (grapheme clusters) a title field takes

enum class Check { Ok, Empty, Invalid };

// The text without the blanks (Unicode spaces included, line breaks not) at either end. Bytes
// that are not UTF-8 lose only plain blanks, so the check still sees them.
std::string Trim(std::string_view typed);
// A trimmed text: empty; holding '<', '>' (it would act as markup on the screens that show it),
// control characters, line breaks among them, or bytes that are not UTF-8 (it would not survive
// the save files and preferences), or a bidirectional control (U+061C, U+200E, U+200F,
// U+202A-U+202E, U+2066-U+2069: it would reorder the text shown after it); or fine.
Check CheckText(std::string_view trimmed);

}  // namespace titles
