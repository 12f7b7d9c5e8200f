// AlbumTracklist: a released album's track list.
#include "releases/AlbumTracklist.h"

#include <vector>

#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"

using album_layout::kWidth;

namespace {

constexpr float kNumber = 72;
constexpr float kStreams = 200;

// The first release with the name wins. The result points into the array passed in, so it is valid
// only as long as that array; null means no match or no array.
const SongReleased* FindRelease(const Array<SongReleased>& releases, const Text& name) {
    if (releases.IsNull()) return nullptr;
    for (const auto& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

}  // namespace

// Writes the title and clears the old rows before it looks for the album, so an album that is not
// found leaves an empty list under its name and not another album's tracks.
void AlbumTracklist::Shown() {
    Game& g = game();
    const std::string name = hand_over::kSelectedAlbumName.Read(g.Prefs());
    if (title) title->SetText(name);
    if (!releasedTrackContainer || !releasedRowTemplate) return;
    ClearRows(*releasedTrackContainer);
    const AlbumData* album = AlbumDataManager::Find(Shared().SavedAlbums, Text(name));
    if (!album || album->songNames.IsNull()) {
        g.Logger().Error("Album not found");
        return;
    }
    // Loaded once for all rows, and kept in a local that outlives the loop because FindRelease
    // returns pointers into it.
    const Array<SongReleased> releases = g.Get<ReleasesDatabase>().LoadSongs();
    auto scope = ui().Building();
    int number = 0;
    for (const Text& track : album->songNames) {
        // Counted before the row is checked, so a row that is skipped still uses up its number and
        // later tracks keep their place.
        ++number;
        ui::Node& row = releasedRowTemplate(*releasedTrackContainer, "Track" + std::to_string(number));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        // The texts are filled by position: number, title, streams, artist line, the order in
        // which the template in Build creates them. A template with fewer than four leaves its
        // rows as they were made.
        if (texts.size() < 4) continue;
        texts[0]->SetText(std::to_string(number));
        texts[1]->SetText(remix::Shown(track.View()));
        // A title whose release is gone still has its place; it has no figures to show.
        const SongReleased* release = FindRelease(releases, track);
        texts[2]->SetText(release ? FormatStreams(g, release->TotalStreams) : "-");
        texts[3]->SetText(release ? albums::ArtistLine(NameArtist, release->Feat1, release->Feat2) : NameArtist);
    }
}

// Builds the frame and the row template but no rows; these are made in Shown, through the
// template, once an album is known.
AlbumTracklist& AlbumTracklist::Build(ui::Node& parent, std::function<void()> close) {
    ui::Node& root = kit::Fill(parent, "Tracklist");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = parent.ui().Building();
    auto& m = root.Add<AlbumTracklist>();

    m.title = album_layout::BuildHeader(root, nullptr, nullptr, std::move(close)).title;

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, album_layout::kHeader);
    m.releasedTrackContainer = &kit::ScrollColumn(view, theme::kRowGap, {0, 0, 0, theme::kSpace5});
    m.releasedRowTemplate = [](ui::Node& list, const std::string& name) -> ui::Node& {
        ui::Node& row = album_layout::Row(list, name);
        ui::Text& number = kit::Label(row, "Number", "", theme::kHeading, theme::kTextSecondary);
        number.tabularFigures = true;
        number.node().Place({0, 0.5f}, {theme::kSpace3, 0}, {kNumber, 60}, {0, 0.5f});
        const float left = theme::kSpace3 + kNumber + theme::kSpace2;
        // What the number column on the left and the streams column on the right leave over, less
        // the gaps. The title and the artist line share it, so neither runs under the streams.
        const float width = kWidth - left - kStreams - theme::kSpace4 - theme::kSpace2;
        ui::Text& track = kit::Label(row, "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
        track.bold = true;
        track.wrap = false;
        track.ellipsis = true;
        // Centred 28 above the row's middle and 56 high, the title covers 0 to 56 above it. The
        // artist line, at -30 and 48 high, covers 6 to 54 below, so the two do not touch.
        track.node().Place({0, 0.5f}, {left, 28}, {width, 56}, {0, 0.5f});
        ui::Text& streams = kit::Label(row, "Streams", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
        streams.tabularFigures = true;
        streams.node().Place({1, 0.5f}, {-theme::kSpace4, 0}, {kStreams, 56}, {1, 0.5f});
        ui::Text& line = kit::Label(row, "Line", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        line.wrap = false;
        line.ellipsis = true;
        line.node().Place({0, 0.5f}, {left, -30}, {width, 48}, {0, 0.5f});
        return row;
    };
    // Starts hidden; the statistics page switches it on after storing the album's name.
    root.SetActive(false);
    return m;
}
