// RichTextHtml: the game's text tags (platform/ui/RichText.h) as the HTML subset Qt's
// rich-text engine reads.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct LineHeight {
    float value = 100;
    bool percent = true;  // of the font's own line height; else in canvas units
};

struct HtmlText {
    QString html;                         // a fragment: spans, <br/> and <img/>
    std::optional<LineHeight> lineHeight; // the text's last <line-height=..>, a property of its paragraph
};

// The document URL of a sprite's image, or an empty string when there is no such sprite.
using SpriteLookup = std::function<QString(const std::string& name)>;

// `baseFontSize` is the element's font size (canvas units): <size=N%> and sprites scale from it.
HtmlText ToQtHtml(std::string_view rich, float baseFontSize, const SpriteLookup& sprites);
// A text shown as it stands (what a player typed): every character escaped, no tag read.
HtmlText PlainToQtHtml(std::string_view text);

// The weight a font asset's name stands for ("Inter-SemiBold SDF" -> 600).
int WeightOfFontName(std::string_view name);

}  // namespace desktop
