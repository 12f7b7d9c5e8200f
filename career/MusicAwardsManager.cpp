// MusicAwardsManager: the year-end music awards.
//
// Sections: judging - the ceremony - layout.
#include "career/MusicAwardsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "career/WikiDB.h"
#include "core/AlbumDataManager.h"
#include "core/Animations.h"
#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/SocialPosts.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Random.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- judging

namespace year_awards {

namespace {

// Adds up one song's streams over its platform entries. A null list counts as 0, so such a song
// can never pass the positive stream threshold in Judge.
std::int64_t TotalStreams(const SongReleased& s) {
    std::int64_t t = 0;
    if (!s.TotalStreamsPlat.IsNull())
        for (std::int64_t v : s.TotalStreamsPlat) t += v;
    return t;
}

// Works for albums, videos and songs alike, since it needs nothing but a ReleaseDate; the month
// and day play no part.
template <class R>
bool OfYear(const R& r, std::int32_t year) { return r.ReleaseDate.Year() == year; }

// A win: both badges, the points and the hype.
void Win(Verdict& v, std::size_t k, std::int32_t points, float hype) {
    v.results[k] = 1;
    v.badge[k] = true;
    v.points += points;
    v.hype += hype;
}
// With `badge` false the nomination still counts in full: result 0, points and hype are all
// recorded, and only the screen keeps the idle badge.
void Nominate(Verdict& v, std::size_t k, std::int32_t points, float hype, bool badge = true) {
    v.results[k] = 0;
    v.badge[k] = badge;
    v.points += points;
    v.hype += hype;
}

}  // namespace

// The steps are strict, so a score on a boundary takes the lower step: 9.85 gives 65, while
// exactly 9.8f gives 45.
std::int32_t VideoChance(float t) {
    if (t > 9.9f) return 80;
    if (t > 9.8f) return 65;
    if (t > 9.7f) return 45;
    if (t > 9.6f) return 30;
    if (t > 9.5f) return 20;
    return 0;
}

// Results start at -1 and change only through Win or Nominate. The first five categories must run
// before artist of the year, which turns their summed points into its chance. Many draws sit
// inside conditions, so adding, removing or moving one shifts the numbers that later categories
// get from the same random source.
Verdict Judge(RandomSource& r, std::int32_t year, const Year& what, std::int32_t favouriteSocial) {
    Verdict v;
    v.favouriteSocial = favouriteSocial;

    // The year's albums above the two debut thresholds.
    const std::int64_t debut = r.Range(300000, 700000);
    // The lower threshold is 70 to 90 percent of the upper one. With debut at 500000 and a factor
    // of 0.8 it is about 400000, so an album that sold 450000 can bring a nomination but no win.
    const float cut = r.Range(0.7f, 0.9f) * static_cast<float>(debut);
    const std::int64_t debut2 = static_cast<std::int64_t>(std::ceil(cut));
    // Both lists point into `what`, which outlives them here; the verdict keeps none of these
    // pointers. Everything in `albums` is in `albums2` as well.
    std::vector<const AlbumData*> albums, albums2;
    if (!what.albums.IsNull())
        for (const AlbumData& a : what.albums)
            if (OfYear(a, year) && a.SalesDebut > debut2) {
                albums2.push_back(&a);
                if (a.SalesDebut > debut) albums.push_back(&a);
            }
    std::vector<const VideosReleased*> videos;
    if (!what.videos.IsNull())
        for (const VideosReleased& x : what.videos)
            if (OfYear(x, year) && x.TotalViews > 10000000 && x.ReleaseStatus.View() == "true" && x.TypeVideo.View() == "Music")
                videos.push_back(&x);
    // Kept in stored order and used twice: to match videos with songs, and for the ratings behind
    // favourite artist.
    std::vector<const SongReleased*> songs;
    if (!what.songs.IsNull())
        for (const SongReleased& s : what.songs)
            if (OfYear(s, year)) songs.push_back(&s);
    // The threshold falls roughly between 280 and 560 million streams and is drawn once, so every
    // song is held to the same figure.
    const std::int64_t streamsCut = static_cast<std::int64_t>(std::ceil(r.Range(0.8f, 1.6f) * 350000000.0f));
    std::vector<std::pair<std::int64_t, const SongReleased*>> songs2;
    for (const SongReleased* s : songs)
        if (const std::int64_t t = TotalStreams(*s); t > streamsCut) songs2.emplace_back(t, s);
    // Most streams first. The stable sort leaves songs with equal totals in stored order, so a tie
    // for the front goes to the earlier one.
    std::stable_sort(songs2.begin(), songs2.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // Album debut of the year.
    if (!albums.empty()) {
        // A failed roll leaves the category at -1. It does not fall back to a nomination, because
        // the other branch needs `albums` to be empty.
        if (r.Range(1, 101) <= 80) Win(v, kDebutAlbum, 5, r.Range(9.0f, 15.0f));
    } else if (!albums2.empty()) {
        // The nomination itself is certain here; the roll only decides whether its badge shows. It
        // is drawn in its own statement because C++ does not fix the order in which function
        // arguments are evaluated.
        const bool badge = r.Range(1, 101) <= 85;
        Nominate(v, kDebutAlbum, 4, r.Range(5.0f, 10.0f), badge);
    }

    // Favourite music video: the best score of a video of a song of the year.
    {
        // -1 means that no video qualified. Real candidates start at 9.5, so the later test for 0
        // or more tells the two apart.
        float best = -1;
        for (const VideosReleased* x : videos) {
            // The match is by name and takes the first song found. A video whose song came out in
            // another year finds none and is skipped.
            const auto it = std::find_if(songs.begin(), songs.end(), [&](const SongReleased* s) { return s->SongName == x->VideoName; });
            if (it == songs.end()) continue;
            // The budget bonus is added to the song's rating and the sum is capped at 10: a rating
            // of 9.5 with a bonus of 0.35 scores 9.85, which VideoChance turns into 65.
            const float score = std::min((*it)->SongOVR + VideosDatabase::FoundBonusBudget(x->Budget), 10.0f);
            if (score >= 9.5f) best = std::max(best, score);
        }
        if (best >= 0) {
            const std::int32_t chance = VideoChance(best);
            // Both rolls are made before either is tested, so a win uses up as many of them as a
            // loss. The comparison is strict: a chance of 80 needs a roll of 79 or less. The
            // narrower range of `b` makes a nomination somewhat likelier than its chance suggests.
            const std::int32_t a = r.Range(1, 101), b = r.Range(1, 86);
            if (a < chance) Win(v, kFavouriteVideo, 3, r.Range(7.0f, 9.0f));
            else if (b < chance) Nominate(v, kFavouriteVideo, 2, r.Range(4.0f, 6.0f));
            // A win or a nomination for the video sets the flag that favourite artist reads
            // further down. Nothing in Judge clears it, so a value of 1 passed in stays 1.
            if (v.results[kFavouriteVideo] != -1) v.favouriteSocial = 1;
        }
    }

    // Favourite social artist.
    {
        // Drawn before the fan count is looked at. The two ranges overlap: with 200 and 150, 180
        // posts earn a nomination, but when p2 is not below p1 the nomination branch cannot be
        // reached.
        const std::int32_t p1 = r.Range(100, 300), p2 = r.Range(90, 230);
        if (what.fans > 1000000) {
            if (what.posts > p1) {
                if (r.Range(1, 101) <= 80) Win(v, kSocialArtist, 4, r.Range(9.0f, 14.0f));
            } else if (what.posts > p2) {
                const bool badge = r.Range(1, 101) <= 85;
                Nominate(v, kSocialArtist, 3, r.Range(7.0f, 10.0f), badge);
            }
        }
    }

    // Favourite artist: the mean rating of the year's first 75 songs.
    if (what.fans > 3000000) {
        // Without songs the base chance stays 0 and only the adjustment below applies.
        std::int32_t chance = 0;
        if (!songs.empty()) {
            // Only the first 75 songs in stored order count, not the 75 best, and a shorter list
            // is divided by its own length.
            const std::size_t n = std::min<std::size_t>(songs.size(), 75);
            float sum = 0;
            for (std::size_t i = 0; i < n; ++i) sum += songs[i]->SongOVR;
            const float m = sum / static_cast<float>(n);
            chance = m > 9.95f ? 70 : m > 9.9f ? 55 : m > 9.8f ? 35 : m > 9.7f ? 20 : m > 9.6f ? 10 : 0;
        }
        // The video flag makes a difference of 15. A mean of 9.85 gives 35, which becomes 45 with
        // the flag and 30 without. A base of 0 without the flag drops to -5, which no roll can be
        // below.
        chance += v.favouriteSocial == 1 ? 10 : -5;
        const std::int32_t a = r.Range(1, 101), b = r.Range(1, 86);
        if (a < chance) Win(v, kFavouriteArtist, 5, r.Range(9.0f, 14.0f));
        else if (b < chance) Nominate(v, kFavouriteArtist, 4, r.Range(7.0f, 10.0f));
    }

    // Favourite song: the most-streamed song above the threshold.
    if (!songs2.empty()) {
        // Streams pick the song, but its rating sets the chance. A rating of 9.0 or less gives 0,
        // so even the most-streamed song may get nothing.
        const float rating = songs2.front().second->SongOVR;
        const std::int32_t chance = rating > 9.8f ? 80 : rating > 9.6f ? 70 : rating > 9.4f ? 60 : rating > 9.2f ? 50 : rating > 9.0f ? 35 : 0;
        // Roll `a` is shared by both outcomes: up to 90 allows either, 91 to 93 allows only a
        // nomination, and above 93 the song is passed over whatever the other rolls say.
        const std::int32_t a = r.Range(1, 101), b = r.Range(1, 101), d = r.Range(1, 91);
        if (a <= 90 && b < chance) Win(v, kFavouriteSong, 4, r.Range(9.0f, 12.0f));
        else if (a <= 93 && d < chance) Nominate(v, kFavouriteSong, 3, r.Range(7.0f, 9.0f));
    }

    // Artist of the year: the points of the other five.
    if (what.fans > 3000000) {
        // Five wins give 5 + 3 + 4 + 5 + 4 = 21 points; 21 x 3.8 is 79.8, rounded up to 80, plus 2
        // makes 82. With no points the chance is still 2, which only a roll of 1 is below.
        const std::int32_t chance = static_cast<std::int32_t>(std::ceil(static_cast<float>(v.points) * 3.8f)) + 2;
        const std::int32_t a = r.Range(1, 101), b = r.Range(1, 86);
        const std::int32_t points = v.points;
        // Passes 0 points, so the total that becomes AwardsAll covers the other five categories
        // alone.
        if (a < chance) Win(v, kArtistOfTheYear, 0, r.Range(14.0f, 21.0f));
        else if (b < chance) Nominate(v, kArtistOfTheYear, 0, r.Range(8.0f, 12.0f));
        v.points = points;
    }
    return v;
}

}  // namespace year_awards

// ---------------------------------------------------------------- the ceremony

int MusicAwardsManager::YearOf(Game& game) { return game.Prefs().GetInt("YearAwards", 2024); }

// Albums, videos and songs are handed over for all years, and Judge filters them. Posts are
// counted here by year, because only their number is needed.
year_awards::Year MusicAwardsManager::Gather(Game& g, std::int32_t year) {
    year_awards::Year y;
    y.albums = g.Get<AlbumDataManager>().Load();
    y.videos = g.Get<VideosDatabase>().LoadVideos();
    y.songs = g.Get<ReleasesDatabase>().LoadSongs();
    for (const TwitPostReleased& p : g.Get<TwitPostDatabase>().LoadVideos()) y.posts += p.ReleaseDate.Year() == year ? 1 : 0;
    for (const InstPostReleased& p : g.Get<InstPostDatabase>().LoadVideos()) y.posts += p.ReleaseDate.Year() == year ? 1 : 0;
    // The fan count is the one stored now, not a figure for the given year, and LoadData has to
    // run before it is read.
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    y.fans = fans.FansAmount;
    return y;
}

// Records where the result nodes rest, so that ResetScene can put them back after a reveal has
// moved them. An empty slot keeps the position it had.
void MusicAwardsManager::Awake() {
    for (std::size_t k = 0; k < ObjsPos.size(); ++k)
        if (ObjsPos[k]) Positions[k] = ObjsPos[k]->LocalPosition();
}

// Puts the screen back to its state before a reveal: results return to their recorded places and
// the category icons turn transparent.
void MusicAwardsManager::ResetScene() {
    AwardsAll = 0;
    for (std::size_t k = 0; k < ObjsPos.size(); ++k)
        if (ObjsPos[k]) ObjsPos[k]->SetLocalPosition(Positions[k]);
    if (images.empty()) return;
    // The first image's colour, with alpha 0, goes to all of them. Build gives the icons one
    // shared accent colour, so none changes its hue.
    ui::Color c = images[0]->GetColor();
    c.a = 0;
    for (ui::Image* i : images) i->SetColor(c);
}

// Resets the screen, judges and stores the year, then dresses the badges and starts the reveal.
// Each enabling judges afresh and adds its hype again. FavouriteSocial is the one result not
// reset, which is how it carries over to the next showing.
void MusicAwardsManager::OnEnable() {
    Game& g = game();
    AmountPosts = 0;
    NominationsWiki = {-1, -1, -1, -1, -1, -1};
    ResetScene();
    Year = YearOf(g);
    if (TextYear) {
        const Text format = LocalizationCont::UpdateTextStatic(g, "AwardsOfYear", "Music Awards {0}");
        TextYear->SetText(Fmt(format.ToString(), std::to_string(Year)));
    }
    // Declared outside the try block so the badges can be dressed after a failure. If gathering
    // throws, it still holds -1 everywhere and the screen shows no results.
    year_awards::Verdict v;
    // A ceremony that cannot judge still ends: the player is never kept on it.
    try {
        const year_awards::Year what = Gather(g, Year);
        AmountPosts = what.posts;
        auto& hype = g.Get<HypeRepDatabase>();
        // The stored hype is loaded before the gain is added, since the sum is saved back over it.
        hype.Load();
        v = year_awards::Judge(g.Random(), Year, what, FavouriteSocial);
        FavouriteSocial = v.favouriteSocial;
        AwardsAll = v.points;
        std::copy(v.results.begin(), v.results.end(), NominationsWiki.begin());
        // Hype stops at 100: 92 plus a gain of 21 is stored as 100.
        hype.HypeAmount = std::min(hype.HypeAmount + v.hype, 100.0f);
        hype.SaveData();
        g.Get<WikiDB>().AddNewAwards(Year, Array<std::int32_t>(std::vector<std::int32_t>(NominationsWiki.begin(), NominationsWiki.end())));
    } catch (const std::exception& e) {
        g.Logger().Error(std::string("The year's awards could not be judged in full: ") + e.what());
    }
    // By now the verdict is already stored, so a screen without the reveal loses only the show.
    if (!animationAwards) return;
    AnimationAwards& a = *animationAwards;
    for (std::size_t k = 0; k < 6; ++k) {
        // Each category owns two images: the even index is its badge, the odd one its trophy. A
        // hidden nomination gets the same idle look as a category that was passed over.
        if (ui::Image* badge = a.image[2 * k]) {
            badge->SetAsset(v.badge[k] ? a.sprite[0] : idleSprite);
            badge->SetColor(v.badge[k] ? theme::kText : idleColor);
        }
        if (ui::Image* winner = a.image[2 * k + 1]) {
            // Any result but a win makes the trophy fully transparent, which also clears one left
            // from an earlier showing.
            if (v.results[k] == 1) AnimationAwards::changeSprite(*winner, a.sprite[1], 1);
            else winner->SetColor({1, 1, 1, 0});
        }
    }
    // Locked before the reveal starts, as the screen can be enabled more than once and the button
    // may still be active.
    if (a.InteractButton) a.InteractButton->SetInteractable(false);
    a.AwardAnimationAll(1.3f);
}

void MusicAwardsManager::NextBack() {
    // Written before the scene change, so the phone scene loads with the mark already set.
    game().Prefs().SetInt("NewYearAwards", 1);
    ui().LoadScene(scenes::kPhone);
}

// ---------------------------------------------------------------- layout

namespace {
constexpr float kWidth = 984;
constexpr float kRowHeight = 150;
// Measured down from the top of the body, below the trophy, the year and the caption line.
constexpr float kRowsTop = 330;
constexpr float kBadge = 96;

struct CategoryText {
    const char* key;
    const char* english;
    const char* icon;
};
// By result index: shown, and revealed, artist of the year first.
constexpr CategoryText kCategories[6] = {{"ArtistYear", "Artist of the year", "fa:star"},
                                         {"AlbumDebutYear", "Album debut of the year", "fa:compact-disc"},
                                         {"FavouriteMusicVideo", "Favourite music video", "fa:video"},
                                         {"FavouriteSocialArtist", "Favourite social artist", "fa:f292"},
                                         {"FavouriteArtist", "Favourite artist", "fa:heart"},
                                         {"FavouriteSong", "Favourite song", "fa:music"}};
}  // namespace

// Creates the widgets and hands them to the reveal and to this component through arrays sharing
// one category index. That index must match the order of kCategories and of the Category enum, or
// a result would appear beside the wrong name.
MusicAwardsManager& MusicAwardsManager::Build(ui::Node& panel) {
    auto scope = panel.ui().Building();
    ui::Node& body = panel.AddChild("Awards");
    body.SetStretch(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);

    ui::Image& trophy = kit::Icon(body, "Trophy", "fa:trophy", 120, AnimationAwards::kWinner);
    trophy.node().Place({0.5f, 1}, {0, -90}, {120, 120});
    ui::Text& title = kit::Label(body, "Year", "", theme::kTitle, theme::kText);
    title.bold = true;
    title.node().Place({0.5f, 1}, {0, -200}, {kWidth, 80});
    ui::Text& line = kit::LocalLabel(body, "Line", "AwardsNight", "The industry looks back on the year in music.", theme::kCaption,
                                     theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -268}, {kWidth, 56});

    // The six categories; results slide in from the right, out of sight until their turn.
    ui::Node& rows = body.AddChild("Categories");
    rows.Place({0.5f, 1}, {0, -kRowsTop}, {kWidth, 6 * kRowHeight + 5 * theme::kRowGap}, {0.5f, 1});
    // Clips whatever lies outside the rows, which is what hides the results waiting to the right.
    rows.Add<ui::RectMask>();

    auto& reveal = body.Add<AnimationAwards>();
    reveal.sprite = {"fa:f0a3", "fa:trophy"};
    reveal.shakeMagnitude = 10;  // canvas units
    std::array<ui::Node*, 6> moving{};
    std::vector<ui::Image*> pulses;
    for (std::size_t k = 0; k < 6; ++k) {
        const float place = static_cast<float>(k);
        ui::Node& row = rows.AddChild("Category" + std::to_string(k));
        row.Place({0.5f, 1}, {0, -place * (kRowHeight + theme::kRowGap)}, {kWidth, kRowHeight}, {0.5f, 1});
        kit::Card(row);
        ui::Image& icon = kit::Icon(row, "Pulse", kCategories[k].icon, 64, theme::kAccent);
        icon.node().Place({0, 0.5f}, {theme::kSpace4 + 40, 0}, {80, 80});
        ui::Text& name = kit::LocalLabel(row, "Name", kCategories[k].key, kCategories[k].english, theme::kBody, theme::kText,
                                         ui::TextAnchor::MiddleLeft);
        name.wrap = false;
        name.autoSize = true;
        name.node().Place({0, 0.5f}, {theme::kSpace4 + 100, 0}, {kWidth - 2 * theme::kSpace4 - 100 - kBadge - theme::kSpace3, 60}, {0, 0.5f});

        const ui::Vec2 slot{kWidth / 2 - theme::kSpace4 - kBadge / 2, 0};
        ui::Node& target = row.AddChild("Slot");
        target.Place({0.5f, 0.5f}, slot, {kBadge, kBadge});
        ui::Node& result = row.AddChild("Result");
        // Half a row width beyond the slot. The slot's centre is 444 - kSpace4, so the result
        // waits at 936 - kSpace4, well past the edge at 492.
        result.Place({0.5f, 0.5f}, {slot.x + kWidth / 2, 0}, {kBadge, kBadge});  // past the mask's right edge
        ui::Image& badge = kit::Icon(result, "Badge", "fa:f056", kBadge, theme::kTextSecondary);
        badge.node().SetStretch();
        ui::Image& winner = kit::Icon(result, "Winner", "fa:trophy", kBadge, {1, 1, 1, 0});
        winner.node().SetStretch();

        // The even entry is the node that moves and the odd one its destination; the image array
        // below pairs badge and trophy the same way.
        reveal.AnimationObj[2 * k] = &result;
        reveal.AnimationObj[2 * k + 1] = &target;
        reveal.AnimationObj2[k] = &icon.node();
        reveal.AnimationImage[k] = &icon;
        reveal.image[2 * k] = &badge;
        reveal.image[2 * k + 1] = &winner;
        moving[k] = &result;
        pulses.push_back(&icon);
    }
    ui::Button& next = kit::PrimaryButton(body, "Continue", "Continue", "Continue");
    next.node().Place({0.5f, 0}, {0, 40}, {kWidth, theme::kPrimaryButton}, {0.5f, 0});
    next.SetInteractable(false);
    reveal.InteractButton = &next;

    auto& m = body.Add<MusicAwardsManager>();
    m.TextYear = &title;
    m.animationAwards = &reveal;
    m.ObjsPos = moving;
    // ObjsPos is filled only after the component was added, so the resting places are recorded
    // here without depending on when Awake runs.
    for (std::size_t k = 0; k < 6; ++k) m.Positions[k] = moving[k]->LocalPosition();
    m.images = pulses;
    // The listener holds a reference to the component; button and component both belong to the
    // same body.
    next.onClick.AddListener([&m] { m.NextBack(); });
    return m;
}
