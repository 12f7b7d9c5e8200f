// RichText: the game's inline text tags, tokenised for measuring, drawing and reading.
//
// Known tags: <color=#RRGGBB[AA]> </color>, <size=N> or <size=N%> </size>, <font="Name"> </font>,
// <b> </b>, <i> </i>, <u> </u>, <line-height=N%> </line-height>, <voffset=Nem> </voffset> (a small
// raise of the text, drawn in line), <sprite name="x"> (or <sprite=N>), <br>, and
// <noparse>...</noparse>: what it holds is plain text, tags and all (to the end when it is never
// closed). Anything else in angle brackets is plain text, as the game shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct RichToken {
    enum class Kind { Text, Open, Close, Sprite, Break } kind;
    std::string name;   // tag name for Open/Close/Sprite
    std::string value;  // tag value (colour, size, font name, sprite name)
    std::string text;   // for Text
};

std::vector<RichToken> Tokenize(std::string_view rich);
// The text without its tags; a sprite reads as nothing, a <br> as a line break.
std::string StripTags(std::string_view rich);
// What a reader sees of a text, counted in characters (grapheme clusters) and sprites.
std::size_t VisibleLength(std::string_view rich);
// The text cut after its first `keep` visible characters and ended with "…", every tag kept
// (so a colour still closes where it did); an emoji sequence or a letter with its marks goes
// whole. A text no longer than `keep` comes back as it is.
std::string TruncateVisible(std::string_view rich, std::size_t keep);

}  // namespace ui
