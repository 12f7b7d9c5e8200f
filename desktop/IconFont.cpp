// IconFont: names of the glyphs screens use and their outlines from Font Awesome.
#include "desktop/IconFont.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace desktop {

namespace {

// Names as screens write them; the installed font (4.7) has older names, and where it has
// no such glyph the nearest one stands in (a card for the wallet, a stack for coins).
constexpr std::array<std::pair<std::string_view, char32_t>, 84> kGlyphs = {{
    {"arrow-down", 0xf063}, {"arrow-left", 0xf060}, {"arrow-right", 0xf061}, {"arrow-up", 0xf062},
    {"bag-shopping", 0xf290}, {"ban", 0xf05e}, {"bars", 0xf0c9}, {"bell", 0xf0f3},
    {"bolt", 0xf0e7}, {"calendar", 0xf073}, {"camera", 0xf030}, {"car", 0xf1b9}, {"cart-shopping", 0xf07a},
    {"chart-bar", 0xf080}, {"chart-line", 0xf201}, {"check", 0xf00c}, {"chevron-down", 0xf078},
    {"chevron-left", 0xf053}, {"chevron-right", 0xf054}, {"chevron-up", 0xf077}, {"circle", 0xf111},
    {"circle-check", 0xf058}, {"circle-info", 0xf05a}, {"circle-play", 0xf144}, {"circle-question", 0xf059}, {"clock", 0xf017}, {"coins", 0xf1c0},
    {"comment", 0xf075}, {"compact-disc", 0xf192}, {"desktop", 0xf108}, {"envelope", 0xf0e0}, {"eye", 0xf06e},
    {"face-kiss", 0xf118}, {"face-smile", 0xf118}, {"film", 0xf008}, {"fire", 0xf06d},
    {"gear", 0xf013}, {"gem", 0xf219}, {"gift", 0xf06b}, {"globe", 0xf0ac},
    {"graduation-cap", 0xf19d}, {"headphones", 0xf025}, {"heart", 0xf004}, {"house", 0xf015},
    {"image", 0xf03e}, {"laptop", 0xf109}, {"list-ol", 0xf0cb}, {"location-dot", 0xf041}, {"lock", 0xf023},
    {"magnifying-glass", 0xf002}, {"microchip", 0xf2db}, {"microphone", 0xf130}, {"minus", 0xf068},
    {"mobile", 0xf10b}, {"money-bill", 0xf0d6}, {"music", 0xf001}, {"palette", 0xf1fc},
    {"pause", 0xf04c}, {"pen", 0xf040}, {"play", 0xf04b}, {"plus", 0xf067},
    {"right-from-bracket", 0xf08b}, {"rotate", 0xf021}, {"scissors", 0xf0c4}, {"share", 0xf064},
    {"shirt", 0xf27e}, {"sliders", 0xf1de}, {"star", 0xf005}, {"stop", 0xf04d},
    {"store", 0xf291}, {"thumbs-down", 0xf165}, {"thumbs-up", 0xf164}, {"trash", 0xf1f8}, {"triangle-exclamation", 0xf071},
    {"trophy", 0xf091}, {"tv", 0xf26c}, {"unlock", 0xf09c}, {"user", 0xf007},
    {"user-plus", 0xf234}, {"users", 0xf0c0}, {"video", 0xf03d}, {"volume-high", 0xf028},
    {"wallet", 0xf09d}, {"xmark", 0xf00d},
}};

// Names must stand in byte order, so a new one goes in its place, not at the end; a prefix comes
// first, as "circle" before "circle-check". An array size larger than the list fails here too,
// because the spare entries have empty names after "xmark".
static_assert(std::is_sorted(kGlyphs.begin(), kGlyphs.end(), [](const auto& a, const auto& b) { return a.first < b.first; }),
              "the lookup is a binary search");

// Outlines are taken at this size and then rescaled to each rectangle, so it does not set how
// large an icon is drawn.
constexpr qreal kOutlineSize = 256;

}  // namespace

// The table is tried first, and only a name it lacks is read as hex. Both paths report failure as
// 0, which Glyph turns into an empty path.
char32_t IconCodePoint(std::string_view name) {
    const auto it = std::lower_bound(kGlyphs.begin(), kGlyphs.end(), name, [](const auto& g, std::string_view n) { return g.first < n; });
    // The search gives the first name not less than the one asked for, so an unknown name lands on
    // a neighbour ("cat" on "chart-bar") and must be compared.
    if (it != kGlyphs.end() && it->first == name) return it->second;
    // Hex from the private-use area, where the font keeps its glyphs ("f015").
    if (name.size() < 4 || name.size() > 5) return 0;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value, 16);
    // The whole name has to be hex digits: "0xf0" stops at the x and gives 0. The range then drops
    // words that happen to be hex, such as "beef" (below 0xe000) and "fade" (above 0xf8ff). Five
    // digits pass only with a leading zero, as in "0f015".
    if (ec != std::errc() || end != name.data() + name.size() || value < 0xe000 || value > 0xf8ff) return 0;
    return static_cast<char32_t>(value);
}

// An empty file name leaves the font invalid, so IsValid is false and Glyph returns empty paths.
IconFont::IconFont(const QString& file) {
    if (!file.isEmpty()) font_ = QRawFont(file, kOutlineSize);
}

// Although const, this fills the outline cache without a lock, so calls on one object must not
// overlap between threads.
QPainterPath IconFont::Glyph(char32_t codePoint, const QRectF& rect) const {
    if (!font_.isValid() || codePoint == 0 || rect.isEmpty()) return {};
    // The empty path goes in before the font is asked, so a glyph the font lacks is remembered as
    // empty and not looked up again.
    auto [it, added] = outlines_.try_emplace(codePoint);
    if (added && font_.supportsCharacter(codePoint)) {
        const char32_t text[] = {codePoint};
        const auto glyphs = font_.glyphIndexesForString(QString::fromUcs4(text, 1));
        // Index 0 is the font's "missing glyph" shape, which would otherwise be drawn as a box.
        if (!glyphs.isEmpty() && glyphs.front() != 0) it->second = font_.pathForGlyph(glyphs.front());
    }
    const QPainterPath& outline = it->second;
    const QRectF bounds = outline.boundingRect();
    if (outline.isEmpty() || bounds.isEmpty()) return {};
    // The smaller ratio keeps the shape and fits both sides: bounds of 200 by 100 in a 50 by 50
    // rectangle give min(0.25, 0.5) = 0.25, so 50 by 25.
    const qreal scale = std::min(rect.width() / bounds.width(), rect.height() / bounds.height());
    // Each call applies before the ones already made, so read them from the bottom: the outline's
    // centre moves to the origin, is scaled there, then moves to the rectangle's centre.
    QTransform t;
    t.translate(rect.center().x(), rect.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(outline);
}

}  // namespace desktop
