// MusicPage: the Music tab.
#include "shell/MusicPage.h"

#include "core/AlbumDataManager.h"
#include "core/CompactCount.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/Services.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "promotion/PrePromoManager.h"
#include "releases/AlbumRules.h"
#include "releases/ReleaseLists.h"
#include "shell/HubCard.h"

namespace {
// The page stacks three cards that open panels and a block of four promotion buttons, and shows
// counts on the cards. Build lays everything out and keeps a pointer to each card's text line, but
// does not count. Refresh fills those lines from the album and release data, on every enable and
// whenever it is called from outside. Presses leave through hub::OpenPanel or
// PrePromoManager::NextPrePromo, and the page keeps no copy of the data between refreshes.
constexpr float kWidth = 984;
// Also the vertical step in Build, so a change here moves the cards below and the promotion block
// with it.
constexpr float kCardHeight = 176;
}  // namespace

void MusicPage::OnEnable() { Refresh(); }

void MusicPage::Refresh() {
    Game& g = game();
    // The lines are null until Build assigns them, and the component is added before that, so each
    // part of Refresh checks its own line.
    if (albumsLine) {
        // Both counts come from this one load, so they describe the same state of the albums.
        const auto table = g.Get<AlbumDataManager>().Load();
        const std::size_t making = albums::Assembling(table).size();
        const std::size_t out = albums::ReleasedNewestFirst(table).size();
        const Text format = LocalizationCont::UpdateTextStatic(g, "AlbumsCount", "{0} in the making • {1} released");
        // The argument order is fixed by the placeholders: {0} takes the albums in the making, {1}
        // the released ones. With 2 and 5 the English text reads "2 in the making • 5 released".
        albumsLine->SetText(Fmt(format.ToString(), std::to_string(making), std::to_string(out)));
    }
    // The songs are loaded only if a line needs them, and one load serves both lines below.
    if (!singlesLine && !releasesLine) return;
    const auto releases = g.Get<ReleasesDatabase>().LoadSongs();
    if (singlesLine) {
        const Text format = LocalizationCont::UpdateTextStatic(g, "SinglesCount", "Released: {0}");
        singlesLine->SetText(Fmt(format.ToString(), std::to_string(release_lists::Singles(releases).size())));
    }
    if (releasesLine) {
        std::int64_t streams = 0;
        // A null list is not iterated, so the total stays 0 and the line still gets its text.
        if (!releases.IsNull())
            for (const auto& r : releases) streams += r.TotalStreams;
        const Text format = LocalizationCont::UpdateTextStatic(g, "ReleasedSongsStreams", "Streams: {0}");
        releasesLine->SetText(Fmt(format.ToString(), compact::Streams(streams, compact::DeviceSeparator(g))));
    }
}

namespace {

// A card of the hub: an icon, a title and a line the page counts, opening a panel over the page.
ui::Text& HubCard(ui::Node& body, const char* name, float top, const char* icon, const char* key, const char* english, int panel) {
    ui::Node& card = body.AddChild(name);
    // The top is a distance down from the body's upper edge, hence the minus; the pivot at the
    // card's top makes it the position of the upper edge, not the centre.
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kCardHeight}, {0.5f, 1});
    Game* game = &body.ui().game();
    // The text returned here is what Build stores and Refresh later writes to. The panel number is
    // captured by value because the press comes long after this call.
    return hub::EntryCard(card, kCardHeight, icon, key, english, nullptr, "", [game, panel] { hub::OpenPanel(*game, panel); });
}

// Promotion before a release: one button per channel, each opening the channel's screen.
void BuildPromote(ui::Node& body, float top) {
    constexpr float kHeight = 340;
    ui::Node& card = body.AddChild("Promote");
    card.Place({0.5f, 1}, {0, -top}, {kWidth, kHeight}, {0.5f, 1});
    kit::Card(card);
    ui::Text& title = kit::LocalLabel(card, "Title", "PromoteTitle", "Promote before the release", theme::kHeading, theme::kText,
                                      ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -32}, {kWidth - 2 * theme::kMargin, 60}, {0, 1});
    kit::LocalLabel(card, "Line", "PromoteLine", "Songs in production and albums not out yet", theme::kCaption, theme::kTextSecondary,
                    ui::TextAnchor::MiddleLeft)
        .node()
        .Place({0, 1}, {theme::kMargin, -96}, {kWidth - 2 * theme::kMargin, 44}, {0, 1});
    Game* game = &body.ui().game();
    // Four equal cells fill the card: 984 / 4 = 246. The half step below centres them at 123, 369,
    // 615 and 861.
    constexpr float kCell = kWidth / 4;
    for (int s = 0; s < 4; ++s) {
        ui::Node& cell = card.AddChild("Channel" + std::to_string(s));
        cell.Place({0, 0}, {kCell * (static_cast<float>(s) + 0.5f), 100}, {kCell, 176});
        ui::Node& disc = cell.AddChild("Disc");
        disc.Place({0.5f, 1}, {0, -56}, {theme::kTouch, theme::kTouch});
        // The disc and the mark on it do not take presses, so a touch on them reaches the cell's
        // button.
        kit::Card(disc, theme::kRaised, theme::kTouch / 2).raycastTarget = false;
        // The same index picks the name and mark here and the screen opened below, so both must
        // number the channels alike.
        const services::Service& app = services::PromoChannel(s);
        ui::Node& mark = disc.AddChild("Icon");
        mark.Place({0.5f, 0.5f}, {0, 0}, {80, 80});
        auto& markImage = mark.Add<ui::Image>();
        markImage.SetAsset(app.mark);
        markImage.raycastTarget = false;
        const auto align = ui::TextAnchor::MiddleCenter;
        ui::Text& caption = kit::Label(cell, "Caption", app.name, theme::kTiny, theme::kTextSecondary, align);
        // A long name stays on one line and is resized to fit the 238 units of its box.
        caption.wrap = false;
        caption.autoSize = true;
        caption.node().Place({0.5f, 0}, {0, 24}, {kCell - 8, 40});
        cell.Add<ui::Image>().SetColor({1, 1, 1, 0});  // the whole cell takes the press
        cell.Add<ui::Button>().onClick.AddListener([game, s] { PrePromoManager::NextPrePromo(*game, s); });
    }
}

}  // namespace

MusicPage& MusicPage::Build(ui::Node& page) {
    ui::Node& body = page.AddChild("MusicHub");
    body.SetStretch();
    auto& m = body.Add<MusicPage>();
    ui::Text& title = kit::LocalLabel(body, "Title", "TabMusic", "Music", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -theme::kSpace5}, {kWidth, 80}, {0.5f, 1});

    constexpr float kTop = 176;
    m.albumsLine = &HubCard(body, "OpenAlbums", kTop, "fa:compact-disc", "Albums", "Albums", panels::kAlbumList);
    m.singlesLine = &HubCard(body, "OpenSingles", kTop + kCardHeight + theme::kCardGap, "fa:music", "Singles", "Singles",
                             panels::kReleaseStatsReturn);
    m.releasesLine = &HubCard(body, "OpenReleases", kTop + 2 * (kCardHeight + theme::kCardGap), "fa:chart-line", "ReleasedSongs",
                              "Released songs", panels::kReleaseList);
    // Three card steps down puts the block one gap under the last card; another card above would
    // need this multiplier raised.
    BuildPromote(body, kTop + 3 * (kCardHeight + theme::kCardGap));
    return m;
}
