// AlbumLayout: the album screens' building blocks.
#include "releases/AlbumLayout.h"

#include <cmath>
#include <cstdint>

#include "core/GalleryManager.h"
#include "platform/Game.h"
#include "platform/Unicode.h"
#include "platform/ui/Ui.h"

namespace album_layout {

// Builds the pieces of the album screens under a parent node the caller passes in, and hands back
// what the caller still has to fill or wire. Where a text takes a key, a null key gives an empty
// label for the screen to set. A cover goes through two steps on one node: CoverPlaceholder paints
// a colour and initials taken from the title, then ShowCoverPhoto may lay a photo over them and
// hide the initials. No state is kept here between calls; the cover steps find each other's work
// through the child named "Initials".
Header BuildHeader(ui::Node& root, const char* key, const char* english, std::function<void()> back) {
    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& button = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    button.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    button.onClick.AddListener(std::move(back));
    ui::Text& title = key ? kit::LocalLabel(header, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft)
                          : kit::Label(header, "Title", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    if (!key) title.SetRichText(false);  // a typed title is shown as typed
    title.bold = true;
    title.wrap = false;
    title.ellipsis = true;
    title.autoSize = true;
    title.minFontSize = theme::kBody;
    const float left = theme::kTouch + theme::kSpace3;
    title.node().Place({0, 0.5f}, {left, 0}, {kWidth - 2 * left, 80}, {0, 0.5f});
    return {&header, &title};
}

// The notice hangs `top` units below the parent's upper edge, hence the minus sign, and starts
// inactive so that ShowFor decides when it appears.
ui::Node& Notice(ui::Node& parent, const std::string& name, float top, const char* key, const char* english) {
    constexpr float kInner = 32;
    ui::Node& n = parent.AddChild(name);
    n.Place({0.5f, 1}, {0, -top}, {kWidth, kNoticeHeight}, {0.5f, 1});
    kit::Card(n, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    kit::Icon(n, "Icon", "fa:triangle-exclamation", 44, theme::kWarning).node().Place({0, 0.5f}, {kInner + 22, 0}, {44, 44});
    ui::Text& t = key ? kit::LocalLabel(n, "Text", key, english, theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft)
                      : kit::Label(n, "Text", "", theme::kCaption, theme::kWarning, ui::TextAnchor::MiddleLeft);
    t.autoSize = true;
    t.minFontSize = theme::kTiny;
    t.node().SetStretch(kInner + 44 + theme::kSpace3, 0, kInner, 0);
    n.SetActive(false);
    return n;
}

// The reference is resolved again after the wait, because the node may have been destroyed
// meanwhile. Runs do not know of each other: one started at 0 s for 3 s hides the notice at 3 s
// even if another began at 2 s.
ui::Sequence ShowFor(ui::NodeRef notice, float seconds) {
    if (ui::Node* n = notice.Get()) n->SetActive(true);
    co_await ui::Seconds(seconds);
    if (ui::Node* n = notice.Get()) n->SetActive(false);
}

// `x` is both anchor and pivot, so 0 sits flush left and 1 flush right. Two halves in a parent
// kWidth wide leave exactly kSpace3 between them.
ui::Button& HalfButton(ui::Node& parent, const std::string& name, float x, bool primary, const char* key, const char* english) {
    ui::Node& node = parent.AddChild(name);
    const float width = (kWidth - theme::kSpace3) / 2;
    node.Place({x, 0.5f}, {0, 0}, {width, theme::kSecondaryButton}, {x, 0.5f});
    auto& card = kit::Card(node, primary ? theme::kAccent : theme::kSurface);
    if (!primary) {
        card.outline = theme::kOutline;
        card.outlineColor = theme::kAccent;
    }
    ui::Text& caption = key ? kit::LocalLabel(node, "Label", key, english, theme::kCaption, theme::kText)
                            : kit::Label(node, "Label", "", theme::kCaption, theme::kText);
    caption.bold = true;
    caption.autoSize = true;
    caption.minFontSize = theme::kTiny;
    caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
    return node.Add<ui::Button>();
}

ui::Node& Row(ui::Node& parent, const std::string& name, float height) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kWidth, height});
    // The preferred height serves parents whose layout controls child heights, such as the album
    // list's column; the size delta above serves the others.
    row.Add<ui::LayoutElement>().preferredHeight = height;
    kit::Card(row);
    return row;
}

// `left` and `right` are the widths kept free for a cover and a chevron. The title is created
// before the line, and callers that collect the row's texts rely on that order. Around the row's
// middle the title spans -2 to 58 and the line -55 to -5, so they do not overlap.
void RowTexts(ui::Node& row, float left, float right) {
    const float width = kWidth - left - right;
    ui::Text& title = kit::Label(row, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.ellipsis = true;
    title.autoSize = true;
    title.minFontSize = theme::kCaption;
    title.node().Place({0, 0.5f}, {left, 28}, {width, 60}, {0, 0.5f});
    ui::Text& line = kit::Label(row, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    line.wrap = false;
    line.ellipsis = true;
    line.autoSize = true;
    line.minFontSize = theme::kTiny;
    line.node().Place({0, 0.5f}, {left, -30}, {width, 50}, {0, 0.5f});
}

ui::Node& CoverGrid(ui::Node& parent, const std::string& name) {
    ui::Node& grid = parent.AddChild(name);
    auto& g = grid.Add<ui::GridLayout>();
    g.cellSize = {kTileWidth, kTileHeight};
    g.spacing = {kTileGap, kTileGap};
    g.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    // Three columns fill the width exactly: 3 * 312 + 2 * 24 = 984.
    g.constraintCount = 3;
    return grid;
}

// Name and year are created before the cover, so they stay the first two texts of the tile even
// after CoverPlaceholder adds its initials under the cover. The cover takes the upper 312 of the
// 432 units; below it the name spans 56 to 108 and the year 8 to 52, measured from the bottom.
ui::Node& CoverTile(ui::Node& parent, const std::string& name) {
    ui::Node& tile = parent.AddChild(name);
    tile.SetSizeDelta({kTileWidth, kTileHeight});
    ui::Text& title = kit::Label(tile, "Name", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
    title.bold = true;
    title.wrap = false;
    title.ellipsis = true;
    title.node().Place({0, 0}, {0, 56}, {kTileWidth, 52}, {0, 0});
    ui::Text& year = kit::Label(tile, "Year", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    year.tabularFigures = true;
    year.node().Place({0, 0}, {0, 8}, {kTileWidth, 44}, {0, 0});
    ui::Node& cover = tile.AddChild("Cover");
    cover.Place({0.5f, 1}, {0, 0}, {kTileWidth, kTileWidth}, {0.5f, 1});
    ui::Image& art = kit::Card(cover, theme::kRaised);
    art.raycastTarget = false;
    // The whole tile takes the press, and the cover shows it.
    tile.Add<ui::Image>().SetColor({0, 0, 0, 0});
    tile.Add<ui::Button>().target = &art;
    return tile;
}

ui::Color CoverColor(const std::string& title) {
    if (title.empty()) return theme::kRaised;  // no release here: a quiet empty square
    // A hue from the title's bytes (FNV-1a), at the saturation and lightness of the theme's
    // darker accents so the initials stay readable.
    std::uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended before the xor, and the
    // 32-bit product wraps by design, so a title gives the same colour on every run.
    for (unsigned char c : title) h = (h ^ c) * 16777619u;
    // The hue is held in sixths of the circle, 0 up to but not including 6, and its whole part
    // picks the switch case. For 90 degrees it is 1.5: c is 0.378, x is 0.189 and m is 0.231, so
    // case 1 gives red 0.42, green 0.609 and blue 0.231.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    const float s = 0.45f, l = 0.42f;
    const float c = (1 - std::abs(2 * l - 1)) * s;
    const float x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = l - c / 2;
    return {r + m, g + m, b + m, 1};
}

// Takes the first character of each of the first two words, so "Blue night sky" gives "BN" and an
// empty title gives an empty string. It steps by grapheme, which keeps an accented letter or an
// emoji whole. Only a plain space separates words.
std::string Initials(const std::string& title) {
    std::string out;
    bool atWordStart = true;
    std::size_t taken = 0;
    std::string_view rest = title;
    while (!rest.empty() && taken < 2) {
        const std::string_view first = unicode::FirstGraphemes(rest, 1);
        // Without this exit an empty grapheme would remove nothing from `rest` and the loop would
        // not end.
        if (first.empty()) break;
        const bool blank = first == " ";
        if (!blank && atWordStart) {
            out += unicode::ToUpper(first);
            ++taken;
        }
        // Stays true through a run of spaces, so leading or doubled spaces do not cost an initial.
        atWordStart = blank;
        rest.remove_prefix(first.size());
    }
    return out;
}

void CoverPlaceholder(ui::Node& cover, const std::string& title, float initialsSize) {
    if (auto* image = cover.Get<ui::Image>()) {
        image->SetPlain();
        image->SetColor(CoverColor(title));
    }
    // An existing label is reused, so a second one is not stacked on it, and it is switched on
    // again because ShowCoverPhoto may have hidden it. `initialsSize` counts only when the label
    // is first made.
    if (ui::Node* made = cover.Child("Initials")) {
        made->Require<ui::Text>().SetText(Initials(title));
        made->SetActive(true);
        return;
    }
    ui::Text& t = kit::Label(cover, "Initials", Initials(title), initialsSize, theme::kText);
    t.bold = true;
    t.wrap = false;
    t.SetRichText(false);
    t.node().SetStretch();
}

void ShowCoverPhoto(Game& game, ui::Image& cover, const Text& name) {
    game.Get<GalleryManager>().LoadPhoto(cover, name);
    // The image's source right after the load decides: unless it is a photo, the colour and
    // initials stay as they were.
    if (cover.GetSource() != ui::Image::Source::Photo) return;
    // The placeholder's colour would tint the photo.
    cover.SetColor({1, 1, 1, 1});
    if (ui::Node* initials = cover.node().Child("Initials")) initials->SetActive(false);
}

}  // namespace album_layout
