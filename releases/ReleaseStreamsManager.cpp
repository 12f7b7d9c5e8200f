// ReleaseStreamsManager: a released song's statistics page and its cover change.
#include "releases/ReleaseStreamsManager.h"

#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Services.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/PreloadManager.h"

using album_layout::kWidth;

namespace {

constexpr int kCoverKind = 1;  // square release covers
// The cover is centred in the hero's height, which leaves (360 - 296) / 2 = 32 above and below it.
constexpr float kHero = 360;
constexpr float kHeroCover = 296;
constexpr float kServiceRow = 112;
constexpr float kFigureRow = 96;
constexpr float kCardPad = theme::kSpace2;

// A release with no per-service array, or with one too short, counts as 0 for that service: with
// two entries, k = 2 gives 0. The null test comes first so that Length is not asked of a null
// array.
std::int64_t PlatformTotal(const SongReleased& s, std::size_t k) {
    return !s.TotalStreamsPlat.IsNull() && k < s.TotalStreamsPlat.Length() ? s.TotalStreamsPlat[k] : 0;
}

// A section of the page's column, of the height it asks for.
ui::Node& Section(ui::Node& column, const std::string& name, float height) {
    ui::Node& n = column.AddChild(name);
    n.SetSizeDelta({kWidth, height});
    // The page's column controls its children's heights, so the preferred height is set along with
    // the size; a child added without this helper needs its own LayoutElement, as the services
    // heading has.
    n.Add<ui::LayoutElement>().preferredHeight = height;
    return n;
}

// A line of a card: a caption at the left, a figure at the right; returns the figure.
ui::Text& FigureLine(ui::Node& card, const std::string& name, float top, float height, const char* key, const char* english) {
    ui::Node& line = card.AddChild(name);
    line.Place({0.5f, 1}, {0, -top}, {kWidth - 2 * theme::kSpace4, height}, {0.5f, 1});
    kit::LocalLabel(line, "Label", key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft).node().SetStretch();
    ui::Text& value = kit::Label(line, "Value", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = true;
    value.tabularFigures = true;
    value.wrap = false;
    value.autoSize = true;
    value.minFontSize = theme::kCaption;
    // The left third stays free for the caption. A long figure shrinks towards the caption size
    // instead of wrapping or running into it.
    value.node().SetStretch(kWidth / 3, 0, 0, 0);
    return value;
}

}  // namespace

// ---------------------------------------------------------------- showing the page

void ReleaseStreamsManager::OnEnable() {
    ui().PushBackHandler(this, [this] {
        ClickBack();
        return true;
    });
    Game& g = game();
    ReleaseName = hand_over::kReleaseName.Read(g.Prefs());
    AllSongs = g.Get<ReleasesDatabase>().LoadSongs();
    // The component is reused for each showing, so the last release is dropped first; otherwise a
    // name that is not found would show the previous song's figures.
    song.reset();
    if (!AllSongs.IsNull())
        for (const auto& s : AllSongs)
            if (s.SongName == ReleaseName) {
                // This is a copy, and with duplicate names the first in the table wins. A later
                // change to the database does not reach it, which is why ApplyCover updates both.
                song = s;
                break;
            }
    // The lists only name releases; a name that is gone shows the page empty, not a failure.
    if (!song) g.Logger().Warning("No release is named \"" + ReleaseName + "\"");
    // A default release stands in for a missing one, so the code below can read figures without
    // testing the optional each time.
    const SongReleased shown = song.value_or(SongReleased{});

    if (ButtonChangeCover) ButtonChangeCover->SetActive(IsSingle());
    ReleaseStreams = shown.TotalStreams;
    for (ui::Text* t : textComponents)
        if (t) t->SetText(remix::Shown(ReleaseName));
    if (totalStreams) totalStreams->SetText(FormatStreams(g, ReleaseStreams));
    // The position here is the index into TotalStreamsPlat, and Build fills the same four pointers
    // in service order. Reordering one without the other puts a count beside the wrong mark.
    const std::array<ui::Text*, 4> platforms{SpotifyStreams, AppleStreams, AmazonStreams, YoutubeStreams};
    for (std::size_t k = 0; k < platforms.size(); ++k)
        if (platforms[k]) platforms[k]->SetText(FormatStreams(g, PlatformTotal(shown, k)));
    g.Logger().Info(Fmt("Amazon: {0} & YT: {1}", FormatStreams(g, PlatformTotal(shown, 2)), FormatStreams(g, PlatformTotal(shown, 3))));
    // Same order as StatText in Build: streams, sales, income. The loop stops at the shorter of
    // the two, so a page with fewer texts shows the first figures only.
    const std::array<std::string, 3> figures{NumberFormat::Format(shown.TotalStreams, "N0"), NumberFormat::Format(shown.sales, "N0"),
                                             "$" + NumberFormat::Format(shown.AllIncome, "N0")};
    for (std::size_t k = 0; k < StatText.size() && k < figures.size(); ++k)
        if (StatText[k]) StatText[k]->SetText(figures[k]);
    ShowCover();
}

void ReleaseStreamsManager::OnDisable() {
    ui().RemoveBackHandlers(this);
    // If the pick's callback does not come after the page is left, a flag still set would make
    // ChangeCover return at once on every later showing.
    waiting_ = false;  // leaving stops the cover wait
}

// The test of song comes first, so a release that was not found counts as no single and its change
// button stays hidden.
bool ReleaseStreamsManager::IsSingle() const { return song && song->albumStatus == "%singlestatus%"; }

void ReleaseStreamsManager::ShowCover() {
    if (!cover) return;
    // Taken from the requested name, not from song, so the placeholder has a colour and initials
    // even when the release is missing.
    const std::string plain = remix::SourceKey(ReleaseName).value_or(ReleaseName);
    ui::Node* initials = cover->node().Child("Initials");
    const Text name = song ? song->CoverName : Text("null");
    if (!name.IsNullOrEmpty() && name != "null") {
        game().Get<GalleryManager>().LoadPhoto(*cover, name);
        if (cover->GetSource() == ui::Image::Source::Photo) {
            cover->SetColor({1, 1, 1, 1});
            if (initials) initials->SetActive(false);
            return;
        }
    }
    // The order matters: the photo is removed before the placeholder colour is set, as that colour
    // would tint it.
    if (cover->GetSource() == ui::Image::Source::Photo) cover->SetPlain();
    cover->SetColor(album_layout::CoverColor(plain));
    if (initials) {
        initials->Require<ui::Text>().SetText(album_layout::Initials(plain));
        initials->SetActive(true);
    }
}

// ---------------------------------------------------------------- back and the cover

void ReleaseStreamsManager::ClickBack() {
    Game& g = game();
    // The value was left by the row that opened the page: LoadedRelease(1) on the full list leads
    // back to kReleaseList. Any value besides 0 and 1 leaves the page open, though the Esc handler
    // still reports the key as handled.
    switch (g.Get<Statics>().StatusScene) {
        case 0: NextSceneManager::NextSceneSt(g, panels::kReleaseStats, panels::kReleaseStatsReturn); break;
        case 1: NextSceneManager::NextSceneSt(g, panels::kReleaseStats, panels::kReleaseList); break;
        default: break;
    }
}

void ReleaseStreamsManager::ChangeCover() {
    if (!IsSingle() || waiting_) return;
    // Set before the sequence starts, so a second tap is refused and a callback that runs early is
    // not overwritten by a late true.
    waiting_ = true;
    StartSequence(game().Get<GalleryManager>().PickCoverThen(*this, kCoverKind, [this](const Text& picked) {
        // Cleared before ApplyCover, whose early returns would otherwise leave the button dead.
        waiting_ = false;
        ApplyCover(picked);
    }));
}

void ReleaseStreamsManager::ApplyCover(const Text& picked) {
    Game& g = game();
    // No photo (cancelled, refused, unreadable): the single keeps the cover it has.
    if (picked.IsNullOrEmpty() || picked == "null" || !song) return;
    // Only this single's cover, in the table as it is now.
    if (!g.Get<ReleasesDatabase>().SetCoverName({song->SongName}, picked)) {
        g.Logger().Warning("The release \"" + ReleaseName + "\" is gone: its new cover was not saved");
        return;
    }
    // ShowCover and UpdateCoverPrefab both read the cover from song, so the copy has to carry the
    // new name before either is called.
    song->CoverName = picked;
    ShowCover();
    PreloadManager::UpdateCoverPrefab(g, *song);
}

std::string ReleaseStreamsManager::FormatStreams(Game& game, std::int64_t count) {
    return compact::Streams(count, compact::DeviceSeparator(game));
}

// ---------------------------------------------------------------- building

ReleaseStreamsManager& ReleaseStreamsManager::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "ReleaseStats");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    // The scope needs its variable: an unnamed temporary would end with this statement, not with
    // Build.
    auto scope = panel.ui().Building();
    auto& m = root.Add<ReleaseStreamsManager>();

    album_layout::BuildHeader(root, "ReleaseStatistics", "Statistics", [&m] { m.ClickBack(); });

    ui::Node& view = kit::Fill(root, "Page", theme::kMargin, 0, theme::kMargin, album_layout::kHeader);
    ui::Node& column = kit::ScrollColumn(view, theme::kCardGap, {0, 0, 0, theme::kSpace5});
    column.Require<ui::LinearLayout>().controlChildHeight = true;

    // The cover, the name and the compact total.
    ui::Node& hero = Section(column, "Hero", kHero);
    kit::Card(hero);
    ui::Node& coverNode = hero.AddChild("Cover");
    coverNode.Place({0, 0.5f}, {theme::kSpace4, 0}, {kHeroCover, kHeroCover}, {0, 0.5f});
    kit::Card(coverNode, theme::kRaised).raycastTarget = false;
    album_layout::CoverPlaceholder(coverNode, "", theme::kDisplay);
    // The texts start after a gap, the 296 cover and another gap; with the gap kept at the right
    // edge, their width is kWidth - 296 - 3 * kSpace4.
    const float left = theme::kSpace4 + kHeroCover + theme::kSpace4;
    const float width = kWidth - left - theme::kSpace4;
    ui::Text& name = kit::Label(hero, "Name", "", theme::kTitle, theme::kText, ui::TextAnchor::LowerLeft);
    name.bold = true;
    name.wrap = false;
    name.ellipsis = true;
    name.autoSize = true;
    name.minFontSize = theme::kBody;
    name.node().Place({0, 1}, {left, -theme::kSpace5}, {width, 80}, {0, 1});
    ui::Text& total = kit::Label(hero, "Total", "", theme::kDisplay, theme::kText, ui::TextAnchor::LowerLeft);
    total.bold = true;
    total.tabularFigures = true;
    // Placed from the bottom edge: the caption word below takes 44 from kSpace5 up, so the total
    // starts exactly where it ends.
    total.node().Place({0, 0}, {left, theme::kSpace5 + 44}, {width, 96}, {0, 0});
    ui::Text& word = kit::LocalLabel(hero, "TotalWord", "Streams", "Streams", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::UpperLeft);
    word.node().Place({0, 0}, {left, theme::kSpace5}, {width, 44}, {0, 0});

    ui::Node& change = Section(column, "ChangeCover", theme::kSecondaryButton);
    ui::Button& changeButton = kit::SecondaryButton(change, "Button", "ChangeCover", "Change cover");
    changeButton.node().SetStretch();
    kit::Icon(changeButton.node(), "Icon", "fa:image", 44, theme::kAccent).node().Place({0, 0.5f}, {theme::kSpace5 + 22, 0}, {44, 44});
    changeButton.onClick.AddListener([&m] { m.ChangeCover(); });

    // The four services, each under its own mark.
    ui::Text& heading = kit::LocalLabel(column, "ServicesHeading", "OnEachService", "On each service", theme::kHeading, theme::kText,
                                        ui::TextAnchor::LowerLeft);
    heading.bold = true;
    heading.node().Add<ui::LayoutElement>().preferredHeight = 64;
    ui::Node& services = Section(column, "Services", 4 * kServiceRow + 2 * kCardPad);
    kit::Card(services);
    std::array<ui::Text*, 4> totals{};
    // k is at once the service's number, the row's place and the platform index of its total, so
    // the three stay in step.
    for (std::size_t k = 0; k < 4; ++k) {
        const services::Service& s = services::Of(static_cast<int>(k));
        ui::Node& row = services.AddChild("Service" + std::to_string(k));
        // Offsets run down from the card's top: row 2 starts at kCardPad + 2 * 112 = kCardPad +
        // 224. The card's height of 4 * 112 plus two pads closes evenly under row 3.
        row.Place({0.5f, 1}, {0, -(kCardPad + static_cast<float>(k) * kServiceRow)}, {kWidth - 2 * theme::kSpace4, kServiceRow}, {0.5f, 1});
        // The line is drawn at a row's top edge, so the first row has none and three lines part
        // the four rows.
        if (k > 0) {
            ui::Node& line = row.AddChild("Line");
            line.Place({0.5f, 1}, {0, 0}, {kWidth - 2 * theme::kSpace4, 2}, {0.5f, 1});
            line.Add<ui::Image>().SetColor(theme::kLine);
        }
        ui::Node& mark = row.AddChild("Mark");
        mark.Place({0, 0.5f}, {0, 0}, {72, 72}, {0, 0.5f});
        ui::Image& icon = mark.Add<ui::Image>();
        icon.SetAsset(s.mark);
        icon.raycastTarget = false;
        ui::Text& label = kit::Label(row, "Name", s.name, theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        label.node().SetStretch(72 + theme::kSpace3, 0, 0, 0);
        ui::Text& value = kit::Label(row, "Value", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleRight);
        value.bold = true;
        value.tabularFigures = true;
        value.node().SetStretch(kWidth / 2, 0, 0, 0);
        totals[k] = &value;
    }

    // The exact figures.
    ui::Node& figures = Section(column, "Figures", 3 * kFigureRow + 2 * kCardPad);
    kit::Card(figures);
    // The three lines lie 96 apart, at kCardPad, kCardPad + 96 and kCardPad + 192, which fills the
    // height given to the section.
    ui::Text& streams = FigureLine(figures, "Streams", kCardPad, kFigureRow, "Streams", "Streams");
    ui::Text& sales = FigureLine(figures, "Sales", kCardPad + kFigureRow, kFigureRow, "Sales", "Sales");
    ui::Text& income = FigureLine(figures, "Income", kCardPad + 2 * kFigureRow, kFigureRow, "Income", "Income");
    income.SetColor(theme::kMoney);

    // The page's texts are handed over only at the end; OnEnable and ShowCover test the pointers,
    // so a page wired in part still shows what it has.
    m.textComponents = {&name};
    m.totalStreams = &total;
    m.SpotifyStreams = totals[0];
    m.AppleStreams = totals[1];
    m.AmazonStreams = totals[2];
    m.YoutubeStreams = totals[3];
    m.StatText = {&streams, &sales, &income};
    // The whole section is handed over, not the button inside it, so hiding it for an album track
    // takes the row out as one piece.
    m.ButtonChangeCover = &change;
    m.cover = coverNode.Get<ui::Image>();
    return m;
}
