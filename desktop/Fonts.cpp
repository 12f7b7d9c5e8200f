// Fonts: Inter for text, Noto Color Emoji where Inter has no glyph, Font Awesome for interface
// glyphs, all from Debian packages.
#include "desktop/Fonts.h"

#include <QFontDatabase>
#include <QStandardPaths>

#include <array>
#include <cstdio>

namespace desktop {

namespace {

// Each name goes into the file name as it stands, so "SemiBoldItalic" looks for
// Inter-SemiBoldItalic.otf; a spelling that differs from the installed file counts as missing.
constexpr std::array<const char*, 8> kInterFaces = {"Regular", "Italic", "Medium", "MediumItalic",
                                                    "SemiBold", "SemiBoldItalic", "Bold", "BoldItalic"};

// Searches the shared data folders in their order of priority and gives the first match's full
// path, or an empty string when none has the file.
QString Locate(const QString& relative) {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}

}  // namespace

QStringList FontSet::TextFamilies() const {
    QStringList families{textFamily};
    // Families are tried first to last, so the text font keeps each glyph it has and the emoji
    // font only fills gaps.
    if (!emojiFamily.isEmpty()) families.append(emojiFamily);
    return families;
}

QFont FontSet::TextFont() const {
    QFont font(textFamily);
    font.setFamilies(TextFamilies());
    return font;
}

FontSet LoadFonts() {
    FontSet set;
    for (const char* face : kInterFaces) {
        const QString file = Locate(QStringLiteral("fonts/opentype/inter/Inter-%1.otf").arg(QLatin1String(face)));
        // A failed face is reported and the loop goes on, so the other weights still load.
        if (file.isEmpty() || QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "Inter %s is missing (install fonts-inter)\n", face);
    }
    const QString emoji = Locate(QStringLiteral("fonts/truetype/noto/NotoColorEmoji.ttf"));
    // An id of -1 yields an empty family list below, so an absent file and one that fails to
    // register end in the same message.
    const int emojiId = emoji.isEmpty() ? -1 : QFontDatabase::addApplicationFont(emoji);
    if (const QStringList families = QFontDatabase::applicationFontFamilies(emojiId); !families.isEmpty())
        set.emojiFamily = families.front();
    else
        std::fprintf(stderr, "Noto Color Emoji is missing (install fonts-noto-color-emoji): emoji may show as boxes\n");
    for (const char* relative : {"fonts/opentype/font-awesome/FontAwesome.otf", "fonts/truetype/font-awesome/fontawesome-webfont.ttf"}) {
        // Only the path is kept; the icon font is not registered here. The first file found wins,
        // and the path stays empty only when both are absent.
        set.iconFile = Locate(QLatin1String(relative));
        if (!set.iconFile.isEmpty()) break;
    }
    if (set.iconFile.isEmpty()) std::fprintf(stderr, "Font Awesome is missing (install fonts-font-awesome)\n");
    return set;
}

}  // namespace desktop
