// Fonts: loads the text and icon fonts from the system's font folders once at start.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace desktop {

struct FontSet {
    QString textFamily = QStringLiteral("Inter");
    // Drawn where the text font has no glyph (emoji and other symbols); empty: none loaded.
    QString emojiFamily;
    QString iconFile;  // the icon font's file, read glyph by glyph; empty: no icons

    // The text font, then the emoji font: what every text is measured and drawn in.
    QStringList TextFamilies() const;
    QFont TextFont() const;
};

// Registers Inter's faces and the colour emoji font and finds the icon font; missing files
// are reported on stderr, once, and leave Qt's fallback fonts in their place. Needs a
// QGuiApplication.
FontSet LoadFonts();

}  // namespace desktop
