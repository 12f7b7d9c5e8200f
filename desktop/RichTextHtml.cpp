// RichTextHtml: translating the game's tags into Qt rich text.
#include "desktop/RichTextHtml.h"

#include <QColor>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/RichText.h"

namespace desktop {

namespace {

// Case-insensitive substring test. Each char goes through unsigned char first, because tolower is
// undefined for the negative values that UTF-8 bytes can take. An empty part matches a text that
// is not empty.
bool Contains(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// The whole string must be one number once outer spaces are trimmed: " 12 " gives 12, while "12px"
// and an empty string give nullopt.
std::optional<float> ParseNumber(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars reads a minus sign but refuses a plus, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end is compared too. It also
    // accepts "inf" and "nan", which must not reach the size arithmetic.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// <size=40>, <size=80%>, <size=+4>, <size=1.5em>; nullopt for anything else.
std::optional<float> ParseSize(std::string_view value, float base) {
    // With a base of 40, "80%" gives 40 * 80 / 100 = 32.
    if (value.ends_with('%')) {
        const auto n = ParseNumber(value.substr(0, value.size() - 1));
        return n ? std::optional(base * *n / 100) : std::nullopt;
    }
    // With a base of 40, "1.5em" gives 60.
    if (value.ends_with("em")) {
        const auto n = ParseNumber(value.substr(0, value.size() - 2));
        return n ? std::optional(base * *n) : std::nullopt;
    }
    const auto n = ParseNumber(value);
    if (!n) return std::nullopt;
    // A leading sign makes the number an offset: with a base of 40, "+4" gives 44 and "-4" gives
    // 36, while a bare "4" means size 4.
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) return base + *n;
    return *n;
}

// Hex digits are read here, not by QColor, because the tags put alpha last (RRGGBBAA) and QColor
// reads eight digits with alpha first. Anything that is neither valid hex nor a name Qt knows
// gives nullopt.
std::optional<QColor> ParseColor(std::string_view value) {
    if (value.starts_with('#')) {
        std::string_view hex = value.substr(1);
        if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        std::string full;
        // Short forms double each digit: "f80" becomes "ff8800", which is 255, 136, 0 with full
        // alpha.
        if (hex.size() == 3 || hex.size() == 4) {
            for (char c : hex) full += {c, c};
        } else if (hex.size() == 6 || hex.size() == 8) {
            full = std::string(hex);
        } else {
            // Other lengths are refused, including a lone "#", whose empty digit list passes the
            // check above.
            return std::nullopt;
        }
        const auto byte = [&](std::size_t i) { return std::stoi(full.substr(i * 2, 2), nullptr, 16); };
        return QColor(byte(0), byte(1), byte(2), full.size() == 8 ? byte(3) : 255);
    }
    const QString name = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    if (QColor::isValidColorName(name)) return QColor::fromString(name);
    return std::nullopt;
}

// Opaque colours use the short hex form. Others need rgba() with alpha as a fraction, so 128 is
// written as 0.502.
QString ColorStyle(const QColor& c) {
    if (c.alpha() == 255) return QStringLiteral("color:%1").arg(c.name(QColor::HexRgb));
    return QStringLiteral("color:rgba(%1,%2,%3,%4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'g', 3));
}

// Rounds to whole pixels and keeps at least 1, so a zero or negative size from a tag still gives a
// usable font size.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Decodes UTF-8 and escapes what HTML would read as markup. Characters outside the basic plane
// arrive as two surrogates and pass through the default branch one after the other.
void AppendEscaped(QString& out, std::string_view text) {
    for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        switch (c.unicode()) {
            case '&': out += QLatin1String("&amp;"); break;
            case '<': out += QLatin1String("&lt;"); break;
            case '>': out += QLatin1String("&gt;"); break;
            case '"': out += QLatin1String("&quot;"); break;
            case '\n': out += QLatin1String("<br/>"); break;
            // Dropped so that "\r\n" makes one line break, not two.
            case '\r': break;
            default: out += c;
        }
    }
}

// An open tag on the Translator's stack. The style is kept so that Close can write the same span
// again when it has to reopen it.
struct OpenSpan {
    std::string tag;
    QString style;
    std::optional<float> size;  // the font size inside it, when the span sets one
};

// Turns tokens into HTML while a stack mirrors the spans open in the output. An instance serves
// one run, since Run moves the result out, and the sprite lookup is held by reference, so it must
// outlive the instance.
class Translator {
public:
    Translator(float base, const SpriteLookup& sprites) : base_(base), sprites_(sprites) {}

    HtmlText Run(std::string_view rich) {
        for (const auto& tok : ui::Tokenize(rich)) {
            switch (tok.kind) {
                case ui::RichToken::Kind::Text: AppendEscaped(out_.html, tok.text); break;
                case ui::RichToken::Kind::Break: out_.html += QLatin1String("<br/>"); break;
                case ui::RichToken::Kind::Sprite: Sprite(tok.value); break;
                case ui::RichToken::Kind::Open: Open(tok.name, tok.value); break;
                case ui::RichToken::Kind::Close: Close(tok.name); break;
            }
        }
        // Tags the text never closed are closed here, so the fragment is balanced when the caller
        // wraps it in a paragraph.
        while (!stack_.empty()) {
            out_.html += QLatin1String("</span>");
            stack_.pop_back();
        }
        return std::move(out_);
    }

private:
    // The innermost span that sets a size wins; spans without one, such as bold, are looked
    // through.
    float CurrentSize() const {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (it->size) return *it->size;
        return base_;
    }

    // A span without a style is still written and stacked, so that its closing tag finds its own
    // match and not an outer span of the same name.
    void Push(OpenSpan span) {
        out_.html += span.style.isEmpty() ? QStringLiteral("<span>") : QStringLiteral("<span style=\"%1\">").arg(span.style);
        stack_.push_back(std::move(span));
    }

    // An unknown tag, or a colour or size that cannot be parsed, leaves the style empty and still
    // opens a span. Only line-height opens none.
    void Open(const std::string& tag, const std::string& value) {
        OpenSpan span{tag, {}, std::nullopt};
        if (tag == "b") span.style = QStringLiteral("font-weight:700");
        else if (tag == "i") span.style = QStringLiteral("font-style:italic");
        else if (tag == "u") span.style = QStringLiteral("text-decoration:underline");
        else if (tag == "font") span.style = QStringLiteral("font-weight:%1").arg(WeightOfFontName(value));
        else if (tag == "color") {
            if (const auto c = ParseColor(value)) span.style = ColorStyle(*c);
        } else if (tag == "size") {
            // Relative sizes scale from the element's size, as the game's texts expect.
            if (const auto s = ParseSize(value, base_)) {
                // The rounded size is stored, so a sprite inside the span is exactly as large as
                // the font size written to the HTML.
                span.size = static_cast<float>(PixelSize(*s));
                span.style = QStringLiteral("font-size:%1px").arg(PixelSize(*s));
            }
        } else if (tag == "line-height") {
            // A paragraph property in Qt: recorded for the whole text, no span.
            if (value.ends_with('%')) {
                if (const auto n = ParseNumber(std::string_view(value).substr(0, value.size() - 1)))
                    out_.lineHeight = LineHeight{*n, true};
            } else if (const auto n = ParseNumber(value)) {
                out_.lineHeight = LineHeight{*n, false};
            }
            // Nothing is pushed, so Close finds no match for the closing line-height tag and drops
            // it. The height recorded last applies to the whole text.
            return;
        }
        Push(std::move(span));
    }

    // Closes the newest span of that tag; spans opened inside it are closed and reopened
    // so the HTML stays nested. A close with nothing open is dropped.
    void Close(const std::string& tag) {
        auto it = std::find_if(stack_.rbegin(), stack_.rend(), [&](const OpenSpan& s) { return s.tag == tag; });
        if (it == stack_.rend()) return;
        // The distance from a reverse iterator to rend is the element's index plus one. With b, i,
        // u open and i closing, the distance is 2 and the index is 1.
        const std::size_t index = static_cast<std::size_t>(std::distance(it, stack_.rend())) - 1;
        // The inner spans are moved out before the resize below destroys their places on the
        // stack.
        std::vector<OpenSpan> reopen(std::make_move_iterator(stack_.begin() + static_cast<std::ptrdiff_t>(index) + 1),
                                     std::make_move_iterator(stack_.end()));
        // Writes one closing tag for the target and for each span inside it: two in the b, i, u
        // example. The stack then holds b, and u is pushed again.
        for (std::size_t i = stack_.size(); i > index; --i) out_.html += QLatin1String("</span>");
        stack_.resize(index);
        for (auto& s : reopen) Push(std::move(s));
    }

    // With no lookup set, or a name it does not know, the sprite leaves no trace in the text.
    // Otherwise it becomes a square as large as the current font size.
    void Sprite(const std::string& name) {
        const QString url = sprites_ ? sprites_(name) : QString();
        if (url.isEmpty()) return;
        const int size = PixelSize(CurrentSize());
        out_.html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\"/>").arg(url.toHtmlEscaped()).arg(size);
    }

    float base_;
    const SpriteLookup& sprites_;
    std::vector<OpenSpan> stack_;
    HtmlText out_;
};

}  // namespace

// The semi-bold names must be tested first, since they also contain "Bold" and would come out as
// 700. A name with none of these words, or an empty one, gives 400.
int WeightOfFontName(std::string_view name) {
    if (Contains(name, "SemiBold") || Contains(name, "Semi Bold") || Contains(name, "DemiBold")) return 600;
    if (Contains(name, "Bold")) return 700;
    if (Contains(name, "Medium")) return 500;
    return 400;
}

HtmlText ToQtHtml(std::string_view rich, float baseFontSize, const SpriteLookup& sprites) {
    return Translator(baseFontSize, sprites).Run(rich);
}

// lineHeight stays unset here, so the element's own line spacing applies.
HtmlText PlainToQtHtml(std::string_view text) {
    HtmlText out;
    AppendEscaped(out.html, text);
    return out;
}

}  // namespace desktop
