// TextEngine: Qt rich-text layouts of the game's texts, cached by everything that shapes them.
#include "desktop/TextEngine.h"


#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "desktop/RichTextHtml.h"
#include "platform/ui/RichText.h"

namespace desktop {

namespace {

// Enough layouts for every text on a few screens; past that the cache starts afresh.
constexpr std::size_t kMaxLayouts = 4096;
// An SVG sprite is rasterised once into a square of this side; the width and height in the <img>
// tag scale it to the font size.
constexpr int kSpritePixels = 192;

struct Anchor {
    qreal x, y;  // 0 left/top, 0.5 centre, 1 right/bottom
};

// Relies on the enum running row by row from the top left, three to a row: value 5 gives x = 2 *
// 0.5 = 1 and y = 1 * 0.5 = 0.5, the right edge at mid height.
Anchor AnchorOf(ui::TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<qreal>(i % 3) * 0.5, static_cast<qreal>(i / 3) * 0.5};
}

// Only the column goes into the layout; Draw applies the row when it places the text in its
// rectangle.
Qt::Alignment HorizontalAlignment(ui::TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return Qt::AlignLeft;
        case 1: return Qt::AlignHCenter;
        default: return Qt::AlignRight;
    }
}

// Builds a binary cache key from fields in a fixed order. Numbers have a fixed width and strings
// carry their length, so "ab" then "c" cannot give the same key as "a" then "bc".
class KeyBuilder {
public:
    // The raw bits are used, so sizes that differ only slightly get separate entries, with no loss
    // from formatting.
    KeyBuilder& Add(float v) {
        const auto bits = std::bit_cast<std::uint32_t>(v);
        key_.append(reinterpret_cast<const char*>(&bits), sizeof bits);
        return *this;
    }
    KeyBuilder& Add(int v) { return Add(static_cast<float>(v)); }
    KeyBuilder& Add(bool v) {
        key_ += v ? '1' : '0';
        return *this;
    }
    KeyBuilder& Add(const std::string& s) {
        Add(static_cast<float>(s.size()));
        key_ += s;
        return *this;
    }
    // Moves the key out, so this has to be the last call on a builder.
    std::string Take() { return std::move(key_); }

private:
    std::string key_;
};

// What shapes a text apart from its font size and width.
KeyBuilder StyleKey(const ui::Text& t) {
    // Every property of the text that Build reads must be in this key, or be added by the caller;
    // otherwise a changed text would get an old layout back. Colour is left out on purpose: Draw
    // supplies it, so texts that differ only in colour share one layout.
    KeyBuilder k;
    k.Add(t.GetText()).Add(t.RichText()).Add(t.font).Add(t.spriteSheet).Add(t.wrap).Add(t.bold).Add(t.lineSpacing);
    // Part of the key because Build sets the horizontal alignment in the document.
    k.Add(static_cast<int>(t.alignment));
    return k;
}

QFont BaseFont(const FontSet& fonts, const ui::Text& t, float fontSize) {
    // Inter, then the emoji font for what Inter lacks: one font for measuring and drawing.
    QFont f = fonts.TextFont();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize))));
    // The bold flag overrides whatever weight the font's name suggests.
    f.setWeight(static_cast<QFont::Weight>(t.bold ? 700 : WeightOfFontName(t.font)));
    // Laid out in canvas units and drawn scaled: unhinted shapes keep the two in step.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace

TextEngine::TextEngine(FontSet fonts, std::filesystem::path assetsDir)
    : fonts_(std::move(fonts)), assetsDir_(std::move(assetsDir)) {}

TextEngine::~TextEngine() = default;

namespace {
// A sheet or sprite name names one file in one folder: no separators, no way up.
bool PlainName(const std::string& s) { return s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s.find("..") == std::string::npos; }
}  // namespace

// Gives the URL under which Build registers the sprite's image, loading the image on first use. An
// empty URL makes the translator skip the sprite.
QString TextEngine::SpriteUrl(const std::string& sheet, const std::string& sprite) {
    if (sprite.empty() || !PlainName(sprite) || !PlainName(sheet)) return {};
    const std::string name = sheet.empty() ? sprite : sheet + "/" + sprite;
    // The entry is made before loading, so a missing or unreadable file is remembered as a null
    // image and the disk is not asked again for that name.
    auto [it, added] = sprites_.try_emplace(name);
    if (added) {
        const auto dir = sheet.empty() ? assetsDir_ / "images" / "sprites" : assetsDir_ / "images" / "sprites" / sheet;
        const auto svg = dir / (sprite + ".svg");
        const auto png = dir / (sprite + ".png");
        // The SVG takes precedence; the PNG is looked for only when no SVG file exists.
        if (std::filesystem::exists(svg)) {
            QSvgRenderer svgRenderer(QString::fromStdString(svg.string()));
            if (svgRenderer.isValid()) {
                QImage image(kSpritePixels, kSpritePixels, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                // A drawing that is not square keeps its proportions, and the rest of the square
                // stays transparent.
                svgRenderer.setAspectRatioMode(Qt::KeepAspectRatio);
                QPainter p(&image);
                svgRenderer.render(&p);
                it->second = image;
            }
        } else if (std::filesystem::exists(png)) {
            it->second = QImage(QString::fromStdString(png.string()));
        }
    }
    if (it->second.isNull()) return {};
    return QStringLiteral("sprite:") + QString::fromStdString(name);
}

// Makes a finished document for one font size and width. Layout calls it repeatedly while
// searching for a fit; shown, when given, replaces the element's text with a shortened one. A
// wrapWidth of 0 means no limit.
std::unique_ptr<QTextDocument> TextEngine::Build(const ui::Text& text, float fontSize, float wrapWidth, const std::string* shown) {
    auto doc = std::make_unique<QTextDocument>();
    const QFont font = BaseFont(fonts_, text, fontSize);
    doc->setDefaultFont(font);
    // Qt's default margin would be added to every measured size and shift the text from its edges.
    doc->setDocumentMargin(0);
    doc->setUseDesignMetrics(true);
    QTextOption option;
    option.setWrapMode(text.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc->setDefaultTextOption(option);

    // Collects the sprites this text really uses during translation, so that only their images are
    // attached to the document.
    std::vector<std::string> used;
    const auto sprites = [&](const std::string& sprite) {
        QString url = SpriteUrl(text.spriteSheet, sprite);
        if (!url.isEmpty()) used.push_back(text.spriteSheet.empty() ? sprite : text.spriteSheet + "/" + sprite);
        return url;
    };
    const std::string& source = shown ? *shown : text.GetText();
    const HtmlText html = text.RichText() ? ToQtHtml(source, fontSize, sprites) : PlainToQtHtml(source);
    // pre-wrap keeps runs of spaces, which HTML would otherwise collapse, and the zero margin
    // removes the paragraph's own spacing.
    doc->setHtml(QStringLiteral("<p style=\"white-space:pre-wrap;margin:0\">") + html.html + QStringLiteral("</p>"));
    // The at() lookup finds its entry because a name is listed only after SpriteUrl has returned a
    // URL for it. A sprite used twice just registers the same image again.
    for (const std::string& name : used)
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("sprite:") + QString::fromStdString(name)), sprites_.at(name));

    QTextBlockFormat block;
    block.setAlignment(HorizontalAlignment(text.alignment));
    if (html.lineHeight && html.lineHeight->percent) {
        block.setLineHeight(html.lineHeight->value, QTextBlockFormat::ProportionalHeight);
    } else if (html.lineHeight) {
        block.setLineHeight(html.lineHeight->value, QTextBlockFormat::FixedHeight);
    } else {
        // lineSpacing is in font sizes; Qt scales the font's own line height.
        const QFontMetricsF metrics(font);
        // With lineSpacing 1.2, font size 40 and a natural height of 50, the line height becomes
        // 100 * 48 / 50 = 96 percent.
        const qreal natural = metrics.ascent() + metrics.descent();
        if (natural > 0)
            block.setLineHeight(100.0 * static_cast<qreal>(text.lineSpacing * fontSize) / natural, QTextBlockFormat::ProportionalHeight);
    }
    QTextCursor cursor(doc.get());
    cursor.select(QTextCursor::Document);
    // Merging changes only alignment and line height and leaves the paragraph's zero margins in
    // place.
    cursor.mergeBlockFormat(block);

    if (text.wrap && wrapWidth > 0) {
        doc->setTextWidth(wrapWidth);
    } else {
        // Unwrapped lines align among themselves within the widest; the caller places the whole.
        doc->setTextWidth(-1);
        // idealWidth is read while no width is set, so it is that of the widest line. Making it
        // the text width gives shorter lines something to align in and gives Draw a real width to
        // place.
        doc->setTextWidth(doc->idealWidth());
    }
    return doc;
}

// Size the text takes at a given font size, without shrinking or ellipsis. maxWidth counts only
// for wrapping texts, so an unwrapped text has one cache entry whatever width is passed.
ui::Vec2 TextEngine::Measure(const ui::Text& text, float fontSize, float maxWidth) {
    const float width = text.wrap && maxWidth > 0 ? maxWidth : 0;
    std::string key = StyleKey(text).Add(fontSize).Add(width).Take();
    if (auto it = measures_.find(key); it != measures_.end()) return it->second;
    if (measures_.size() >= kMaxLayouts) measures_.clear();
    const auto doc = Build(text, fontSize, width);
    // idealWidth is what the lines need, which can be less than the width they were wrapped at.
    const ui::Vec2 size{static_cast<float>(doc->idealWidth()), static_cast<float>(doc->size().height())};
    measures_.emplace(std::move(key), size);
    return size;
}

// Finds or builds the layout for a rectangle: full size first, then shrinking, then the ellipsis.
// The cache owns the result, so the reference holds only until a later call clears a full cache;
// use it before asking for another layout.
const TextLayout& TextEngine::Layout(const ui::Text& text, ui::Vec2 rectSize) {
    KeyBuilder key = StyleKey(text);
    key.Add(text.FontSize()).Add(rectSize.x).Add(text.autoSize).Add(text.ellipsis);
    // The height matters only when the text may shrink to fit it. Otherwise rectangles of equal
    // width share a layout whatever their height.
    if (text.autoSize) key.Add(rectSize.y).Add(text.minFontSize);
    std::string k = key.Take();
    if (auto it = layouts_.find(k); it != layouts_.end()) return *it->second;
    if (layouts_.size() >= kMaxLayouts) layouts_.clear();

    auto layout = std::make_unique<TextLayout>();
    const auto fits = [&](const QTextDocument& d) {
        // Half a unit of tolerance keeps tiny fractional differences from shrinking a text that
        // fits: a width of 100.4 passes in a rectangle of 100.
        constexpr qreal slack = 0.5;
        return d.size().height() <= static_cast<qreal>(rectSize.y) + slack && d.idealWidth() <= static_cast<qreal>(rectSize.x) + slack;
    };
    float size = text.FontSize();
    layout->document = Build(text, size, rectSize.x);
    if (text.autoSize && !fits(*layout->document) && text.minFontSize < size) {
        // The largest whole size from minFontSize up that fits; minFontSize when none does.
        int lo = static_cast<int>(std::ceil(text.minFontSize)), hi = static_cast<int>(std::floor(size)) - 1;
        float best = text.minFontSize;
        std::unique_ptr<QTextDocument> bestDoc;
        // Binary search, assuming that a text which fits at one size also fits at smaller ones.
        // From 40 down to a minimum of 18 it starts with 18 to 39 and tries 28; a fit leaves 29 to
        // 39, a miss 18 to 27.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            auto doc = Build(text, static_cast<float>(mid), rectSize.x);
            if (fits(*doc)) {
                best = static_cast<float>(mid);
                bestDoc = std::move(doc);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
        // The best document was kept during the search and needs no rebuild. When no size fitted,
        // the text is built at minFontSize and may overflow.
        layout->document = bestDoc ? std::move(bestDoc) : Build(text, best, rectSize.x);
    }
    // Comes after the shrinking, so the text is cut only if it is still too wide at the final
    // size.
    if (text.ellipsis && !text.wrap && layout->document->idealWidth() > static_cast<qreal>(rectSize.x) + 0.5) {
        // The most characters that fit with the "…" after them; at least the "…" alone. The
        // whole text does not fit, so fewer than all of its characters do.
        const std::string& full = text.GetText();
        // Throughout the loop kept is a length that fits, or 0, and tooMany one that does not.
        // With 10 visible characters the first try is 5; if that fits, the next is 7. An empty
        // text skips the loop, as both start at 0.
        std::size_t kept = 0, tooMany = ui::VisibleLength(full);
        std::string best = ui::TruncateVisible(full, 0);
        while (tooMany - kept > 1) {
            const std::size_t mid = kept + (tooMany - kept) / 2;
            std::string cut = ui::TruncateVisible(full, mid);
            if (Build(text, size, rectSize.x, &cut)->idealWidth() <= static_cast<qreal>(rectSize.x) + 0.5) {
                best = std::move(cut);
                kept = mid;
            } else {
                tooMany = mid;
            }
        }
        layout->document = Build(text, size, rectSize.x, &best);
    }
    layout->fontSize = size;
    QTextDocument& doc = *layout->document;
    layout->size = QSizeF(doc.idealWidth(), doc.size().height());
    // The layout is held through a pointer, so it stays at its address when the cache grows.
    return *layouts_.emplace(std::move(k), std::move(layout)).first->second;
}

// Paints a layout into rect, which is in the painter's coordinates; scale converts canvas units to
// those. The document is not laid out again, so one layout serves any position and scale.
void TextEngine::Draw(QPainter& painter, const TextLayout& layout, ui::TextAnchor alignment, const QRectF& rect, QPointF scale,
                      const QColor& color) {
    // Nothing would be visible, and the division below needs a scale above zero.
    if (scale.x() <= 0 || scale.y() <= 0) return;
    // Placed in the rectangle here, not in the layout, which rectangles of any height share.
    const QTextDocument& doc = *layout.document;
    const Anchor a = AnchorOf(alignment);
    const QSizeF box(rect.width() / scale.x(), rect.height() / scale.y());
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(scale.x(), scale.y());
    // The offset is in canvas units because the scale is already set. A rectangle 300 wide at
    // scale 2 is a box of 150, so a centred text 100 wide moves by 25. Text larger than the box
    // gets a negative offset and overhangs according to its anchor.
    painter.translate((box.width() - doc.textWidth()) * a.x, (box.height() - doc.size().height()) * a.y);
    QAbstractTextDocumentLayout::PaintContext context;
    // Colours only the runs without a colour of their own; those inside a colour tag keep theirs.
    context.palette.setColor(QPalette::Text, color);
    layout.document->documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace desktop
