// SpotifyPage: the building of the main service's artist page, its charts panel and its bio
// editor.
#include <array>

#include "core/Kit.h"
#include "apps/SpotifyManager.h"
#include "apps/iPhoneController.h"
#include "core/Services.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"

namespace {

// Row heights in the two top-five lists. Build sizes each list's container from the same figures,
// so a height changed here moves the row and its container together.
constexpr float kSongRow = 120;
constexpr float kReleaseRow = 140;
constexpr float kChartRow = 150;
constexpr float kBanner = 300;
// Side of the square avatar. Half of it is the card's corner radius, and the banner's text starts
// to the right of it, so a new size shifts the name and figures too.
constexpr float kAvatar = 208;
constexpr float kSmallCover = 88;

// The cover chips the chart rows' loads run on, apart from the page.
class ChartCovers : public ui::Component {};

// The main service's header on one of its panels.
void Header(ui::Node& panel, float W, float top, const std::string& key, const std::string& title, std::function<void()> back) {
    const services::Service& service = services::Of(0);
    kit::AppHeader(panel, W, top, service.mark, service.accent, key, title, std::move(back));
}

// A child of fixed size. The height is given twice: as the node's own size, and as the preferred
// height for a layout on the parent to read. Keep the two equal, or a row would be drawn at one
// height and spaced at another.
ui::Node& Block(ui::Node& parent, const std::string& name, float W, float height) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({W, height});
    n.Add<ui::LayoutElement>().preferredHeight = height;
    return n;
}

// A 72-high band with its label at the lower left, so the title sits close to the list under it
// and the spare height falls above.
ui::Text& Heading(ui::Node& column, const std::string& name, float W, const char* key, const char* english) {
    ui::Node& n = Block(column, name, W, 72);
    ui::Text& t = kit::LocalLabel(n, "Label", key, english, theme::kHeading, theme::kText, ui::TextAnchor::LowerLeft);
    t.bold = true;
    t.wrap = false;
    t.node().SetStretch(theme::kSpace1, 0, 0, 0);
    return t;
}

// A list of rows top down, each at its own preferred height.
ui::Node& Rows(ui::Node& column, const std::string& name, float W, float height) {
    // The container's height comes from the caller and is not measured from its rows: a list with
    // fewer rows leaves a gap below, and one with more would run past its end.
    ui::Node& rows = Block(column, name, W, height);
    auto& layout = rows.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    layout.controlChildWidth = layout.forceExpandWidth = true;
    layout.spacing = theme::kSpace1;
    return rows;
}

// Here x is the cover's left edge, since anchor and pivot are both at the row's left middle. The
// card is no raycast target, so a press on the cover is not caught by it.
ui::Node& Cover(ui::Node& row, float x, float size) {
    ui::Node& cover = row.AddChild("Cover");
    cover.Place({0, 0.5f}, {x, 0}, {size, size}, {0, 0.5f});
    kit::Card(cover, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    album_layout::CoverPlaceholder(cover, "", theme::kCaption);
    return cover;
}

// One line of a row, cut with an ellipsis when it is too long for its width. It starts empty and
// is filled once the row exists.
ui::Text& RowText(ui::Node& row, const std::string& name, float size, ui::Color color, ui::TextAnchor align) {
    ui::Text& t = kit::Label(row, name, "", size, color, align);
    t.wrap = false;
    t.ellipsis = true;
    // Rich text on: a title is set by remix::Shown, its remix mark in colour, the rest as typed.
    return t;
}

}  // namespace

// Makes three sibling panels under the screen: the page, the charts and the bio editor. The one
// SpotifyManager sits on the page and holds pointers into all three. The button handlers capture
// it and the controller by reference, so both must live as long as the buttons.
SpotifyManager& SpotifyManager::Build(ui::Node& screen, float W, float top, iPhoneController& c, RowTemplate catalogueRow, RowTemplate chartRow,
                                      std::function<ui::Node&(ui::Node& view)> catalogueView) {
    auto scope = screen.ui().Building();
    const services::Service& service = services::Of(0);
    ui::Node& page = kit::Fill(screen, service.name);
    // Hidden before the manager is added and never shown in here, so the pointers set below are in
    // place before the page first appears.
    page.SetActive(false);
    auto& m = page.Add<SpotifyManager>();
    Header(page, W, top, "", service.name, [&c] { c.SpotifyToMenu(); });

    // Artist, then the two catalogue lists, under one switch.
    const float switchTop = top + kit::kAppHeaderHeight + theme::kSpace3;
    // Offsets are counted down from the top of the screen: header, gap, switch, gap, list. Place
    // takes them negated because its y grows upwards.
    const float listTop = switchTop + theme::kTouch + theme::kSpace3;
    ui::Node& artist = kit::Fill(page, "Artist", 32, 0, 32, listTop);
    ui::Node& singles = kit::Fill(page, "SinglesAndEPs", 32, 24, 32, listTop);
    ui::Node& albums = kit::Fill(page, "Albums", 32, 24, 32, listTop);
    m.contentContainer2 = &catalogueView(singles);
    m.contentContainer4 = &catalogueView(albums);
    // Copied into the manager, as the row maker is needed long after this function has returned.
    m.releasePrefab2 = catalogueRow;
    ui::Node& bar = page.AddChild("Switch");
    bar.Place({0.5f, 1}, {0, -switchTop}, {W, theme::kTouch}, {0.5f, 1});
    // Chips and panels are paired by position: the first chip goes with the artist panel, the
    // second with the singles, the third with the albums. Reorder both lists together.
    static constexpr std::array<kit::Segment, 3> kChips = {{
        {"Artist", "ArtistPage", "Artist"}, {"SinglesAndEPs", "SinglesAndEPs", "Singles and EPs"}, {"Albums", "Albums", "Albums"}}};
    kit::Segmented(bar, kChips, {&artist, &singles, &albums});

    ui::Node& column = kit::ScrollColumn(artist, theme::kSpace3, {0, 0, 0, theme::kSpace5});

    // The banner: the tinted backdrop, the avatar (a press picks a new one), the name and figures.
    ui::Node& banner = Block(column, "Banner", W, kBanner);
    // The first of the two backdrops that take the tint; the second is the strip of the charts
    // panel. It starts as plain grey.
    m.backgroundSpotify[0] = &kit::Card(banner, spotify_page::kBuiltTint);
    ui::Node& shade = banner.AddChild("Shade");  // keeps white text readable on a light tint
    shade.SetStretch();
    kit::Card(shade, spotify_page::kTintShade).raycastTarget = false;
    ui::Node& avatar = banner.AddChild("Avatar");
    avatar.Place({0, 0.5f}, {theme::kSpace4, 0}, {kAvatar, kAvatar}, {0, 0.5f});
    // A radius of half the side, 104 of 208, turns the square card into a circle.
    m.AvatarObject = &kit::Card(avatar, theme::kRaised, kAvatar / 2);
    ui::Node& avatarIcon = kit::Icon(avatar, "Icon", "fa:user", 96, theme::kTextSecondary).node();
    avatarIcon.SetAnchor({0.5f, 0.5f});
    kit::HideOverPhoto(*m.AvatarObject, avatarIcon);
    avatar.Add<ui::Button>().onClick.AddListener([&m] { m.NewAvatar(); });
    ui::Node& camera = avatar.AddChild("Camera");
    camera.Place({1, 0}, {0, 0}, {60, 60}, {1, 0});
    kit::Card(camera, service.accent, 30).raycastTarget = false;
    kit::Icon(camera, "Icon", "fa:camera", 30, theme::kBackground).node().SetAnchor({0.5f, 0.5f});
    // The text column starts after a margin, the avatar and a second margin, and its width leaves
    // the same margin free on the right.
    const float textLeft = theme::kSpace4 + kAvatar + theme::kSpace4;
    const float textWidth = W - textLeft - theme::kSpace4;
    ui::Text& name = kit::Label(banner, "Name", "", theme::kTitle, theme::kText, ui::TextAnchor::LowerLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.minFontSize = theme::kBody;
    // With rich text off the stage name is shown exactly as it is, so angle brackets in it are not
    // read as markup.
    name.SetRichText(false);
    // The three texts are stacked around the banner's middle line. The name stands on +40 and
    // reaches +120, the listeners hang from +28 to -16, and the subscribers from -28 to -124. All
    // stay within the 150 on either side of the middle that a 300-high banner gives.
    name.node().Place({0, 0.5f}, {textLeft, 40}, {textWidth, 80}, {0, 0});
    m.NameArtistTxt = &name;
    ui::Text& listeners = kit::Label(banner, "Listeners", "", theme::kCaption, theme::kText, ui::TextAnchor::UpperLeft);
    listeners.wrap = false;
    listeners.ellipsis = true;
    listeners.tabularFigures = true;
    listeners.node().Place({0, 0.5f}, {textLeft, 28}, {textWidth, 44}, {0, 1});
    m.MonthlyListeners = &listeners;
    ui::Text& subs = kit::Label(banner, "Subs", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
    subs.bold = true;
    subs.tabularFigures = true;
    subs.lineSpacing = 1.0f;
    subs.node().Place({0, 0.5f}, {textLeft, -28}, {textWidth, 96}, {0, 1});
    m.SubsText = &subs;

    // The way to the charts.
    ui::Node& actions = Block(column, "Actions", W, theme::kSecondaryButton);
    ui::Button& charts = kit::SecondaryButton(actions, "Charts", "SoundtideCharts", "Charts · Top 50");
    charts.node().SetStretch();
    // The controller is called first and the chart is filled after it, because the covers of the
    // new rows load on a component of the charts panel.
    charts.onClick.AddListener([&m, &c] {
        c.SpotifyToCharts();
        m.OpenCharts();
    });

    // Today's top songs and releases.
    Heading(column, "PopularTitle", W, "PopularToday", "Popular today");
    // Five rows and the four gaps between them. The 5 is written out here, apart from
    // spotify_page::kTopRows, so the two have to be changed together.
    m.contentContainer = &Rows(column, "TopSongs", W, 5 * kSongRow + 4 * theme::kSpace1);
    // W is captured by value because rows are made after Build has returned. The texts are created
    // in the order position, title, streams, the order in which the row's user expects to find
    // them.
    m.releasePrefab = [W](ui::Node& parent, const std::string& rowName) -> ui::Node& {
        ui::Node& row = Block(parent, rowName, W, kSongRow);
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        ui::Text& place = RowText(row, "Position", theme::kHeading, theme::kTextSecondary, ui::TextAnchor::MiddleCenter);
        place.bold = true;
        place.tabularFigures = true;
        place.node().Place({0, 0.5f}, {0, 0}, {72, kSongRow}, {0, 0.5f});
        // The place number takes the first 72, the cover the next 88, then comes a gap: the title
        // starts at 160 plus that gap. The cover below is put at x 72 to match.
        const float left = 72 + kSmallCover + theme::kSpace3;
        ui::Text& title = RowText(row, "Title", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.node().Place({0, 0.5f}, {left, 20}, {W - left - theme::kSpace3, 50}, {0, 0.5f});
        ui::Text& streams = RowText(row, "Streams", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        streams.tabularFigures = true;
        streams.node().Place({0, 0.5f}, {left, -26}, {W - left - theme::kSpace3, 40}, {0, 0.5f});
        Cover(row, 72, kSmallCover);
        return row;
    };
    Heading(column, "ReleasesTitle", W, "TopReleases", "Top releases");
    m.contentContainer5 = &Rows(column, "TopReleases", W, 5 * kReleaseRow + 4 * theme::kSpace1);
    // Same pattern as the song row, without a place number: title first, then subtitle, with the
    // cover at the left margin.
    m.releasePrefab4 = [W](ui::Node& parent, const std::string& rowName) -> ui::Node& {
        ui::Node& row = Block(parent, rowName, W, kReleaseRow);
        kit::Card(row, theme::kSurface, theme::kChipRadius);
        const float left = theme::kSpace2 + theme::kRowCover + theme::kSpace3;
        ui::Text& title = RowText(row, "Title", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        title.bold = true;
        title.node().Place({0, 0.5f}, {left, 22}, {W - left - theme::kSpace3, 52}, {0, 0.5f});
        ui::Text& subtitle = RowText(row, "Subtitle", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        subtitle.node().Place({0, 0.5f}, {left, -26}, {W - left - theme::kSpace3, 44}, {0, 0.5f});
        Cover(row, theme::kSpace2, theme::kRowCover);
        return row;
    };

    // About: the two figures and the bio; a press opens the editor.
    Heading(column, "AboutTitle", W, "AboutArtist", "About");
    constexpr float kAbout = 420;
    ui::Node& about = Block(column, "About", W, kAbout);
    kit::Card(about, theme::kSurface);
    ui::Node& figures = about.AddChild("Figures");
    figures.Place({0.5f, 1}, {0, -theme::kSpace4}, {W - 2 * theme::kSpace4, 110}, {0.5f, 1});
    // The two figures share the width: k * 0.5 anchors the first at the left edge and the second
    // at the middle, each half as wide as the strip. Their indexes, 0 for subscribers and 1 for
    // listeners, are the ones DescText is read by, with the bio at 2.
    for (std::size_t k = 0; k < 2; ++k) {
        ui::Text& t = kit::Label(figures, k == 0 ? "Subscribers" : "Listeners", "", theme::kTitle, theme::kText, ui::TextAnchor::UpperLeft);
        t.bold = true;
        t.tabularFigures = true;
        t.lineSpacing = 1.0f;
        t.node().Place({static_cast<float>(k) * 0.5f, 0.5f}, {0, 0}, {(W - 2 * theme::kSpace4) / 2, 110}, {0, 0.5f});
        m.DescText[k] = &t;
    }
    ui::Text& bio = kit::Label(about, "Bio", "", theme::kBody, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    bio.ellipsis = true;
    bio.SetRichText(false);
    // The insets run left, bottom, right, top. The bottom one leaves room for the edit hint, and
    // the top one clears the margin, the 110-high figures and a gap, so a long bio ends in an
    // ellipsis before it meets either.
    bio.node().SetStretch(theme::kSpace4, theme::kSpace5 + 40, theme::kSpace4, theme::kSpace4 + 110 + theme::kSpace3);
    m.DescText[2] = &bio;
    ui::Text& edit = kit::LocalLabel(about, "Edit", "EditBio", "Tap to edit", theme::kTiny, service.accent, ui::TextAnchor::LowerRight);
    edit.node().SetStretch(theme::kSpace4, theme::kSpace3, theme::kSpace4, kAbout - 80);
    // The button is on the whole card, so a press anywhere on it counts, not just one on the hint.
    auto& aboutButton = about.Add<ui::Button>();
    aboutButton.tints.pressed = {0.85f, 0.85f, 0.85f, 1};
    aboutButton.onClick.AddListener([&c] { c.SpotifyToDesc(); });

    // The charts panel: the tinted title strip with the toggle, then the artist's places.
    ui::Node& chartsPanel = kit::Fill(screen, std::string(service.name) + "Charts");
    chartsPanel.SetActive(false);
    m.ChartsBehaviour = &chartsPanel.Add<ChartCovers>();
    Header(chartsPanel, W, top, "ChartsTop50", "Top 50", [&c] { c.ChartsToSpotify(); });
    const float stripTop = top + kit::kAppHeaderHeight + theme::kSpace3;
    ui::Node& strip = chartsPanel.AddChild("Strip");
    strip.Place({0.5f, 1}, {0, -stripTop}, {W, 140}, {0.5f, 1});
    m.backgroundSpotify[1] = &kit::Card(strip, ui::Color{0.5f, 0.5f, 0.5f, 0.88f});
    ui::Text& stripTitle = kit::LocalLabel(strip, "Title", "ChartsToday", "Your places today", theme::kHeading, theme::kText,
                                           ui::TextAnchor::MiddleLeft);
    stripTitle.bold = true;
    stripTitle.wrap = false;
    stripTitle.autoSize = true;
    stripTitle.minFontSize = theme::kCaption;
    // The right inset of 300 keeps the title off the toggle, which is 260 wide and set in from the
    // edge; a longer translation shrinks instead of running under it.
    stripTitle.node().SetStretch(theme::kSpace4, 0, 300, 0);
    ui::Node& toggle = strip.AddChild("Toggle");
    toggle.Place({1, 0.5f}, {-theme::kSpace3, 0}, {260, 96}, {1, 0.5f});
    kit::Card(toggle, theme::kBackground, 48);
    ui::Text& toggleText = kit::Label(toggle, "Label", "", theme::kBody, theme::kText);
    toggleText.bold = true;
    toggleText.wrap = false;
    toggleText.autoSize = true;
    toggleText.minFontSize = theme::kTiny;
    toggleText.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);
    // The label is built empty; the manager writes it through this pointer.
    m.ChartTxt = &toggleText;
    auto& toggleButton = toggle.Add<ui::Button>();
    toggleButton.tints.pressed = {0.8f, 0.8f, 0.8f, 1};
    toggleButton.onClick.AddListener([&m] { m.UpdateChartContainer(); });

    // The list starts below the strip, whose height of 140 is repeated in this sum.
    ui::Node& chartView = kit::Fill(chartsPanel, "List", 32, 24, 32, stripTop + 140 + theme::kSpace3);
    m.contentContainer3 = &kit::ScrollColumn(chartView, theme::kRowGap, {0, 0, 0, theme::kSpace3});
    // The note hangs on the view, beside the scrolled rows and not among them, so clearing
    // contentContainer3 does not remove it.
    ui::Node& empty = chartView.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -theme::kSpace6}, {W, 260}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:chart-line", 96, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {96, 96}, {0.5f, 1});
    ui::Text& emptyLine = kit::LocalLabel(empty, "Line", "NoChartPlaces", "None of yours on this chart today.", theme::kBody,
                                          theme::kTextSecondary);
    emptyLine.node().Place({0.5f, 1}, {0, -120}, {W - 2 * theme::kSpace4, 110}, {0.5f, 1});
    empty.SetActive(false);
    m.chartEmptyNote = &empty;
    m.releasePrefab3 = std::move(chartRow);

    // The bio editor.
    ui::Node& bioPanel = kit::Fill(screen, std::string(service.name) + "Bio");
    bioPanel.SetActive(false);
    // The back button calls the controller alone, so leaving this way makes no SaveDesc call.
    Header(bioPanel, W, top, "AboutArtist", "About", [&c] { c.DescToSpotify(); });
    const float fieldTop = top + kit::kAppHeaderHeight + theme::kSpace4;
    ui::Node& field = bioPanel.AddChild("Input");
    field.Place({0.5f, 1}, {0, -fieldTop}, {W, 520}, {0.5f, 1});
    auto& fieldCard = kit::Card(field, theme::kSurface, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = service.accent;
    ui::Text& typed = kit::Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::UpperLeft);
    typed.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
    ui::Text& hint = kit::LocalLabel(field, "Placeholder", "BioHint", "A few words about you", theme::kBody, theme::kTextDisabled,
                                     ui::TextAnchor::UpperLeft);
    hint.node().SetStretch(theme::kSpace3, theme::kSpace3, theme::kSpace3, theme::kSpace3);
    auto& input = field.Add<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    // The field takes at most 300 characters.
    input.characterLimit = 300;
    m.SpotifyDesc = &input;
    ui::Button& save = kit::PrimaryButton(bioPanel, "Save", "SaveBio", "Save");
    save.node().Place({0.5f, 1}, {0, -(fieldTop + 520 + theme::kSpace4)}, {W, theme::kPrimaryButton}, {0.5f, 1});
    // The text is saved before the controller leaves the editor.
    save.onClick.AddListener([&m, &c] {
        m.SaveDesc();
        c.DescToSpotify();
    });

    // Handed over last, when all three panels are complete. Each is still hidden, and showing them
    // is left to the controller.
    c.SpotifyObject = &page;
    c.SpotifyCharts = &chartsPanel;
    c.SpotifyDescObject = &bioPanel;
    return m;
}
