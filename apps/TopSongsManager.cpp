// TopSongsManager: the top-songs widget.
#include "apps/TopSongsManager.h"

#include <algorithm>

#include "core/AlbumDataManager.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"

namespace {

// Refills the widget each time it is enabled: the song table is read once and passed first to the
// ranked rows, then to the latest single, and the album table is read after that. The selection
// functions return pointers into the caller's table, so the table must stay alive while the screen
// is written. Single and album share one cover step, which draws the title's initials first and
// hides them if a photo loads. Label words come from the localised list, or are English where that
// list is null or too short.
std::string GeneralWord(Game& game, std::size_t i, const char* english) {
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    return !general.IsNull() && general.Length() > i ? general[i].ToString() : english;
}

}  // namespace

std::vector<const SongReleased*> TopSongsManager::TopFive(const Array<SongReleased>& songs) {
    std::vector<const SongReleased*> v;
    if (songs.IsNull()) return v;
    for (const auto& s : songs) v.push_back(&s);
    // Today's streams alone decide the order. With 10, 40 and 40, the second song comes first, the
    // third next and the first last.
    std::stable_sort(v.begin(), v.end(), [](const SongReleased* a, const SongReleased* b) { return a->TotalDayStreams > b->TotalDayStreams; });
    // The size test matters: resizing a list of three up to five would add null pointers, which
    // ShowTopFive dereferences.
    if (v.size() > 5) v.resize(5);
    return v;
}

const SongReleased* TopSongsManager::LatestSingle(const Array<SongReleased>& songs) {
    const SongReleased* best = nullptr;
    if (songs.IsNull()) return best;
    // The null test on best runs first, so the first match is taken without reading a date through
    // a null pointer.
    for (const auto& s : songs)
        if (s.albumStatus == albums::kSingleStatus && (!best || s.ReleaseDate > best->ReleaseDate)) best = &s;
    return best;
}

const AlbumData* TopSongsManager::LatestAlbum(const Array<AlbumData>& albums) {
    const AlbumData* best = nullptr;
    if (albums.IsNull()) return best;
    for (const auto& a : albums)
        if (a.releasedStatus == albums::kReleased && (!best || a.ReleaseDate > best->ReleaseDate)) best = &a;
    return best;
}

std::string TopSongsManager::FormatStreams(Game& game, float streams) { return compact::StreamsInWidget(streams, compact::DeviceSeparator(game)); }

std::string TopSongsManager::RowLine(Game& game, const SongReleased& song) {
    // The figure is the all-time count while the ranking uses today's, so the numbers need not
    // fall from row to row.
    return remix::Shown(song.SongName.View()) + "   <font=\"Montserrat-SemiBold SDF2\"><size=68%><color=#B3B3B3><voffset=+0.07em>" +
           FormatStreams(game, static_cast<float>(song.TotalStreams)) + "</voffset></size></color>";
}

void TopSongsManager::OnEnable() {
    Game& g = game();
    const Array<SongReleased> songs = g.Get<ReleasesDatabase>().LoadSongs();
    ShowTopFive(songs);
    // Both labels must exist, since the method writes to them without a null test of its own.
    if (lastReleaseNameText && lastReleaseDateText) ShowLatestSingle(songs);
    if (lastReleaseNameText2 && lastReleaseDateText2) ShowLatestAlbum(g.Get<AlbumDataManager>().Load());
}

void TopSongsManager::ShowTopFive(const Array<SongReleased>& songs) {
    if (!contentContainer) return;
    // Old rows go before the template is checked, so without a template the list ends up empty
    // rather than stale.
    contentContainer->DestroyChildren();
    if (!rowTemplate) return;
    Game& g = game();
    const auto top = TopFive(songs);
    if (emptyNote) emptyNote->SetActive(top.empty());
    auto scope = ui().Building();
    for (std::size_t p = 0; p < top.size(); ++p) {
        const SongReleased& s = *top[p];
        ui::Node& row = rowTemplate(*contentContainer, "Top" + std::to_string(p + 1));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        // Texts are found by position: the first takes the rank, the second the name and streams.
        // A template with fewer than two leaves its row unfilled.
        if (texts.size() >= 2) {
            texts[0]->SetText(std::to_string(p + 1));
            texts[1]->SetText(RowLine(g, s));
        }
        if (g.Logger().IsLogged(LogLevel::Info))
            g.Logger().Info("SongName: " + s.SongName.ToString() + " / Streams: " + std::to_string(s.TotalStreams));
    }
}

void TopSongsManager::ShowLatestSingle(const Array<SongReleased>& songs) {
    Game& g = game();
    const auto none = [this](const char* why) {
        lastReleaseNameText->SetText("—");
        lastReleaseDateText->SetText("—");
        game().Logger().Warning(why);
    };
    if (songs.IsNull() || songs.Length() == 0) return none("No songs found in the database.");
    const SongReleased* single = LatestSingle(songs);
    if (!single) return none("No single songs found in the database.");
    lastReleaseNameText->SetText(remix::Shown(single->SongName.View()));
    lastReleaseDateText->SetText(GeneralWord(g, 0, "Single") + " • " + single->ReleaseDate.ToString("dd.MM.yyyy"));
    ShowCover(CoverSingle, single->SongName, single->CoverName);
}

void TopSongsManager::ShowLatestAlbum(const Array<AlbumData>& albums) {
    Game& g = game();
    const auto none = [this](const char* why) {
        lastReleaseNameText2->SetText("—");
        lastReleaseDateText2->SetText("—");
        game().Logger().Warning(why);
    };
    if (albums.IsNull() || albums.Length() == 0) return none("No albums found in the database.");
    const AlbumData* album = LatestAlbum(albums);
    if (!album) return none("No released albums found in the database.");
    lastReleaseNameText2->SetText(remix::Shown(album->albumName.View()));
    lastReleaseDateText2->SetText(GeneralWord(g, 1, "Album") + " • " + album->ReleaseDate.ToString("dd.MM.yyyy"));
    g.Logger().Info("lastReleasedAlbum.CoverName = " + album->CoverName.ToString());
    ShowCover(CoverAlbum, album->albumName, album->CoverName);
}

void TopSongsManager::ShowCover(ui::Image* image, const Text& title, const Text& cover) {
    if (!image) return;
    // The default cover: the title's initials on a colour taken from the title.
    ui::Node* initials = image->node().Child("Initials");
    if (!initials) {
        ui::Text& t = kit::Label(image->node(), "Initials", "", theme::kHeading, theme::kText);
        t.bold = true;
        t.wrap = false;
        t.SetRichText(false);
        t.node().SetStretch();
        initials = &t.node();
    }
    // Tags are stripped first, or their letters could end up in the initials and change the
    // colour.
    const std::string plain = ui::StripTags(title.ToString());
    image->SetPlain();
    image->SetColor(album_layout::CoverColor(plain));
    initials->Require<ui::Text>().SetText(album_layout::Initials(plain));
    initials->SetActive(true);
    // The word "null" counts as no cover, just like an empty text, and the initials then stay.
    if (cover == "null" || cover.IsNullOrEmpty()) return;
    game().Get<GalleryManager>().LoadPhoto(*image, cover);
    // The image's source is asked after the load, so if no photo is in place the initials stay
    // visible.
    if (image->GetSource() == ui::Image::Source::Photo) initials->SetActive(false);
}
