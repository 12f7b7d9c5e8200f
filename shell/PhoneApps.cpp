// PhoneApps: the phone's home screen, its widget and the apps' pages.
#include "shell/PhoneApps.h"

#include <functional>
#include <string>
#include <vector>

#include "core/Kit.h"
#include "core/Panels.h"
#include "apps/ArtistPage.h"
#include "apps/InstManager.h"
#include "apps/SpotifyManager.h"
#include "apps/TTsManager.h"
#include "apps/TopSongsManager.h"
#include "apps/TwitManager.h"
#include "apps/YoutubeManager.h"
#include "apps/iPhoneController.h"
#include "core/Localization.h"
#include "core/ScenesController.h"
#include "core/Services.h"
#include "promotion/DailyAdsManager.h"
#include "releases/AlbumLayout.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"

namespace scenes {
namespace {

constexpr float kScreenInner = 788;  // the phone's display less its side margins
constexpr float kTop = 84;           // below the notch
// Both CatalogueRow and the virtual list in CatalogueView use this height; they must agree for the
// rows to land where the list places them.
constexpr float kCatalogueRow = 140;
constexpr float kAppIcon = 128;
constexpr int kAppColumns = 5;  // the four services and the video channel; the social apps under them
// 128 for the mark and 64 under it, of which the name takes 48: a cell is 192 high.
constexpr float kAppCell = kAppIcon + 64;
constexpr float kAppRowGap = 32;

// ---------------------------------------------------------------- the catalogue rows

// Title, subtitle and cover, in that order: the lists find them by position.
ui::Node& CatalogueRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kScreenInner, kCatalogueRow});
    row.Add<ui::LayoutElement>().preferredHeight = kCatalogueRow;
    kit::Card(row, theme::kSurface, theme::kChipRadius);
    // The text starts after the cover, which sits 16 from the left edge, and its width is what
    // then remains less a right margin.
    const float left = 16 + theme::kRowCover + theme::kSpace3;
    const float width = kScreenInner - left - theme::kSpace3;
    ui::Text& title = kit::Label(row, "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.ellipsis = true;
    // Title and subtitle meet without overlapping: the title is 52 high around +22, so it reaches
    // from 48 down to -4, and the subtitle is 44 high around -26, from -4 down to -48.
    title.node().Place({0, 0.5f}, {left, 22}, {width, 52}, {0, 0.5f});
    ui::Text& subtitle = kit::Label(row, "Subtitle", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    subtitle.wrap = false;
    subtitle.ellipsis = true;
    subtitle.node().Place({0, 0.5f}, {left, -26}, {width, 44}, {0, 0.5f});
    ui::Node& cover = row.AddChild("Cover");
    cover.Place({0, 0.5f}, {16, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
    ui::Image& picture = cover.Add<ui::Image>();
    picture.SetColor(theme::kRaised);
    picture.cornerRadius = theme::kChipRadius;
    ui::Text& initials = kit::Label(cover, "Initials", "", theme::kHeading, theme::kText);
    initials.bold = true;
    initials.wrap = false;
    // With rich text off, characters that would otherwise be read as markup are drawn as they are.
    initials.SetRichText(false);
    initials.node().SetStretch();
    return row;
}

// One catalogue list in `view`: its scroll column and the note shown while it is empty.
ui::Node& CatalogueView(ui::Node& view) {
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    // The row height must be known up front, as the list works out positions from it and not from
    // built rows.
    content.Add<ui::VirtualList>().rowHeight = kCatalogueRow;
    auto& list = content.Add<CatalogueList>();
    ui::Node& empty = view.AddChild("Empty");
    // The note hangs in the view, beside the scroll column and not inside it, so it neither
    // scrolls nor counts as a row.
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {kScreenInner, 240}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:compact-disc", 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", "NoReleasesOut", "Nothing out yet: your releases show here on their day.", theme::kBody,
                                     theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -120}, {kScreenInner, 110}, {0.5f, 1});
    // The note starts hidden; the list holds a pointer to it and decides when it shows.
    empty.SetActive(false);
    list.emptyNote = &empty;
    return content;
}

// ---------------------------------------------------------------- a service's page

struct Section {
    kit::Segment chip;
    // Index into the shared array of catalogue lists. The pages built below use 2 to 6 and the
    // first service takes 0 and 1; two sections with the same number would overwrite each other's
    // entry.
    int list;
};

// A streaming service's page: its header (back, mark, name) and its catalogue lists, under a
// switch when there are two.
ui::Node& ServicePage(ui::Node& screen, int platform, std::vector<Section> sections, std::function<void()> back,
                      std::array<ui::Node*, catalogue::kLists>& contents, ui::Node** overview = nullptr) {
    const services::Service& service = services::Of(platform);
    ui::Node& page = kit::Fill(screen, service.name);
    // Pages are built hidden and are shown through the controller, which gets a pointer to them
    // once they are built.
    page.SetActive(false);

    kit::AppHeader(page, kScreenInner, kTop, service.mark, service.accent, "", service.name, std::move(back));

    float top = kTop + kit::kAppHeaderHeight + theme::kSpace3;
    std::vector<ui::Node*> views;
    std::vector<kit::Segment> chips;
    // The artist's page counts as a tab. Two lists with an overview make three tabs, and one list
    // with an overview makes two, so both get the switch; a single list alone would not.
    const bool switched = sections.size() + (overview ? 1 : 0) > 1;
    // The views start lower when there is a switch, by its height and one gap. The bar itself is
    // then placed at the old top, in the space left free.
    const float listTop = top + (switched ? theme::kTouch + theme::kSpace3 : 0);
    if (overview) {
        // The artist's own page comes first: name, top songs and what follows them.
        ui::Node& view = kit::Fill(page, "Artist", 32, 24, 32, listTop);
        *overview = &kit::ScrollColumn(view, theme::kSpace3, {0, 0, 0, theme::kSpace4});
        // Views and chips are filled in step: chip k opens view k. Whatever is added to one list
        // has to be added to the other at the same point, and this order is also the order of the
        // tabs.
        views.push_back(&view);
        chips.push_back({"Artist", "ArtistPageTab", "Artist"});
    }
    for (const Section& s : sections) {
        ui::Node& view = kit::Fill(page, s.chip.name, 32, 24, 32, listTop);
        // The array belongs to the caller and is shared by the service pages, so a page writes
        // just the entries named by its sections.
        contents[static_cast<std::size_t>(s.list)] = &CatalogueView(view);
        views.push_back(&view);
        chips.push_back(s.chip);
    }
    if (switched) {
        ui::Node& bar = page.AddChild("Switch");
        bar.Place({0.5f, 1}, {0, -top}, {kScreenInner, theme::kTouch}, {0.5f, 1});
        // The views are moved away here, so nothing after this may read them.
        kit::Segmented(bar, chips, std::move(views));
    }
    return page;
}

// ---------------------------------------------------------------- the artist's pages

constexpr float kChartRow = 128;

// Runs the chart rows' cover loads while the charts panel shows.
class ChartsHost : public ui::Component {};

// A titled block of the artist's page: its heading, then a column the page fills.
ui::Node& Block(ui::Node& overview, const std::string& name, const char* key, const char* english) {
    // The heading and the column are separate children of the overview, so blocks appear on the
    // page in the order in which they are built.
    ui::Text& heading = kit::LocalLabel(overview, name + "Heading", key, english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    heading.bold = true;
    heading.node().SetSizeDelta({kScreenInner, 64});
    heading.node().Add<ui::LayoutElement>().preferredHeight = 64;
    ui::Node& column = overview.AddChild(name);
    column.SetSizeDelta({kScreenInner, 0});
    auto& layout = column.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    layout.spacing = theme::kRowGap;
    layout.controlChildWidth = layout.forceExpandWidth = true;
    // The column claims no height while empty. Whoever fills it must set the preferred height to
    // match its rows, or the blocks below would not move down; LatestRelease does so for its one
    // row.
    column.Add<ui::LayoutElement>().preferredHeight = 0;
    return column;
}

// The artist's card: avatar (press to change it), stage name, and an optional second line.
// With `tint`, the card is the page's tint (from the avatar) under a shade, as the first
// service's banner is.
void ArtistCard(ui::Node& overview, ArtistPage& page, ui::Color accent, ui::Text** second, ui::Image** tint = nullptr) {
    constexpr float kHeight = 208, kAvatar = 160;
    ui::Node& card = overview.AddChild("ArtistCard");
    card.SetSizeDelta({kScreenInner, kHeight});
    card.Add<ui::LayoutElement>().preferredHeight = kHeight;
    ui::Image& fill = kit::Card(card, tint ? spotify_page::kBuiltTint : theme::kSurface);
    // The page keeps a pointer to the card's fill so that it can recolour it later. Until then the
    // card shows the built-in tint.
    if (tint) {
        *tint = &fill;
        // The shade is added before the avatar and the name, so it covers the tint but not them.
        // It takes no raycasts, leaving presses to the avatar.
        ui::Node& shade = card.AddChild("Shade");
        shade.SetStretch();
        kit::Card(shade, spotify_page::kTintShade).raycastTarget = false;
    }
    ui::Node& avatar = card.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {theme::kSpace3, 0}, {kAvatar, kAvatar}, {0, 0.5f});
    ui::Image& picture = avatar.Add<ui::Image>();
    picture.SetColor(theme::kRaised);
    // Half of the 160 side gives a radius of 80, which turns the square into a circle.
    picture.cornerRadius = kAvatar / 2;
    ui::Node& avatarIcon = kit::Icon(avatar, "Icon", "fa:user", 72, theme::kTextSecondary).node();
    avatarIcon.Place({0.5f, 0.5f}, {0, 0}, {72, 72});
    kit::HideOverPhoto(picture, avatarIcon);
    // The page manager is captured by reference. It is a component of the page node that also
    // contains this card, so the two belong to the same tree.
    avatar.Add<ui::Button>().onClick.AddListener([&page] { page.NewAvatar(); });
    page.AvatarObject = &picture;
    const float left = theme::kSpace3 + kAvatar + theme::kSpace4, width = kScreenInner - left - theme::kSpace3;
    ui::Text& name = kit::Label(card, "Name", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.ellipsis = true;
    name.SetRichText(false);
    // With a second line the name moves up by 32: its 72 high box then ends at -4, and the line's
    // box starts at -16. Without one the name sits in the middle.
    name.node().Place({0, 0.5f}, {left, second ? 32.0f : 0.0f}, {width, 72}, {0, 0.5f});
    page.NameArtistTxt = &name;
    // No second line was asked for, so there is nothing to hand back. Among the pages built below,
    // the third service alone asks for one.
    if (!second) return;
    *second = &kit::Label(card, "Line", "", theme::kCaption, accent, ui::TextAnchor::MiddleLeft);
    (*second)->node().Place({0, 0.5f}, {left, -40}, {width, 48}, {0, 0.5f});
}

// A one-row panel for the latest release: a catalogue row under its heading.
ui::Node& LatestRelease(ui::Node& overview, std::array<ui::Text*, 2>& texts) {
    ui::Node& column = Block(overview, "LatestRelease", "LatestRelease", "Latest release");
    ui::Node& row = CatalogueRow(column, "Release");
    // Block leaves its column at zero height, so the height of the single row has to be set here,
    // both as the layout's wish and as the node's size.
    column.Require<ui::LayoutElement>().preferredHeight = kCatalogueRow;
    column.SetSizeDelta({kScreenInner, kCatalogueRow});
    texts[0] = &row.At("Title").Require<ui::Text>();
    texts[1] = &row.At("Subtitle").Require<ui::Text>();
    // Dashes stand in until the page writes a release, so an artist without one doesn't see blank
    // lines.
    texts[0]->SetText("—");
    texts[1]->SetText("—");
    album_layout::CoverPlaceholder(row.At("Cover"), "", 40);
    // The cover is returned for the page to keep, while the two texts go out through the array:
    // title first, then subtitle.
    return row.At("Cover");
}

// A chart row: its place, cover, name and artists on a stripe, and its movement mark.
ui::Node& ChartRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = parent.AddChild(name);
    row.SetSizeDelta({kScreenInner, kChartRow});
    row.Add<ui::LayoutElement>().preferredHeight = kChartRow;
    ui::Node& back = row.AddChild("Background");
    back.SetStretch();
    ui::Image& stripe = back.Add<ui::Image>();
    stripe.SetColor(theme::kSurface);
    stripe.cornerRadius = theme::kChipRadius;
    ui::Text& place = kit::Label(row, "Place", "", theme::kHeading, theme::kText);
    place.bold = true;
    place.wrap = false;
    // The place shrinks to fit its box of 88, down to size 26, so a longer number needn't wrap or
    // spill onto the cover.
    place.autoSize = true;
    place.minFontSize = 26;
    place.node().Place({0, 0.5f}, {theme::kSpace2, 0}, {88, 72}, {0, 0.5f});
    constexpr float kCover = 96;
    ui::Node& cover = row.AddChild("Cover");
    cover.Place({0, 0.5f}, {theme::kSpace2 + 88 + theme::kSpace2, 0}, {kCover, kCover}, {0, 0.5f});
    cover.Add<ui::Image>().cornerRadius = theme::kChipRadius;
    // The 88 of the place box and the two gaps around it are written out again here and in the
    // cover's position; change them together or the text will slide under the cover.
    const float left = theme::kSpace2 + 88 + theme::kSpace2 + kCover + theme::kSpace3;
    // 72 is kept free on the right so that a long name is cut off before it reaches the movement
    // mark.
    const float width = kScreenInner - left - 72 - theme::kSpace3;
    ui::Text& title = kit::Label(row, "Name", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.ellipsis = true;
    title.node().Place({0, 0.5f}, {left, 22}, {width, 52}, {0, 0.5f});
    ui::Text& artists = kit::Label(row, "Artists", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    artists.wrap = false;
    artists.ellipsis = true;
    artists.node().Place({0, 0.5f}, {left, -26}, {width, 44}, {0, 0.5f});
    // One mark lights: new entry, fell, same place, rose.
    const struct {
        const char* name;
        const char* icon;
        ui::Color color;
    } marks[] = {{"New", "fa:star", theme::kCaution}, {"Fell", "fa:arrow-down", theme::kWarning},
                 {"Same", "fa:minus", theme::kTextSecondary}, {"Rose", "fa:arrow-up", theme::kMoney}};
    for (const auto& m : marks) {
        ui::Color c = m.color;
        // The four marks lie on the same spot and are built with zero alpha, so a fresh row shows
        // none. Lighting one means giving its colour the alpha back; with two lit, they would
        // overlap.
        c.a = 0;
        kit::Icon(row, m.name, m.icon, 44, c).node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {44, 44}, {1, 0.5f});
    }
    return row;
}

// The charts panel of a page: back to the page, the toggle naming the other chart, the list.
ui::Node& ChartsPanel(ui::Node& screen, int platform, ArtistPage& page, std::function<void()> back) {
    const services::Service& service = services::Of(platform);
    // The panel is a child of the screen and not of the service's page, so the controller can show
    // either one while the other is hidden.
    ui::Node& panel = kit::Fill(screen, std::string(service.name) + " Charts");
    panel.SetActive(false);
    // The host sits on the panel itself, so its work follows whether the panel is active.
    page.ChartsBehaviour = &panel.Add<ChartsHost>();
    ui::Node& header = panel.AddChild("Header");
    // With kTop at 84 the header starts 60 below the top and ends at 180. The accent line lies at
    // 192, which leaves 12 between them.
    header.Place({0.5f, 1}, {0, -kTop + 24}, {kScreenInner, 120}, {0.5f, 1});
    ui::Button& close = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    close.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    close.onClick.AddListener(std::move(back));
    ui::Text& title = kit::LocalLabel(header, "Title", "ChartsTitle", "Charts", theme::kTitle, service.accent, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace2, 0}, {360, 80}, {0, 0.5f});
    ui::Node& toggle = header.AddChild("Toggle");
    toggle.Place({1, 0.5f}, {0, 0}, {280, theme::kTouch}, {1, 0.5f});
    ui::Button& button = kit::SecondaryButton(toggle, "Button", "Albums", "Albums");
    button.node().SetStretch();
    button.onClick.AddListener([&page] { page.UpdateChartContainer(); });
    // The button's label is made inside the kit, so it is fetched from the children. The page
    // keeps the first text found, to rename the button on each switch of chart, or null if there
    // is none.
    std::vector<ui::Text*> texts;
    button.node().CollectInChildren(texts);
    page.ChartTxt = texts.empty() ? nullptr : texts.front();
    ui::Node& line = panel.AddChild("Accent");
    line.Place({0.5f, 1}, {0, -kTop - 108}, {kScreenInner, 6}, {0.5f, 1});
    line.Add<ui::Image>().SetColor(service.accent);
    ui::Node& view = kit::Fill(panel, "List", 32, 24, 32, kTop + kit::kAppHeaderHeight + theme::kSpace3);
    page.contentContainer3 = &kit::ScrollColumn(view, theme::kSpace1, {0, 0, 0, theme::kSpace3});
    // The page gets the function that builds a row, not a row, and calls it for as many places as
    // it has to show.
    page.releasePrefab3 = ChartRow;
    ui::Node& empty = view.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {kScreenInner, 260}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:chart-line", 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    ui::Text& note = kit::LocalLabel(empty, "Line", "NoChartPlaces", "None of yours on this chart today.", theme::kBody,
                                     theme::kTextSecondary);
    note.node().Place({0.5f, 1}, {0, -120}, {kScreenInner - 2 * theme::kSpace4, 110}, {0.5f, 1});
    empty.SetActive(false);
    page.chartEmptyNote = &empty;
    return panel;
}

// The page's header button that opens its charts (the song chart first).
void ChartsButton(ui::Node& page, ArtistPage& manager, std::function<void()> open) {
    // Needs a child named "Header" in the page, as the services' pages have, so this has to run
    // after ServicePage has built it.
    ui::Button& b = kit::IconButton(page.At("Header"), "Charts", "fa:chart-line", theme::kTouch);
    b.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    b.onClick.AddListener([&manager, open = std::move(open)] {
        // The panel opens before it is filled, because the cover loads run on ChartsHost while the
        // panel shows. Filled first, the rows would start their loads on a hidden panel.
        open();
        manager.PopulateChartS();
    });
}

// ---------------------------------------------------------------- the home screen

// The top-songs widget: five rows, then the latest single and the latest album.
void TopSongs(ui::Node& home) {
    constexpr float kRow = 68, kTile = 132, kInset = theme::kSpace4;
    constexpr float kWidth = kScreenInner - 2 * kInset;
    // From top to bottom: 72 for the heading, 340 for five rows of 68, a gap, 264 for two tiles of
    // 132, a gap between them, and the inset above and below.
    const float height = 72 + 5 * kRow + theme::kSpace2 + 2 * kTile + theme::kSpace2 + 2 * kInset;
    ui::Node& card = home.AddChild("TopSongs");
    card.Place({0.5f, 1}, {0, -kTop}, {kScreenInner, height}, {0.5f, 1});
    kit::Card(card);
    auto& widget = card.Add<TopSongsManager>();

    ui::Text& title = kit::LocalLabel(card, "Title", "TopSongsToday", "Top songs today", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {kInset, -kInset}, {kWidth, 64}, {0, 1});

    ui::Node& rows = card.AddChild("Rows");
    rows.Place({0.5f, 1}, {0, -(kInset + 72)}, {kWidth, 5 * kRow}, {0.5f, 1});
    auto& column = rows.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    column.controlChildWidth = column.forceExpandWidth = true;
    widget.contentContainer = &rows;
    ui::Node& empty = card.AddChild("Empty");
    // The note takes exactly the rectangle of the rows, so it can stand in for them without moving
    // the tiles below.
    empty.Place({0.5f, 1}, {0, -(kInset + 72)}, {kWidth, 5 * kRow}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:headphones", 88, theme::kTextDisabled).node().Place({0.5f, 0.5f}, {0, 50}, {88, 88});
    ui::Text& none = kit::LocalLabel(empty, "Line", "NoSongsStreamedYet", "Release a song: your most streamed ones show here.",
                                     theme::kCaption, theme::kTextSecondary);
    none.node().Place({0.5f, 0.5f}, {0, -60}, {kWidth, 100});
    empty.SetActive(false);
    widget.emptyNote = &empty;
    // The template outlives this function, so it captures nothing; kWidth and kRow are
    // compile-time constants, which it may use without capturing them.
    widget.rowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({kWidth, kRow});
        row.Add<ui::LayoutElement>().preferredHeight = kRow;
        ui::Text& place = kit::Label(row, "Place", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        place.bold = true;
        place.node().Place({0, 0.5f}, {0, 0}, {56, kRow}, {0, 0.5f});
        ui::Text& line = kit::Label(row, "Line", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        line.wrap = false;
        line.ellipsis = true;
        // The place number has 56 and the line starts at 64, which leaves a gap of 8.
        line.node().Place({0, 0.5f}, {64, 0}, {kWidth - 64, kRow}, {0, 0.5f});
        return row;
    };

    // The last three parameters are references to the widget's own pointers, so building a tile
    // also connects it to the widget. The lambda is called just within this function, so capturing
    // by reference is enough.
    const auto tile = [&](const char* name, float y, const char* key, const char* english, ui::Text*& nameText, ui::Text*& dateText,
                          ui::Image*& cover) {
        ui::Node& t = card.AddChild(name);
        // Tiles are measured from the bottom of the card, while the heading and the rows are
        // measured from the top.
        t.Place({0.5f, 0}, {0, y}, {kWidth, kTile}, {0.5f, 0});
        kit::Card(t, theme::kRaised, theme::kChipRadius);
        // 132 less 24 gives a cover of 108, with 12 left above, below and at its left.
        constexpr float kCover = kTile - 24;
        ui::Node& c = t.AddChild("Cover");
        c.Place({0, 0.5f}, {12, 0}, {kCover, kCover}, {0, 0.5f});
        cover = &c.Add<ui::Image>();
        cover->cornerRadius = theme::kChipRadius;
        cover->SetColor(theme::kSurface);
        const float left = 12 + kCover + theme::kSpace3, width = kWidth - left - theme::kSpace3;
        ui::Text& caption = kit::LocalLabel(t, "Caption", key, english, theme::kTiny, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        caption.wrap = false;
        caption.node().Place({0, 1}, {left, -12}, {width, 34}, {0, 1});
        nameText = &kit::Label(t, "Name", "—", theme::kCaption, theme::kText, ui::TextAnchor::MiddleLeft);
        nameText->bold = true;
        nameText->wrap = false;
        nameText->ellipsis = true;
        nameText->node().Place({0, 0.5f}, {left, -2}, {width, 42}, {0, 0.5f});
        dateText = &kit::Label(t, "Date", "—", theme::kTiny, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        dateText->wrap = false;
        dateText->node().Place({0, 0}, {left, 12}, {width, 34}, {0, 0});
    };
    // The single stands above the album: its offset from the bottom is the album's inset plus one
    // tile and a gap.
    tile("LatestSingle", kInset + kTile + theme::kSpace2, "LatestSingle", "Latest single", widget.lastReleaseNameText,
         widget.lastReleaseDateText, widget.CoverSingle);
    tile("LatestAlbum", kInset, "LatestAlbum", "Latest album", widget.lastReleaseNameText2, widget.lastReleaseDateText2, widget.CoverAlbum);
}

// An app's icon on the home screen: its mark and its name; a press opens it.
void AppIcon(ui::Node& grid, int row, int column, const std::string& appName, const std::string& appMark, std::function<void()> open) {
    constexpr float kCell = kScreenInner / kAppColumns;
    ui::Node& icon = grid.AddChild(appName);
    // The cell is hung by the middle of its top edge. With a width of 788 / 5 = 157.6, column 2 is
    // centred at 315.2 + 78.8 = 394, the middle of the grid, and row 1 starts 192 + 32 = 224 below
    // row 0.
    icon.Place({0, 1}, {kCell * static_cast<float>(column) + kCell / 2, -static_cast<float>(row) * (kAppCell + kAppRowGap)}, {kCell, kAppCell},
               {0.5f, 1});
    icon.Add<ui::Image>().SetColor({1, 1, 1, 0});  // the whole cell takes the press
    ui::Node& mark = icon.AddChild("Mark");
    mark.Place({0.5f, 1}, {0, 0}, {kAppIcon, kAppIcon}, {0.5f, 1});
    mark.Add<ui::Image>().SetAsset(appMark);
    ui::Text& name = kit::Label(icon, "Name", appName, theme::kTiny, theme::kText);
    name.wrap = false;
    name.autoSize = true;
    name.minFontSize = 20;
    name.node().Place({0.5f, 0}, {0, 0}, {kCell - theme::kSpace2, 48}, {0.5f, 0});  // a step between neighbours' names
    auto& button = icon.Add<ui::Button>();
    button.tints.pressed = {0.8f, 0.8f, 0.8f, 1};
    button.onClick.AddListener(std::move(open));
}

}  // namespace

// Builds the home screen and the apps under `screen`, and gives the controller a pointer to what
// it has to show or hide. The scene lists are filled last because they copy those pointers. The
// button callbacks hold the controller by reference, so it has to live as long as the buttons do;
// it is a component of `phone`.
PhoneApps BuildPhoneApps(ui::Node& phone, ui::Node& screen, ScenesController& scenes) {
    PhoneApps out;
    auto& c = phone.Add<iPhoneController>();
    out.controller = &c;
    out.catalogueRow = CatalogueRow;

    ui::Node& home = kit::Fill(screen, "Home");
    TopSongs(home);
    ui::Node& grid = home.AddChild("Apps");
    // Room for two rows of icons with one gap: 2 * 192 + 32 = 416, measured up from the bottom of
    // the screen.
    grid.Place({0.5f, 0}, {0, theme::kSpace6}, {kScreenInner, 2 * kAppCell + kAppRowGap}, {0.5f, 0});
    c.MainMenuObject = &home;

    // The first service builds its own pages and is lent the row and list builders used for the
    // others. It also receives the controller, whose Spotify screens aren't set in this function
    // but are read for the scene list below.
    SpotifyManager& soundtide = SpotifyManager::Build(screen, kScreenInner, kTop, c, CatalogueRow, ChartRow, CatalogueView);
    // Lists 0 and 1 come from the manager. The others are written by ServicePage through its
    // reference to the array.
    out.contents[0] = soundtide.contentContainer2;
    out.contents[1] = soundtide.contentContainer4;
    // One variable serves three pages: each ServicePage call overwrites it, so it must be used up
    // before the next page is built.
    ui::Node* overview = nullptr;
    {
        ui::Node& page = ServicePage(screen, 1, {{{"Singles", "Singles", "Singles"}, 2}, {{"Albums", "Albums", "Albums"}, 3}},
                                     [&c] { c.AppleToMenu(); }, out.contents, &overview);
        // The manager is added before the card, the blocks and the charts, since they write their
        // pointers into it.
        auto& m = page.Add<AppleManager>();
        // This page takes the tinted card and no second line; its manager keeps the fill in
        // backgroundApple.
        ArtistCard(*overview, m, services::Of(1).accent, nullptr, &m.backgroundApple);
        m.contentContainer = &Block(*overview, "TopSongs", "TopSongsToday", "Top songs today");
        m.releasePrefab = CatalogueRow;
        m.LastReleaseRaw = &LatestRelease(*overview, m.LatestReleaseText);
        m.contentContainer2 = out.contents[2];
        // Here contentContainer4 is the album list. On the next page the same field holds the
        // block of top albums, so its meaning depends on the service.
        m.contentContainer4 = out.contents[3];
        c.AppleCharts = &ChartsPanel(screen, 1, m, [&c] { c.ChartsToApple(); });
        ChartsButton(page, m, [&c] { c.AppleToCharts(); });
        c.AppleObject = &page;
    }
    {
        // One catalogue list for singles and albums together; with the artist's page it still
        // makes two tabs, so the switch appears.
        ui::Node& page = ServicePage(screen, 2, {{{"Releases", "Releases", "Releases"}, 4}}, [&c] { c.AmazonToMenu(); }, out.contents, &overview);
        auto& m = page.Add<AmazonManager>();
        ArtistCard(*overview, m, services::Of(2).accent, nullptr);
        m.contentContainer = &Block(*overview, "TopSongs", "TopSongsToday", "Top songs today");
        m.releasePrefab = CatalogueRow;
        // This page shows a block of top albums where the other two show the latest release.
        m.contentContainer4 = &Block(*overview, "TopAlbums", "TopAlbumsToday", "Top albums today");
        m.contentContainer2 = out.contents[4];
        m.releasePrefab2 = CatalogueRow;
        c.AmazonCharts = &ChartsPanel(screen, 2, m, [&c] { c.ChartsToAmazon(); });
        ChartsButton(page, m, [&c] { c.AmazonToCharts(); });
        c.AmazonObject = &page;
    }
    {
        ui::Node& page = ServicePage(screen, 3, {{{"Singles", "Singles", "Singles"}, 5}, {{"Albums", "Albums", "Albums"}, 6}},
                                     [&c] { c.YTtoMenu(); }, out.contents, &overview);
        auto& m = page.Add<YTmusicManager>();
        // The second line goes to SubsText. No tint is passed, so the card has the plain surface
        // colour.
        ArtistCard(*overview, m, services::Of(3).accent, &m.SubsText);
        m.contentContainer = &Block(*overview, "TopSongs", "TopSongsToday", "Top songs today");
        m.releasePrefab = CatalogueRow;
        m.LastReleaseCover = &LatestRelease(*overview, m.LatestReleaseText);
        // Lists 5 and 6 aren't given to this manager here; they leave the function through
        // out.contents.
        m.contentContainer5 = &Block(*overview, "MusicVideos", "MusicVideos", "Music videos");
        m.releasePrefab4 = CatalogueRow;
        c.YTmusicCharts = &ChartsPanel(screen, 3, m, [&c] { c.ChartsToYT(); });
        ChartsButton(page, m, [&c] { c.YTtoCharts(); });
        c.YTmusicObject = &page;
    }
    // The video channel: its list, and a video's page in the list's place.
    ui::Node& vidora = kit::Fill(screen, "Vidora");
    vidora.SetActive(false);
    // The channel is built inside a node made and hidden beforehand, and that node is what the
    // controller shows and hides. The ad campaigns below work the same way.
    YoutubeManager& channel = YoutubeManager::Build(vidora, kScreenInner, kTop, [&c] { c.YoutubeToMainMenu(); });
    c.YoutubeObject = &vidora;

    // Column and platform are separate arguments, so the icons can be reordered without
    // renumbering the services.
    const auto service = [&](int column, int platform, std::function<void()> open) {
        AppIcon(grid, 0, column, services::Of(platform).name, services::Of(platform).mark, std::move(open));
    };
    service(0, 0, [&c] { c.MenuToSpotify(); });
    service(1, 1, [&c] { c.MenuToApple(); });
    service(2, 2, [&c] { c.MenuToAmazon(); });
    service(3, 3, [&c] { c.MenuToYT(); });
    AppIcon(grid, 0, 4, "Vidora", "app-vidora", [&c] { c.MainMenuToYoutube(); });

    // The social apps, each opening on its main panel.
    InstManager& photos = InstManager::Build(screen, kScreenInner, kTop, [&c] { c.InstToMenu(); });
    TTsManager& shorts = TTsManager::Build(screen, kScreenInner, kTop, [&c] { c.TiktokToMenu(); });
    TwitManager& blog = TwitManager::Build(screen, kScreenInner, kTop, [&c] { c.TwitToMenu(); });
    // These three managers make their own page under the screen, so the controller gets the node
    // on which the manager sits.
    c.InstObject = &photos.node();
    c.TikTokObject = &shorts.node();
    c.TwitObject = &blog.node();
    // Same as the lambda above for the second row, with name and mark taken from the app's look
    // and not from the services table.
    const auto social = [&](int column, const social_build::Look& look, std::function<void()> open) {
        AppIcon(grid, 1, column, look.name, look.mark, std::move(open));
    };
    social(0, social_build::kPhotosLook, [&c] { c.MenuToInst(); });
    social(1, social_build::kShortsLook, [&c] { c.MenuToTiktok(); });
    social(2, social_build::kMicroblogLook, [&c] { c.MenuToTwit(); });

    // The ad campaigns, under the video channel.
    ui::Node& reachpad = kit::Fill(screen, "Reachpad");
    reachpad.SetActive(false);
    DailyAdsManager& ads = DailyAdsManager::Build(reachpad, kScreenInner, kTop, [&c] { c.DailyAdsToMenu(); });
    c.DailyAdsObject = &reachpad;
    // Columns 0 to 2 of this row hold the social apps, so column 3 puts this icon right under the
    // video channel's.
    AppIcon(grid, 1, 3, "Reachpad", "app-reachpad", [&c] { c.MenuToDailyAds(); });
    // The beat marketplace opens over the phone, on its own canvas.
    AppIcon(grid, 1, 4, "Beatstall", "app-beatstall", [&game = phone.ui().game()] { NextSceneManager::NextSceneD(game, 4, panels::kMarketplace); });

    // Away from the phone, every app closes and the home screen waits for the next time; the
    // channel opens on its list.
    scenes.ScenesPhone = {c.SpotifyObject, c.SpotifyCharts, c.SpotifyDescObject, c.AppleObject, c.AmazonObject, c.YTmusicObject,
                          c.AppleCharts, c.AmazonCharts, c.YTmusicCharts, c.YoutubeObject, channel.scene[1],
                          c.InstObject, photos.Scenes[1], photos.Scenes[2], c.TikTokObject, shorts.Scenes[1],
                          c.TwitObject, blog.NewPostScene, blog.FollowingScene};
    // Takes the ad panels from kKinds up to, but not including, kPanels. It appends, so it has to
    // follow the assignment above, which replaces the whole list.
    for (std::size_t k = DailyAdsManager::kKinds; k < DailyAdsManager::kPanels; ++k) scenes.ScenesPhone.push_back(ads.GameObj[k]);
    scenes.ScenesPhone.push_back(c.DailyAdsObject);
    // These are the first panels inside the apps, next to the home screen. They are switched on
    // even though their app is closed, so that it opens there and not on the inner panel where the
    // player left it.
    scenes.ScenesPhoneTrue = {c.MainMenuObject, channel.scene[0], photos.Scenes[0], shorts.Scenes[0]};
    scenes.ScenesPhoneTrue.push_back(ads.GameObj[DailyAdsManager::kList]);
    return out;
}

}  // namespace scenes
