// IconFont: interface glyphs ("fa:house") drawn from the icon font as outlines, so they are
// sharp at any size and ratio.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <string_view>
#include <unordered_map>

namespace desktop {

// The code point of a glyph by name ("house", "chart-line") or as hex ("f015"); 0 when unknown.
char32_t IconCodePoint(std::string_view name);

class IconFont {
public:
    explicit IconFont(const QString& file);
    bool IsValid() const { return font_.isValid(); }
    // The glyph's outline fitted and centred in `rect`; empty when the font lacks it.
    QPainterPath Glyph(char32_t codePoint, const QRectF& rect) const;

private:
    QRawFont font_;
    mutable std::unordered_map<char32_t, QPainterPath> outlines_;  // at the font's own size
};

}  // namespace desktop
