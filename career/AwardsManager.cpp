// AwardsManager: the monthly certification check and the certifications screen.
//
// Sections: the check - the screen - layout.
#include "career/AwardsManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>

#include "core/AlbumDataManager.h"
#include "core/DayState.h"
#include "core/GalleryManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/NotificationManager.h"
#include "core/PlayerProfileDB.h"
#include "core/RemixTitle.h"
#include "core/ReleasesDatabase.h"
#include "core/SongNameIndex.h"
#include "core/Today.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- the check

Text AwardsManager::FeatsTXT(const SongReleased& song) {
    // One name stands alone, two are joined by a comma, and none gives the empty text, for which
    // AddRow leaves out the "ft." part.
    const bool one = !song.Feat1.IsNullOrEmpty(), two = !song.Feat2.IsNullOrEmpty();
    if (one && !two) return song.Feat1;
    if (two) return Text(song.Feat1.ToString() + ", " + song.Feat2.ToString());
    return Text::Empty();
}

namespace {

Array<std::int32_t> ToArray(const std::array<std::int32_t, 3>& a) { return Array<std::int32_t>(std::vector<std::int32_t>(a.begin(), a.end())); }

// The first record of each name, per type, so that no sold song scans the whole table.
class AwardIndex {
public:
    // Reads the list from front to back, so the lowest position of a repeated name is noted first.
    explicit AwardIndex(const List<AwardsData>& awards) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(awards.Count()); ++i) Note(awards[i], i);
    }
    std::optional<std::size_t> Find(const Text& name, std::int32_t type) const {
        const auto& map = type == 0 ? songs_ : albums_;
        auto it = map.find(name.ToString());
        if (it == map.end()) return std::nullopt;
        return it->second;
    }
    // emplace leaves an existing entry alone, which keeps the first position when a name repeats.
    // Records of other types are not indexed.
    void Note(const AwardsData& a, std::size_t at) {
        if (a.Type == 0) songs_.emplace(a.SongName.ToString(), at);
        else if (a.Type == 1) albums_.emplace(a.SongName.ToString(), at);
    }

private:
    // Positions are kept, not pointers, because adding a record can move the list's storage. They
    // stay right as long as records are only appended.
    std::unordered_map<std::string, std::size_t> songs_, albums_;
};

// Certifies anew or upgrades the record of that name and type, posting its notice.
void Certify(Game& g, AwardsManager::Statics& s, AwardIndex& index, const Text& name, std::int32_t type, std::int64_t sales,
             const std::function<AwardsData(Array<std::int32_t>)>& make) {
    const DateTime today = Today(g);
    std::string notice;
    if (const auto at = index.Find(name, type)) {
        // This reference is used only in the branch that adds nothing to the list, so it cannot be
        // left dangling by growth.
        AwardsData& r = s.savedAwards[*at];
        // Places that the stored award lacks keep these defaults, so a null or short award is
        // treated as plain gold.
        std::array<std::int32_t, 3> award{1, 0, 0};
        for (std::size_t k = 0; k < 3 && !r.Award.IsNull() && k < r.Award.Length(); ++k) award[k] = r.Award[k];
        // The copy shows whether Upgrade changed anything. {1, 2, 0} at 3,400,000 sales becomes
        // {1, 3, 0} with the notice " - 3x PLATINUM"; at 2,900,000 it stays as it is and nothing
        // is posted.
        const std::array<std::int32_t, 3> before = award;
        notice = certs::Upgrade(award, sales);
        if (award != before) {
            // A null or short array has no room for all three places, so it is replaced; a full
            // one is written in place.
            if (r.Award.IsNull() || r.Award.Length() < 3) r.Award = ToArray(award);
            else
                for (std::size_t k = 0; k < 3; ++k) r.Award[k] = award[k];
        }
    } else {
        const certs::New n = certs::NewCertification(sales);
        // make runs only here, so the names are copied into a record only when a new one is
        // needed.
        s.savedAwards.Add(make(ToArray(n.award)));
        const std::size_t last = static_cast<std::size_t>(s.savedAwards.Count()) - 1;
        // Noted at once, so a later song of the same name in this pass upgrades this record
        // instead of adding a second.
        index.Note(s.savedAwards[last], last);
        notice = n.notice;
    }
    // An unchanged platinum count gives an empty notice, and so does an upgrade from nine platinum
    // to diamond.
    if (!notice.empty()) NotificationManager::NewNotifiAwards(g, s.Notifis, Text(name.ToString() + notice), today);
}

}  // namespace

// Songs come from DayState as already loaded, albums from their own store. A songIndex passed in
// must have been built over that same LoadedSongs array, since its rows are used as positions in
// it.
void AwardsManager::UpdateAwards(Game& g, const SongNameIndex* songIndex) {
    auto& s = g.Get<Statics>();
    const auto table = g.Get<AwardsDB>().Read();
    // Leaves before the shared lists are touched or anything is saved. Going on with an empty list
    // would overwrite the unreadable table and certify every seller anew.
    if (!table) {
        g.Logger().Error("The certification check was skipped: the certification table cannot be read.");
        return;
    }
    // Statics outlives the call, so the lists start afresh here; otherwise records and notices of
    // an earlier check would be saved twice.
    s.albumSales = List<std::int64_t>::New();
    s.savedAwards = List<AwardsData>::New();
    if (!table->IsNull())
        for (const AwardsData& a : *table) s.savedAwards.Add(a);
    s.Notifis = List<NotificationData>::New();
    for (const NotificationData& n : g.Get<NotificationDatabase>().Load()) s.Notifis.Add(n);
    // Built once the saved records are in the list; from here on Certify keeps it in step with
    // each record it adds.
    AwardIndex index(s.savedAwards);

    const Array<SongReleased>& songs = g.Get<DayState>().LoadedSongs;
    if (!songs.IsNull())
        for (const SongReleased& song : songs) {
            // Exactly 500,000 is not enough; 500,001 is the first figure that certifies.
            if (song.sales <= certs::kEntry) continue;
            Certify(g, s, index, song.SongName, 0, song.sales, [&song](Array<std::int32_t> award) {
                return AwardsData(song.SongName, FeatsTXT(song), std::move(award), song.Collaborate.IsNull() ? Text::Empty() : song.Collaborate, 0);
            });
        }

    const Array<AlbumData> albums = g.Get<AlbumDataManager>().Load();
    std::optional<SongNameIndex> own;
    // An index is built only when the caller gave none and there are albums to look up. It lives
    // in own, outside the loop, so the pointer stays valid for every album.
    if (!songIndex && !albums.IsNull() && albums.Length() > 0) songIndex = &own.emplace(songs);
    if (!albums.IsNull())
        for (const AlbumData& album : albums) {
            if (album.releasedStatus.View() != "Released") continue;
            // An album is judged by the sum of its tracks: 300,000 and 250,000 make 550,000 and
            // turn it gold, though neither song would be certified alone.
            std::int64_t sum = 0;
            if (!album.songNames.IsNull())
                for (const Text& track : album.songNames) {
                    // A track without a release adds nothing.
                    if (const auto row = songIndex->Find(track)) sum += songs[*row].sales;
                    g.Logger().Info("songName Award = " + track.ToString());
                }
            if (sum <= certs::kEntry) continue;
            // Holds one sum for each released album above the entry, whether or not its award
            // changes.
            s.albumSales.Add(sum);
            Certify(g, s, index, album.albumName, 1, sum, [&album](Array<std::int32_t> award) {
                return AwardsData(album.albumName, Text::Empty(), std::move(award),
                                  album.CollaborateStatus.IsNull() ? Text::Empty() : album.CollaborateStatus, 1);
            });
        }

    // Both tables are written whole, once, after all songs and albums: the old records and notices
    // were copied into the lists first, so they are kept.
    g.Get<AwardsDB>().Save(Array<AwardsData>(std::vector<AwardsData>(s.savedAwards.begin(), s.savedAwards.end())));
    g.Get<NotificationDatabase>().Save(Array<NotificationData>(std::vector<NotificationData>(s.Notifis.begin(), s.Notifis.end())));
}

// Places 0 to 2 are songs and 3 to 5 albums, each as gold, platinum, diamond. Gold and diamond
// count records while platinum adds up the multiples: songs with {1, 3, 0} and {1, 9, 1} give 2,
// 12, 1.
std::array<std::int32_t, 6> AwardsManager::Counts(const Array<AwardsData>& awards) {
    std::array<std::int32_t, 6> c{};
    if (awards.IsNull()) return c;
    for (const AwardsData& a : awards) {
        // The offset below knows only two types; without this check any other type would be
        // counted as an album.
        if (a.Type != 0 && a.Type != 1) continue;
        const std::size_t at = a.Type == 0 ? 0 : 3;
        // A null or short award reads as 0 in the places it lacks.
        const auto v = [&](std::size_t k) { return !a.Award.IsNull() && a.Award.Length() > k ? a.Award[k] : 0; };
        c[at] += v(0) == 1 ? 1 : 0;
        c[at + 1] += v(1) > 0 ? v(1) : 0;
        c[at + 2] += v(2) == 1 ? 1 : 0;
    }
    return c;
}

// ---------------------------------------------------------------- the screen

namespace {
const ui::Color kGold{1, 0.765f, 0, 1};
const ui::Color kPlatinum = ui::Color::Hex("#C9D3E3");
const ui::Color kDiamond = ui::Color::Hex("#7FE3FF");
constexpr float kWidth = 984;
constexpr float kHeaderHeight = 160;
constexpr float kTabsTop = kHeaderHeight, kTabsHeight = theme::kTouch;
// Each band starts where the one above ends plus a gap, so a changed height moves everything below
// it.
constexpr float kCountsTop = kTabsTop + kTabsHeight + theme::kSpace3, kCountsHeight = 150;
constexpr float kListTop = kCountsTop + kCountsHeight + theme::kSpace3;

void SetAlpha(ui::Image& image, float alpha) {
    ui::Color c = image.GetColor();
    c.a = alpha;
    image.SetColor(c);
}

// Tests for null and length before it reads, so callers may index place k once this has returned
// true.
bool Has(const AwardsData& a, std::size_t k, std::int32_t atLeast) {
    return !a.Award.IsNull() && a.Award.Length() > k && a.Award[k] >= atLeast;
}
}  // namespace

void AwardsManager::Awake() { LocalazeText = LocalizationCont::UpdateTextStatic(game(), "By", "by").ToString(); }

// Each opening reads the stores again and starts on the singles tab. Only the song rows are built
// here; the album rows wait until their tab is first pressed.
void AwardsManager::OnEnable() {
    // Cleared because the album rows are destroyed below; OnALB would otherwise take them as built
    // and show an empty list.
    statusCont2 = 0;
    if (AlbumsButton) SetAlpha(*AlbumsButton, 0.5f);
    if (SinglesButton) SetAlpha(*SinglesButton, 1);
    if (ContObj[0]) ContObj[0]->SetActive(true);
    if (ContObj[1]) ContObj[1]->SetActive(false);
    LoadAwards = game().Get<AwardsDB>().Load();
    LoadSongs = game().Get<ReleasesDatabase>().LoadSongs();
    LoadAlbums = game().Get<AlbumDataManager>().Load();
    auto& profile = game().Get<PlayerProfileDB>();
    // An unreadable profile is logged and the screen still opens, with the name the profile object
    // holds at that point.
    try {
        profile.Load();
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
    artist_ = profile.Name.ToString();
    // The old rows must go before PopulateAwards adds new ones, or each certification would be
    // listed again at every opening.
    if (ContentContainer) ContentContainer->DestroyChildren();
    if (ContentContainer2) ContentContainer2->DestroyChildren();
    PopulateAwards();
}

// Only switches what is shown: OnEnable has already built the song rows and their counts.
void AwardsManager::OnSingle() {
    if (ContObj[0]) ContObj[0]->SetActive(true);
    if (ContObj[1]) ContObj[1]->SetActive(false);
    if (AlbumsButton) SetAlpha(*AlbumsButton, 0.5f);
    if (SinglesButton) SetAlpha(*SinglesButton, 1);
    UpdateAmountsTXT(0, 1, 2);
}

void AwardsManager::OnALB() {
    if (ContObj[1]) ContObj[1]->SetActive(true);
    if (ContObj[0]) ContObj[0]->SetActive(false);
    // Builds the album rows once per opening. This has to come before the counts are written
    // below, because Populate fills places 3 to 5 of AmountsInt.
    if (statusCont2 == 0) {
        statusCont2 = 1;
        PopulateAwardsALB();
    }
    if (SinglesButton) SetAlpha(*SinglesButton, 0.5f);
    if (AlbumsButton) SetAlpha(*AlbumsButton, 1);
    UpdateAmountsTXT(3, 4, 5);
}

// The arguments are positions in AmountsInt, not amounts: 0, 1, 2 for songs and 3, 4, 5 for
// albums.
void AwardsManager::UpdateAmountsTXT(int a, int b, int c) {
    const int at[3] = {a, b, c};
    for (std::size_t k = 0; k < 3; ++k)
        if (Amounts[k]) Amounts[k]->SetText(std::to_string(AmountsInt[static_cast<std::size_t>(at[k])]));
    ShowEmpty(static_cast<std::size_t>(a));
}

void AwardsManager::ShowEmpty(std::size_t countsAt) {
    // The gold count alone decides, since a new certification sets gold to 1 at every level,
    // diamond included.
    if (emptyNote) emptyNote->SetActive(AmountsInt[countsAt] == 0);
}

void AwardsManager::PopulateAwards() {
    if (ContentContainer) Populate(0, *ContentContainer, 0);
}

void AwardsManager::PopulateAwardsALB() {
    if (ContentContainer2) Populate(1, *ContentContainer2, 3);
}

// A record gets a row for each level it holds, so {1, 9, 1} appears three times: as gold, as 9x
// platinum and as diamond. The counts are stored from countsAt on and shown before the rows are
// added.
void AwardsManager::Populate(std::int32_t type, ui::Node& container, std::size_t countsAt) {
    std::vector<const AwardsData*> gold, platinum, diamond;
    if (!LoadAwards.IsNull())
        for (const AwardsData& a : LoadAwards) {
            if (a.Type != type) continue;
            if (Has(a, 0, 1) && a.Award[0] == 1) gold.push_back(&a);
            if (Has(a, 1, 1)) platinum.push_back(&a);
            if (Has(a, 2, 1) && a.Award[2] == 1) diamond.push_back(&a);
        }
    // Lowest multiple first; the stable sort keeps table order among equals. Each entry passed
    // Has(a, 1, 1), so Award[1] can be read.
    std::stable_sort(platinum.begin(), platinum.end(), [](const AwardsData* x, const AwardsData* y) { return x->Award[1] < y->Award[1]; });
    std::int32_t platinumSum = 0;
    // The platinum figure is the sum of multiples, not of rows: 2x and 3x show as 5.
    for (const AwardsData* a : platinum) platinumSum += a->Award[1];
    AmountsInt[countsAt] = static_cast<std::int32_t>(gold.size());
    AmountsInt[countsAt + 1] = platinumSum;
    AmountsInt[countsAt + 2] = static_cast<std::int32_t>(diamond.size());
    UpdateAmountsTXT(static_cast<int>(countsAt), static_cast<int>(countsAt + 1), static_cast<int>(countsAt + 2));

    // The cover: the song's or the album's as it stands now; none when it is gone.
    const auto Cover = [&](const AwardsData& a) -> Text {
        // Songs are searched in order and the first with the name gives the cover. The word "null"
        // stands for no cover, and AddRow tests for it.
        if (type == 0) {
            if (!LoadSongs.IsNull())
                for (const SongReleased& s : LoadSongs)
                    if (s.SongName == a.SongName) return s.CoverName;
        } else if (const AlbumData* album = AlbumDataManager::Find(LoadAlbums, a.SongName)) {
            return album->CoverName;
        }
        return TextLiteral<"null">();
    };
    // The pointers lead into LoadAwards, which must not be reloaded until these three loops are
    // done.
    for (const AwardsData* a : gold) AddRow(container, certs::Level::Gold, *a, Cover(*a));
    for (const AwardsData* a : platinum) AddRow(container, certs::Level::Platinum, *a, Cover(*a));
    for (const AwardsData* a : diamond) AddRow(container, certs::Level::Diamond, *a, Cover(*a));
}

void AwardsManager::AddRow(ui::Node& container, certs::Level level, const AwardsData& a, const Text& cover) {
    auto scope = ui().Building();
    // The number runs on across both lists, so song and album rows do not share a name.
    ui::Node& row = container.AddChild("Row" + std::to_string(rows_++));
    row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
    row.SetSizeDelta({kWidth, theme::kRowHeight});
    kit::Card(row);
    const ui::Color tint = level == certs::Level::Gold ? kGold : level == certs::Level::Platinum ? kPlatinum : kDiamond;

    ui::Node& coverNode = row.AddChild("Cover");
    coverNode.Place({0, 0.5f}, {theme::kSpace3 + theme::kRowCover / 2, 0}, {theme::kRowCover, theme::kRowCover});
    ui::Image& picture = kit::Card(coverNode, theme::kRaised, theme::kChipRadius);
    picture.raycastTarget = false;
    ui::Image& mark = kit::Icon(coverNode, "Mark", level == certs::Level::Diamond ? "fa:gem" : "fa:f0a3", 56, tint);
    mark.node().SetAnchor({0.5f, 0.5f});
    kit::HideOverPhoto(picture, mark.node());

    // The text starts after a gap, the cover and another gap; the width leaves one more gap free
    // at the right edge.
    const float textLeft = theme::kSpace3 + theme::kRowCover + theme::kSpace3;
    const float textWidth = kWidth - textLeft - theme::kSpace3;
    // Only the platinum wording reads Award[1], and Populate passes that level only for records
    // that have it.
    std::string what = level == certs::Level::Gold ? LocalizationCont::UpdateTextStatic(game(), "CertGold", "GOLD").ToString()
                       : level == certs::Level::Diamond
                           ? LocalizationCont::UpdateTextStatic(game(), "CertDiamond", "DIAMOND").ToString()
                           : Fmt(LocalizationCont::UpdateTextStatic(game(), "CertPlatinum", "{0}x PLATINUM").ToString(), std::to_string(a.Award[1]));
    ui::Text& award = kit::Label(row, "Award", what, theme::kCaption, tint, ui::TextAnchor::MiddleLeft);
    award.bold = true;
    award.wrap = false;
    award.node().Place({0, 0.5f}, {textLeft, 30}, {textWidth, 48}, {0, 0.5f});

    // Names are typed by the player: shown as they stand, never read as markup (a remix keeps
    // its coloured tag).
    const auto Shown = [](const Text& t) { return remix::Shown(t.View()); };
    std::string line = "\"" + Shown(a.SongName) + "\" " + remix::Shown(LocalazeText) + " ";
    const std::string artist = remix::Shown(artist_);
    // An album names the player first and the collaborator after a comma.
    if (a.Type == 1) {
        line += artist;
        if (!a.Collaborate.IsNullOrEmpty()) line += ", " + Shown(a.Collaborate);
    } else if (!a.Collaborate.IsNullOrEmpty()) {
        // On a song with a collaborator the order turns round: the collaborator leads and the
        // player is the featured name, as in "Song" by Rival (ft. Player). Feats is not shown in
        // this case.
        line += Shown(a.Collaborate) + " (ft. " + artist + ")";
    } else {
        line += artist;
        if (!a.Feats.IsNullOrEmpty()) line += " (ft. " + Shown(a.Feats) + ")";
    }
    ui::Text& title = kit::Label(row, "Title", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    title.SetText(line);
    title.wrap = false;
    title.ellipsis = true;
    title.autoSize = true;
    title.minFontSize = theme::kCaption;
    title.node().Place({0, 0.5f}, {textLeft, -24}, {textWidth, 56}, {0, 0.5f});

    // A null text and the word "null" both mean there is no cover, and then no load is started.
    if (cover.View() != "null" && !cover.IsNull()) {
        // The lambda captures nothing because it is a coroutine: its frame keeps the parameters,
        // but captures would be lost with the temporary lambda at the first wait. The name is
        // taken by value, since the caller's cover text is a temporary too.
        StartSequence([](AwardsManager& m, ui::Image& image, Text name) -> ui::Sequence {
            co_await ui::NextFrame();
            m.game().Get<GalleryManager>().LoadPhoto(image, name);
        }(*this, picture, cover));
    }
}

// ---------------------------------------------------------------- layout

AwardsManager& AwardsManager::Build(ui::Node& panel) {
    // Creates the screen under panel and hands the manager pointers to the parts it updates later.
    // The returned reference is to a component on the new root node.
    auto scope = panel.ui().Building();
    ui::Node& root = kit::Fill(panel, "Certifications");
    auto& m = root.Add<AwardsManager>();
    kit::ScreenHeader(root, panel, "Certifications", "Certifications", kHeaderHeight);

    // The two tabs.
    const float tabWidth = (kWidth - theme::kSpace2) / 2;
    struct Tab {
        const char* name;
        const char* key;
        const char* english;
    };
    const Tab tabs[2] = {{"SinglesTab", "Singles", "Singles"}, {"AlbumsTab", "Albums", "Albums"}};
    for (int k = 0; k < 2; ++k) {
        ui::Node& tab = root.AddChild(tabs[k].name);
        // Measured from the top centre, with negative y going down. The left tab's centre lies
        // half a tab in from the left edge, and the second follows one tab and one gap later.
        tab.Place({0.5f, 1}, {-kWidth / 2 + tabWidth / 2 + static_cast<float>(k) * (tabWidth + theme::kSpace2), -kTabsTop - kTabsHeight / 2},
                  {tabWidth, kTabsHeight});
        ui::Image& image = kit::Card(tab, theme::kAccent, theme::kChipRadius);
        ui::Text& caption = kit::LocalLabel(tab, "Caption", tabs[k].key, tabs[k].english, theme::kBody, theme::kText);
        caption.bold = true;
        caption.node().SetStretch();
        auto& button = tab.Add<ui::Button>();
        if (k == 0) {
            m.SinglesButton = &image;
            // The listener holds the manager by reference; the button sits beneath the manager's
            // own node.
            button.onClick.AddListener([&m] { m.OnSingle(); });
        } else {
            m.AlbumsButton = &image;
            button.onClick.AddListener([&m] { m.OnALB(); });
        }
    }

    // The three counts of the tab shown.
    struct Count {
        const char* name;
        const char* key;
        const char* english;
        const char* icon;
        ui::Color tint;
    };
    const Count counts[3] = {{"GoldCount", "CertGoldCount", "Gold", "fa:f0a3", kGold},
                             {"PlatinumCount", "CertPlatinumCount", "Platinum", "fa:f0a3", kPlatinum},
                             {"DiamondCount", "CertDiamondCount", "Diamond", "fa:gem", kDiamond}};
    // Three chips have two gaps between them, and the rest of the width is shared equally.
    const float chipWidth = (kWidth - 2 * theme::kSpace2) / 3;
    for (std::size_t k = 0; k < 3; ++k) {
        ui::Node& chip = root.AddChild(counts[k].name);
        chip.Place({0.5f, 1}, {-kWidth / 2 + chipWidth / 2 + static_cast<float>(k) * (chipWidth + theme::kSpace2), -kCountsTop - kCountsHeight / 2},
                   {chipWidth, kCountsHeight});
        kit::Card(chip);
        kit::Icon(chip, "Icon", counts[k].icon, 44, counts[k].tint).node().Place({0, 0.5f}, {theme::kSpace3 + 22, 26}, {44, 44});
        ui::Text& amount = kit::Label(chip, "Amount", "0", theme::kTitle, theme::kText, ui::TextAnchor::MiddleRight);
        amount.bold = true;
        amount.tabularFigures = true;
        amount.wrap = false;
        amount.node().Place({1, 0.5f}, {-theme::kSpace3, 26}, {chipWidth - 100, 70}, {1, 0.5f});
        ui::Text& label = kit::LocalLabel(chip, "Label", counts[k].key, counts[k].english, theme::kCaption, counts[k].tint, ui::TextAnchor::MiddleLeft);
        label.wrap = false;
        label.autoSize = true;
        label.node().Place({0, 0.5f}, {theme::kSpace3, -36}, {chipWidth - 2 * theme::kSpace3, 44}, {0, 0.5f});
        // The order gold, platinum, diamond must match the order within AmountsInt, because
        // UpdateAmountsTXT pairs them by position.
        m.Amounts[k] = &amount;
    }

    const char* pages[2] = {"SinglesList", "AlbumsList"};
    for (std::size_t k = 0; k < 2; ++k) {
        ui::Node& view = kit::Fill(root, pages[k], 0, 0, 0, kListTop);
        // The side padding is (1080 - 984) / 2 = 48, which centres the rows on a width of 1080.
        ui::Node& content = kit::ScrollColumn(view, theme::kRowGap, ui::Padding{(1080 - kWidth) / 2, (1080 - kWidth) / 2, 0, theme::kSpace5});
        // Page 0 is songs and page 1 albums, the order that OnSingle and OnALB rely on when they
        // switch pages.
        m.ContObj[k] = &view;
        (k == 0 ? m.ContentContainer : m.ContentContainer2) = &content;
    }
    ui::Text& empty = kit::LocalLabel(root, "Empty", "CertEmpty",
                                      "No certifications yet. A release that sells more than 500,000 copies goes gold at the next 1st of the month.",
                                      theme::kBody, theme::kTextSecondary);
    empty.node().Place({0.5f, 1}, {0, -kListTop - theme::kSpace5}, {kWidth - 2 * theme::kMargin, 200}, {0.5f, 1});
    // Kept so that ShowEmpty can show or hide the note for whichever tab is open; both tabs share
    // it.
    m.emptyNote = &empty.node();
    return m;
}
