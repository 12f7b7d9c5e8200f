// Fonts: loads the text and icon fonts from the system's font folders once at start.
#pragma once

#include <QString>

namespace desktop {

struct FontSet {
    QString textFamily = QStringLiteral("Inter");
    QString iconFile;  // the icon font's file, read glyph by glyph; empty: no icons
};

// Registers Inter's faces and finds the icon font; missing files are reported on stderr
// and leave Qt's fallback fonts in their place. Needs a QGuiApplication.
FontSet LoadFonts();

}  // namespace desktop
