// SpotifyManager: the rules of the main service's artist page and the page's behaviour.
#include "apps/SpotifyManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/AvatarData.h"
#include "core/GalleryManager.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongNameIndex.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"
#include "releases/Catalogue.h"
#include "sim/Charts.h"

namespace spotify_page {

namespace {

// A null or too short array counts as 0 streams, so such a single still takes part in the ranking,
// behind those with streams.
std::int64_t At(const Array<std::int64_t>& a, std::size_t i) { return !a.IsNull() && a.Length() > i ? a[i] : 0; }

}  // namespace

// The number of the current save, 1 when none is stored, goes into the key, so each save keeps its
// own tint. SavedTint and PhotoTint must both build the key here, or one would not find what the
// other wrote.
std::string TintKey(Game& game, const char* keyFormat) { return FormatText(keyFormat, {std::to_string(game.Prefs().GetInt("save", 1))}); }

std::optional<ui::Color> SavedTint(Game& game, const char* keyFormat) {
    const std::string stored = game.Prefs().GetString(TintKey(game, keyFormat), kDefaultTint);
    auto color = ui::Color::FromRgbDigits(stored);
    if (!color) {
        game.Logger().Warning("Could not convert the stored colour: " + stored);
        return std::nullopt;
    }
    // The alpha is set here whatever the stored text gave, matching the alpha PhotoTint returns
    // for a fresh photo.
    color->a = kTintAlpha;
    return color;
}

// Goes from the photo's file to its pixels, their average and the dimmed colour. The preference is
// written only after every step has succeeded, so a failure at any of them leaves the saved tint
// as it was.
std::optional<ui::Color> PhotoTint(Game& game, const char* keyFormat, const ui::Image& rawImage) {
    if (rawImage.GetSource() != ui::Image::Source::Photo) return std::nullopt;
    // The photo on screen is a stored one, read again for its pixels.
    std::error_code ec;
    // The error_code form reports a missing file through `ec` instead of throwing. The size is
    // checked before reading so that an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(rawImage.PhotoPath(), ec);
    if (ec || size > GalleryManager::kMaxFileBytes) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = files::ReadAll(rawImage.PhotoPath());
    } catch (const std::exception&) {
    }
    // Still empty when ReadAll threw: a photo that cannot be read costs the page its new tint, not
    // the whole operation.
    if (!bytes) return std::nullopt;
    const auto decoded = imaging::Decode(*bytes);
    if (!decoded) return std::nullopt;
    const auto average = AverageColor(decoded.Value(), kTintStep);
    if (!average) return std::nullopt;
    // All four channels are scaled, so the colour is darkened as well as made translucent; the
    // average's alpha of 1 becomes kTintAlpha.
    const ui::Color c = *average * ui::Color{kTintAlpha, kTintAlpha, kTintAlpha, kTintAlpha};
    const std::string text = c.RgbDigits();
    game.Prefs().SetString(TintKey(game, keyFormat), text);
    game.Logger().Info("colorString = " + text);
    return c;
}

std::vector<Release> TopReleases(const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today,
                                 const std::string& singleWord, const std::string& albumWord) {
    // Every released single, then every released album, by streams, largest first; equal
    // streams keep that order. Only the rows shown are put into words.
    struct Candidate {
        std::int64_t key;
        // The place at which the candidate was added. It settles equal streams, since partial_sort
        // does not keep the order of equals by itself.
        std::size_t order;
        const SongReleased* single;
        const AlbumData* album;
    };
    // The candidates point into `songs` and `albums` rather than copying them, so neither array
    // may change before the rows are written out below.
    std::vector<Candidate> candidates;
    if (!songs.IsNull())
        for (const auto& s : songs)
            if (catalogue::IsReleasedSingle(s, today)) candidates.push_back({At(s.DayStreams, 0), candidates.size(), &s, nullptr});
    std::optional<SongNameIndex> index;  // made for the first album out, once for all of them
    if (!albums.IsNull())
        for (const auto& a : albums) {
            if (!catalogue::IsReleasedAlbum(a, today)) continue;
            if (!index) index.emplace(songs);
            candidates.push_back({service_page::AlbumStreams(a, songs, *index, 0), candidates.size(), nullptr, &a});
        }
    // Capped by the number of candidates, so that the middle iterator given to partial_sort never
    // passes the end when there are fewer releases than rows.
    const std::size_t shown = std::min(candidates.size(), static_cast<std::size_t>(kTopRows));
    // Streams of 50, 80 and 50 added in that order come out as 80, the first 50, then the second
    // 50.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(shown), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.key != b.key ? a.key > b.key : a.order < b.order; });
    std::vector<Release> out;
    for (std::size_t i = 0; i < shown; ++i) {
        const Candidate& c = candidates[i];
        if (c.single) {
            out.push_back({c.single->SongName, c.single->ReleaseDate.ToString("yyyy") + " • " + singleWord, c.single->CoverName});
        } else {
            const std::string year = c.album->ReleaseDate.ToString("yyyy");
            out.push_back({c.album->albumName, catalogue::IsEP(*c.album) ? year + " • EP" : year + " • " + albumWord, c.album->CoverName});
        }
    }
    return out;
}

std::optional<ui::Color> AverageColor(const imaging::Image& image, int step) {
    // A step below 1 must be turned away: with 0 the loop below would never advance.
    if (!image.Valid() || step < 1) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    float r = 0, g = 0, b = 0;
    std::size_t sampled = 0;
    // The pixels are walked as one flat run, not row by row: in an image 10 wide, a step of 4
    // samples pixels 0, 4, 8 and then 12, which is the third pixel of the second row.
    for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(step)) {
        // Four bytes a pixel. The fourth is not read, so transparent pixels weigh as much as
        // opaque ones.
        const std::uint8_t* p = &image.pixels[i * 4];
        r += static_cast<float>(p[0]) / 255.0f;
        g += static_cast<float>(p[1]) / 255.0f;
        b += static_cast<float>(p[2]) / 255.0f;
        ++sampled;
    }
    const float n = static_cast<float>(sampled);
    return ui::Color{r / n, g / n, b / n, 1};
}

std::string Grouped(std::int64_t value) { return NumberFormat::Format(value, "N0"); }

}  // namespace spotify_page

using namespace spotify_page;

namespace {

// The English word stands in when the localized list is null or too short to hold entry `i`.
std::string GeneralWord(Game& game, std::size_t i, const char* english) {
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    return !general.IsNull() && general.Length() > i ? general[i].ToString() : english;
}

// The row's texts in child order, and the first image of a cover node in it.
std::vector<ui::Text*> TextsOf(ui::Node& row) {
    // Only direct children are looked at. Callers fill the texts by position, so reordering the
    // texts in a row template changes which value lands where.
    std::vector<ui::Text*> texts;
    for (const auto& child : row.Children())
        if (ui::Text* t = child->Get<ui::Text>()) texts.push_back(t);
    return texts;
}

}  // namespace

// ---------------------------------------------------------------- showing

void SpotifyManager::Awake() {
    // Refresh, the bio and the chart switch all read LocalizeTexts, so the words have to be in
    // place before any of them runs.
    LoadLocalizeTexts();
    ApplySavedBackground();
    // Avatar: the photo recorded under the page's key; without one the template's stays.
    Game& g = game();
    const auto name = g.Get<AvatarDatabase>().AvatarOf(Text(kAvatarKey));
    if (!name || !AvatarObject) return;
    g.Logger().Info("AvatarName: " + name->ToString());
    album_layout::ShowCoverPhoto(g, *AvatarObject, *name);
}

// The order of this table is the index used elsewhere: 0 follows the listener count, 1 replaces a
// missing bio, 2 and 3 caption the two figures, 4 and 5 label the chart switch. A new text belongs
// at the end, with LocalizeTexts large enough for it.
void SpotifyManager::LoadLocalizeTexts() {
    static constexpr std::array<std::array<const char*, 2>, 6> kTexts{{
        {"MonthlyListeners", "monthly listeners"},
        {"NullDescSpotify", "No description about yourself? I guess you just want to remain a mystery to everyone :)"},
        {"Subscribers", "Subscribers"},
        {"Listeners", "Listeners"},
        {"Singles", "Singles"},
        {"Albums", "Albums"},
    }};
    for (std::size_t i = 0; i < kTexts.size(); ++i) LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kTexts[i][0], kTexts[i][1]).ToString();
}

void SpotifyManager::OnEnable() { Refresh(); }

// Rebuilds the page from stored data. The artist's name comes before the song rows, whose titles
// use it, and the songs and albums come before the top lists; the charts and catalogue lists later
// work from these same members.
void SpotifyManager::Refresh() {
    Game& g = game();
    // 1 means the song chart is the current one. The label names the chart the next press brings
    // up, hence "Albums" here.
    statusChart = 1;
    if (ChartTxt) ChartTxt->SetText(GeneralWord(g, 3, "Albums"));
    // Old rows go first, as every showing adds its rows anew and would otherwise append to the
    // last ones. The chart rows stay empty until OpenCharts or UpdateChartContainer fills them.
    for (ui::Node* c : {contentContainer, contentContainer3, contentContainer5})
        if (c) c->DestroyChildren();
    if (chartEmptyNote) chartEmptyNote->SetActive(false);

    NameArtist = g.Get<PlayerProfileDB>().Name.ToString();
    if (NameArtistTxt) NameArtistTxt->SetText(NameArtist);

    service_page::LoadChartOrEmpty(g.Logger(), g.Get<SpotChartDB>());

    allSongs = g.Get<ReleasesDatabase>().LoadSongs();
    allAlbums = g.Get<AlbumDataManager>().Load();
    const DateTime today = Today(g);
    {
        auto scope = ui().Building();
        // A place without a song comes back as null and gets a dashed row, so the numbering runs
        // on without a gap.
        const auto top = service_page::TopSongs(allSongs, 0, kTopRows, today);
        for (std::size_t p = 0; p < top.size(); ++p) {
            if (top[p]) CreateSongPrefab(*top[p], static_cast<int>(p) + 1);
            else CreateEmptySongPrefab(static_cast<int>(p) + 1);
        }
    }

    auto& listeners = g.Get<SpotifyListenersDB>();
    // Loaded before the texts below and before UpdateDescText, which reads the same object without
    // loading it.
    listeners.Load();
    if (MonthlyListeners) MonthlyListeners->SetText(Grouped(listeners.AllListeners) + " " + LocalizeTexts[0]);
    if (SubsText)
        SubsText->SetText(Grouped(listeners.Subs) + " \n<size=30><font=\"Montserrat-SemiBold SDF2\">" + LocalizeTexts[2]);
    PopulateTopReleases();
    UpdateDescText();
}

// ---------------------------------------------------------------- top songs and releases

void SpotifyManager::LoadCover(ui::Component& host, ui::Node& row, const Text& cover) {
    ui::Node* node = row.Child("Cover");
    ui::Image* image = node ? node->Get<ui::Image>() : nullptr;
    if (!image) return;
    // The literal text "null" counts as no cover, like an empty name; the placeholder drawn
    // earlier then stays.
    if (cover.IsNullOrEmpty() || cover == "null") return;
    host.StartSequence(LoadPhotoAsync(game(), image, cover));
}

// `photoName` is taken by value because the sequence goes on after the caller has returned; a
// reference to the caller's text could dangle by then.
ui::Sequence SpotifyManager::LoadPhotoAsync(Game& game, ui::Image* rawImage, Text photoName) {
    // The raw pointer is used only before the wait. Afterwards the node is looked up again through
    // the reference, which yields null once the row has been destroyed.
    const ui::NodeRef ref = rawImage->node().Ref();
    co_await ui::NextFrame();
    // The row may have gone meanwhile (the page shown again, the chart switched).
    if (ui::Node* n = ref.Get())
        if (ui::Image* image = n->Get<ui::Image>()) album_layout::ShowCoverPhoto(game, *image, photoName);
}

void SpotifyManager::CreateSongPrefab(const SongReleased& song, int position) {
    if (!releasePrefab || !contentContainer) return;
    ui::Node& row = releasePrefab(*contentContainer, "Top" + std::to_string(position));
    const auto texts = TextsOf(row);
    if (texts.size() >= 3) {
        texts[0]->SetText(std::to_string(position));
        texts[1]->SetText(remix::Shown(service_page::FeatTitle(song, NameArtist)));
        // A song without stream totals shows 0. Index 0 is the same one this page passes to
        // TopSongs and the chart functions.
        texts[2]->SetText(Grouped(song.TotalStreamsPlat.IsNull() || song.TotalStreamsPlat.Length() == 0 ? 0 : song.TotalStreamsPlat[0]));
    }
    // The placeholder is drawn at once and the photo replaces it a frame later at the earliest; a
    // song without a cover keeps the placeholder.
    if (ui::Node* cover = row.Child("Cover")) album_layout::CoverPlaceholder(*cover, song.SongName.ToString(), theme::kHeading);
    LoadCover(*this, row, song.CoverName);
}

void SpotifyManager::CreateEmptySongPrefab(int position) {
    if (!releasePrefab || !contentContainer) return;
    ui::Node& row = releasePrefab(*contentContainer, "Top" + std::to_string(position));
    const auto texts = TextsOf(row);
    if (texts.size() >= 3) {
        texts[0]->SetText(std::to_string(position));
        texts[1]->SetText("—");
        texts[2]->SetText("—");
    }
}

// Real releases come first, then dashed rows until the list holds kTopRows. Both the template and
// the container are checked here because CreateEmptyReleasePrefab uses them unchecked.
void SpotifyManager::PopulateTopReleases() {
    if (!releasePrefab4 || !contentContainer5) return;
    Game& g = game();
    const auto releases = TopReleases(allSongs, allAlbums, Today(g), GeneralWord(g, 0, "Single"), GeneralWord(g, 1, "Album"));
    auto scope = ui().Building();
    for (const Release& r : releases) {
        // Numbered from the rows already present, and the dashed rows count on in the same way:
        // after three releases the first of them is "Release4".
        ui::Node& row = releasePrefab4(*contentContainer5, "Release" + std::to_string(contentContainer5->Children().size() + 1));
        const auto texts = TextsOf(row);
        if (texts.size() >= 2) {
            texts[0]->SetText(remix::Shown(r.name.View()));
            texts[1]->SetText(r.subtitle);
        }
        if (ui::Node* cover = row.Child("Cover")) album_layout::CoverPlaceholder(*cover, r.name.ToString(), theme::kHeading);
        LoadCover(*this, row, r.cover);
    }
    g.Logger().Info("childCount = " + std::to_string(contentContainer5->Children().size()));
    while (contentContainer5->Children().size() < static_cast<std::size_t>(kTopRows)) CreateEmptyReleasePrefab();
}

// Call it only once releasePrefab4 and contentContainer5 are known to be set. The template must
// add a child to the container on each call, or the loop that fills up the list would not end.
void SpotifyManager::CreateEmptyReleasePrefab() {
    ui::Node& row = releasePrefab4(*contentContainer5, "Release" + std::to_string(contentContainer5->Children().size() + 1));
    const auto texts = TextsOf(row);
    if (texts.size() >= 2) {
        texts[0]->SetText("—");
        texts[1]->SetText("—");
    }
}

// ---------------------------------------------------------------- the bio

void SpotifyManager::UpdateDescText() {
    // Reads what is in memory and does not load; Refresh and SaveDesc both load before calling.
    const auto& listeners = game().Get<SpotifyListenersDB>();
    const auto figure = [](std::int64_t value, const std::string& word) {
        std::string n = money_text::CompactAmount(static_cast<float>(value));
        // Any comma in the shortened amount becomes a point, so "1,5" would read "1.5".
        std::replace(n.begin(), n.end(), ',', '.');
        return n + "\n<size=33><font=Montserrat-SemiBold SDF2><color=#969696>" + word + "</size></font></color>";
    };
    if (DescText[0]) DescText[0]->SetText(figure(listeners.Subs, LocalizeTexts[2]));
    if (DescText[1]) DescText[1]->SetText(figure(listeners.AllListeners, LocalizeTexts[3]));
    if (!DescText[2]) return;
    // The player's own words are shown as typed, never read as markup.
    DescText[2]->SetRichText(false);
    // A null bio means none was written, and the localized line about the missing description
    // takes its place. The input field is left untouched in that case.
    if (listeners.SpotifyDesc.IsNull()) {
        DescText[2]->SetText(LocalizeTexts[1]);
        return;
    }
    // Set without notifying, so that filling the field from the stored bio does not count as an
    // edit by the player.
    if (SpotifyDesc) SpotifyDesc->SetTextWithoutNotify(listeners.SpotifyDesc.ToString());
    game().Logger().Info("DESCYES");
    DescText[2]->SetText(listeners.SpotifyDesc.ToString());
}

// Loads before it changes the bio, because Save writes the database object back: the other figures
// are then the stored ones, and a load after the change would overwrite the new bio. An empty or
// absent field clears the bio.
void SpotifyManager::SaveDesc() {
    auto& listeners = game().Get<SpotifyListenersDB>();
    if (!SpotifyDesc || SpotifyDesc->GetText().empty()) {
        listeners.Load();
        listeners.SpotifyDesc = Text();
    } else {
        listeners.Load();
        listeners.SpotifyDesc = Text(SpotifyDesc->GetText());
        game().Logger().Info("SAVEDESC: " + SpotifyDesc->GetText());
    }
    // Shows the bio from memory, so it does not depend on the save that follows.
    UpdateDescText();
    listeners.Save();
}

// ---------------------------------------------------------------- the charts

void SpotifyManager::UpdateChartContainer() {
    // statusChart tells which chart is on screen, 1 for songs and 0 for albums. Each press clears
    // the rows, fills in the other chart and then labels the switch with the one just left. Any
    // other value does nothing.
    if (statusChart == 1) {
        ClearContainerChart();
        PopulateChartA();
        statusChart = 0;
        if (ChartTxt) ChartTxt->SetText(LocalizeTexts[4]);
    } else if (statusChart == 0) {
        ClearContainerChart();
        PopulateChartS();
        statusChart = 1;
        if (ChartTxt) ChartTxt->SetText(LocalizeTexts[5]);
    }
}

// Opens on the song chart whichever was shown last, and sets the state and label to match so that
// the next press of the switch goes to the albums.
void SpotifyManager::OpenCharts() {
    ClearContainerChart();
    PopulateChartS();
    statusChart = 1;
    if (ChartTxt) ChartTxt->SetText(LocalizeTexts[5]);
}

// Covers still waiting for their frame are no obstacle: LoadPhotoAsync finds the row gone and
// stops.
void SpotifyManager::ClearContainerChart() {
    if (contentContainer3) contentContainer3->DestroyChildren();
}

void SpotifyManager::PopulateChartS() {
    const auto rows = service_page::SongChart(game().Get<SpotChartDB>(), kChartPlaces, allSongs, 0, NameArtist);
    auto scope = ui().Building();
    for (const service_page::ChartRow& r : rows) CreatePrefabCharts(r);
    // Set on each fill, in both directions, so the note also disappears again when the other chart
    // has rows.
    if (chartEmptyNote) chartEmptyNote->SetActive(rows.empty());
}

void SpotifyManager::PopulateChartA() {
    Log& log = game().Logger();
    const auto rows = service_page::AlbumChart(game().Get<SpotChartDB>(), kChartPlaces, allAlbums, 0, NameArtist);
    auto scope = ui().Building();
    for (const service_page::ChartRow& r : rows) {
        log.Info("NameChart = " + r.name);
        // Logged only for a row marked as found; the name above is logged for each row.
        if (r.found) log.Info("album.albumName = " + r.name);
        log.Info("status = " + std::to_string(r.status));
        CreatePrefabCharts(r);
    }
    if (chartEmptyNote) chartEmptyNote->SetActive(rows.empty());
}

void SpotifyManager::CreatePrefabCharts(const service_page::ChartRow& r) {
    if (!releasePrefab3 || !contentContainer3) return;
    ui::Node& row = releasePrefab3(*contentContainer3, "Place" + std::to_string(r.place));
    service_page::BindChartRow(row, r);
    if (ui::Node* cover = row.Child("Cover")) album_layout::CoverPlaceholder(*cover, r.name, theme::kHeading);
    // The cover's sequence runs on ChartsBehaviour when there is one, otherwise on the page
    // itself. The cast gives both arms of the choice the same type.
    LoadCover(ChartsBehaviour ? *ChartsBehaviour : static_cast<ui::Component&>(*this), row, r.cover);
}

// ---------------------------------------------------------------- the catalogue lists

void SpotifyManager::PopulateSongList() { catalogue::Refill(game(), contentContainer2, 0, allSongs, allAlbums); }

// Like the song list, it is filled from the arrays of the last Refresh, so a release stored since
// then shows up only after the next one.
void SpotifyManager::PopulateAlbumList() { catalogue::Refill(game(), contentContainer4, 1, allSongs, allAlbums); }

// ---------------------------------------------------------------- the avatar and the tint

void SpotifyManager::SetTint(ui::Color color) {
    for (ui::Image* image : backgroundSpotify)
        if (image) image->SetColor(color);
}

// Without a readable stored colour the images keep the colours they have.
void SpotifyManager::ApplySavedBackground() {
    if (const auto c = SavedTint(game(), kTintKey)) SetTint(*c);
}

// PhotoTint also stores the colour it finds, so the next Awake brings the same tint back through
// ApplySavedBackground.
void SpotifyManager::ApplyBackground(ui::Image& rawImage) {
    if (const auto c = PhotoTint(game(), kTintKey, rawImage)) SetTint(*c);
}

void SpotifyManager::NewAvatar() {
    if (!AvatarObject) return;
    // The pick has to start before the sequence, which waits on the gallery's `finished` flag; the
    // other way round, it could meet a flag still set and take the tint from the old photo.
    game().Get<GalleryManager>().AddNew(*this, *AvatarObject, Text(kAvatarKey));
    StartSequence(ApplyNewColorBackg(AvatarObject));
}

// Checks the flag once a frame and reads the tint only when the gallery is done. The image pointer
// is held across those frames, so the avatar's image must live until then.
ui::Sequence SpotifyManager::ApplyNewColorBackg(ui::Image* rawImage) {
    GalleryManager* gallery = &game().Get<GalleryManager>();
    while (!gallery->finished) co_await ui::NextFrame();
    ApplyBackground(*rawImage);
}
