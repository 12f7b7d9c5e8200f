// RichText: the game's inline text tags.
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>

#include "platform/Unicode.h"

namespace ui {

namespace {

// Splits strings carrying inline tags into tokens, and measures, shortens and strips them. ReadTag
// decides whether a '<' opens a known tag; what it refuses stays in the text as written. Tokenize
// collects owned tokens, which StripTags turns back into plain text. VisibleLength and
// TruncateVisible go through Walk instead, which hands out slices of the source bytes, so a
// shortened text keeps its tags as they were written. Both paths look for noparse before ReadTag,
// so a tag inside it is not interpreted.
constexpr std::array<std::string_view, 8> kPaired = {"color", "size", "font", "b", "i", "u", "line-height", "voffset"};

bool IsPaired(std::string_view name) {
    for (auto n : kPaired)
        if (n == name) return true;
    return false;
}

std::string Unquote(std::string_view v) {
    // The length test keeps a lone quote, whose first and last character are the same one, from
    // being cut. A quoted "x" becomes x, and a value with unmatched quotes stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Reads one tag at the start of s ("<...>"); false when it is not one of ours.
bool ReadTag(std::string_view s, RichToken& tok, std::size_t& length) {
    const auto end = s.find('>');
    if (end == std::string_view::npos) return false;
    std::string_view body = s.substr(1, end - 1);
    length = end + 1;
    if (body.empty()) return false;
    if (body[0] == '/') {
        const std::string_view name = body.substr(1);
        // Sprite and br have no closing form, so </br> is refused here and stays text.
        if (!IsPaired(name)) return false;
        tok = {RichToken::Kind::Close, std::string(name), {}, {}};
        return true;
    }
    if (body == "br") {
        tok = {RichToken::Kind::Break, "br", {}, {}};
        return true;
    }
    std::string_view name = body, value;
    if (const auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    // A prefix test, because for <sprite name="x"> the cut at '=' leaves name as "sprite name".
    // The rest then shrinks from name="x" to "x", and Unquote gives x.
    if (name.starts_with("sprite")) {
        // <sprite name="x">, <sprite="x">, <sprite=3>
        std::string_view rest = body.substr(6);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.starts_with("name=")) rest.remove_prefix(5);
        else if (rest.starts_with("=")) rest.remove_prefix(1);
        tok = {RichToken::Kind::Sprite, "sprite", Unquote(rest), {}};
        return true;
    }
    if (!IsPaired(name)) return false;
    tok = {RichToken::Kind::Open, std::string(name), Unquote(value), {}};
    return true;
}

constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";

// The end of the plain run a "<noparse>" at the start of s opens: its closing tag, or the end
// of the text when it is never closed.
std::size_t NoParseEnd(std::string_view s) {
    // The result is an offset from the start of s to the closing tag, not past it:
    // "<noparse>ab</noparse>" gives 9 + 2 = 11.
    const auto end = s.find(kNoParseEnd, kNoParse.size());
    return end == std::string_view::npos ? s.size() : end;
}

}  // namespace

std::vector<RichToken> Tokenize(std::string_view rich) {
    std::vector<RichToken> out;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) out.push_back({RichToken::Kind::Text, {}, {}, std::move(text)});
        text.clear();
    };
    for (std::size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            if (rich.substr(i).starts_with(kNoParse)) {
                const std::size_t end = NoParseEnd(rich.substr(i));
                // What noparse holds joins the pending text, so "a<noparse><b></noparse>c" yields
                // the single Text token "a<b>c".
                text.append(rich.substr(i + kNoParse.size(), end - kNoParse.size()));
                // An unclosed noparse has its end at the end of the text, where adding the closing
                // tag's length would step past it.
                i += std::min(end + kNoParseEnd.size(), rich.size() - i);
                continue;
            }
            RichToken tok;
            std::size_t len = 0;
            if (ReadTag(rich.substr(i), tok, len)) {
                flush();
                out.push_back(std::move(tok));
                i += len;
                continue;
            }
        }
        text += rich[i++];
    }
    flush();
    return out;
}

namespace {

// Walks a text in order: `tag(bytes, token)` for each tag, `run(bytes)` for each stretch of
// text between them, so a grapheme cluster is looked for only where it can be.
template <class OnTag, class OnRun>
void Walk(std::string_view rich, OnTag tag, OnRun run) {
    // Start of the run not handed out yet; i scans ahead of it, and a '<' that opens no tag simply
    // stays in the run.
    std::size_t from = 0;
    for (std::size_t i = 0; i < rich.size();) {
        if (rich[i] == '<' && rich.substr(i).starts_with(kNoParse)) {
            // The two tags are tags to the walk; what they hold is one run of text.
            if (i > from) run(rich.substr(from, i - from));
            const std::string_view rest = rich.substr(i);
            const std::size_t end = NoParseEnd(rest);
            tag(rest.substr(0, kNoParse.size()), RichToken{RichToken::Kind::Open, "noparse", {}, {}});
            if (end > kNoParse.size()) run(rest.substr(kNoParse.size(), end - kNoParse.size()));
            if (end < rest.size()) tag(rest.substr(end, kNoParseEnd.size()), RichToken{RichToken::Kind::Close, "noparse", {}, {}});
            i += std::min(end + kNoParseEnd.size(), rest.size());
            from = i;
            continue;
        }
        RichToken tok;
        std::size_t len = 0;
        if (rich[i] == '<' && ReadTag(rich.substr(i), tok, len)) {
            if (i > from) run(rich.substr(from, i - from));
            tag(rich.substr(i, len), tok);
            i += len;
            from = i;
            continue;
        }
        ++i;
    }
    if (from < rich.size()) run(rich.substr(from));
}

}  // namespace

// Tags count nothing, a line break included: "<b>ab</b><sprite=3>" gives 2 + 1 = 3.
std::size_t VisibleLength(std::string_view rich) {
    std::size_t n = 0;
    Walk(
        rich, [&](std::string_view, const RichToken& tok) { n += tok.kind == RichToken::Kind::Sprite; },
        [&](std::string_view text) { n += unicode::GraphemeCount(text); });
    return n;
}

std::string TruncateVisible(std::string_view rich, std::size_t keep) {
    if (VisibleLength(rich) <= keep) return std::string(rich);
    std::string out;
    std::size_t shown = 0;
    bool ended = false;
    Walk(
        rich,
        [&](std::string_view bytes, const RichToken& tok) {
            const bool visible = tok.kind == RichToken::Kind::Sprite;
            // Tags go out even past the cut, so what was opened before it is still closed; only
            // sprites are dropped once keep is reached.
            if (!visible || shown < keep) out.append(bytes);
            if (visible && shown < keep) ++shown;
        },
        [&](std::string_view text) {
            if (ended) return;
            // With keep 2, "<b>abc</b>" keeps "ab" here and ends as "<b>ab…</b>". The min stops
            // the unsigned subtraction from wrapping.
            const std::string_view kept = unicode::FirstGraphemes(text, keep - std::min(shown, keep));
            out.append(kept);
            if (kept.size() == text.size()) {
                shown += unicode::GraphemeCount(text);
                return;
            }
            // Counts the quota as used, so sprites after the cut are dropped too.
            shown = keep;
            out += "\u2026";
            ended = true;
        });
    // No run was cut, so only sprites were left out: "ab<sprite=1>" with keep 2 ends as "ab…".
    if (!ended) out += "\u2026";
    return out;
}

std::string StripTags(std::string_view rich) {
    std::string out;
    for (const auto& t : Tokenize(rich)) {
        if (t.kind == RichToken::Kind::Text) out += t.text;
        else if (t.kind == RichToken::Kind::Break) out += '\n';
    }
    return out;
}

}  // namespace ui
