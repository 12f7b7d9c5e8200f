// Fonts: Inter for text, Font Awesome for interface glyphs, both from Debian packages.
#include "desktop/Fonts.h"

#include <QFontDatabase>
#include <QStandardPaths>

#include <array>
#include <cstdio>

namespace desktop {

namespace {

constexpr std::array<const char*, 8> kInterFaces = {"Regular", "Italic", "Medium", "MediumItalic",
                                                    "SemiBold", "SemiBoldItalic", "Bold", "BoldItalic"};

QString Locate(const QString& relative) {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}

}  // namespace

FontSet LoadFonts() {
    FontSet set;
    for (const char* face : kInterFaces) {
        const QString file = Locate(QStringLiteral("fonts/opentype/inter/Inter-%1.otf").arg(QLatin1String(face)));
        if (file.isEmpty() || QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "Inter %s is missing (install fonts-inter)\n", face);
    }
    for (const char* relative : {"fonts/opentype/font-awesome/FontAwesome.otf", "fonts/truetype/font-awesome/fontawesome-webfont.ttf"}) {
        set.iconFile = Locate(QLatin1String(relative));
        if (!set.iconFile.isEmpty()) break;
    }
    if (set.iconFile.isEmpty()) std::fprintf(stderr, "Font Awesome is missing (install fonts-font-awesome)\n");
    return set;
}

}  // namespace desktop
