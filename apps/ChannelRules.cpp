// ChannelRules: the video channel's lists, labels, counts and the viewers' reaction.
#include "apps/ChannelRules.h"

#include <algorithm>
#include <cmath>

#include "core/Localization.h"
#include "core/RemixTitle.h"
#include "core/VideosReleased.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/Unicode.h"

namespace channel {

// ---------------------------------------------------------------- texts

Words LoadLocalizeTexts(Game& game) {
    Words out;
    // With no table loaded the English defaults are used directly, and no lookup is made.
    const bool table = game.Get<LocalizationLoader::State>().localizedText.has_value();
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        out[i] = table ? LocalizationCont::UpdateTextStatic(game, kWords[i].key, kWords[i].english).ToString() : kWords[i].english;
        // The words up to and including kVideos are lowercased because they stand inside a line,
        // after a number for instance. The English defaults used without a table are taken as
        // written.
        if (table && i <= kVideos) out[i] = unicode::ToLower(out[i]);
    }
    return out;
}

// Reads slot 4 of the general table, so that slot must exist: a table of four entries or fewer
// gives the English word.
std::string ViewsWord(Game& game) {
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    return !general.IsNull() && general.Length() > 4 ? general[4].ToString() : "views";
}

// ---------------------------------------------------------------- ages

int WholeDays(const DateTime& from, const DateTime& to) { return (to - from).Days(); }

// Turns whole days into an age, with weeks of 7 days, months of 28 and years of 336 (12 * 28). A
// date still to come gives no text. Divisions round down: 20 days is 20 / 7 = 2 weeks, 139 days is
// 139 / 28 = 4 months, and 700 days is 700 / 336 = 2 years.
std::optional<std::string> TimeAgo(int n, const Words& w) {
    const auto count = [&w](int k, std::size_t word) { return std::to_string(k) + " " + w[word]; };
    if (n < 0) return std::nullopt;
    if (n == 0) return w[2];
    if (n == 1) return count(1, 3);
    // Counts of 2 to 4 and counts from 5 up use different words, because some languages have
    // separate plural forms for them. Days use words 11 and 4, months 8 and 12, years 13 and 10.
    if (n <= 4) return count(n, 11);
    if (n <= 6) return count(n, 4);
    if (n <= 13) return count(1, 5);
    // At most 28 / 7 = 4 weeks come out, so weeks need no word for five and more.
    if (n <= 28) return count(n / 7, 6);
    if (n <= 55) return count(1, 7);
    // 139 is the last day that still divides to 4 months; 140 / 28 = 5 moves on to the other
    // plural.
    if (n <= 139) return count(n / 28, 8);
    if (n <= 336) return count(n / 28, 12);
    // Starts at day 337, so `y` is at least 1; day 336 itself was still shown as 12 months.
    const int y = n / 336;
    if (y == 1) return count(1, 9);
    if (y <= 4) return count(y, 13);
    return count(y, 10);
}

// ---------------------------------------------------------------- lists

std::int64_t MusicPageStreams(const SongReleased& s) {
    // Slot 3 is the video service's music page, the same platform number YTmusicManager uses. A
    // song with a missing or shorter array counts as zero streams.
    return !s.TotalStreamsPlat.IsNull() && s.TotalStreamsPlat.Length() > 3 ? s.TotalStreamsPlat[3] : 0;
}

// Returns pointers into `videos`, so the array must outlive the result. Teasers stay in, since the
// filter drops just the status "false". Any order other than the two named ones means oldest
// first.
std::vector<const VideosReleased*> SortedVideos(const Array<VideosReleased>& videos, int order) {
    std::vector<const VideosReleased*> v;
    if (videos.IsNull()) return v;
    for (const auto& x : videos)
        if (x.ReleaseStatus != "false") v.push_back(&x);
    // The sorts are stable, so videos with equal views or the same date keep the order of the
    // table and the list does not shuffle between showings.
    if (order == kMostViewed)
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->TotalViews > b->TotalViews; });
    else if (order == kLatest)
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->ReleaseDate > b->ReleaseDate; });
    else
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->ReleaseDate < b->ReleaseDate; });
    return v;
}

// Works as SortedVideos does, including the borrowed pointers, but takes the songs without a
// filter and ranks views by the music page's streams.
std::vector<const SongReleased*> SortedSongs(const Array<SongReleased>& songs, int order) {
    std::vector<const SongReleased*> v;
    if (songs.IsNull()) return v;
    for (const auto& x : songs) v.push_back(&x);
    if (order == kMostViewed)
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return MusicPageStreams(*a) > MusicPageStreams(*b); });
    else if (order == kLatest)
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->ReleaseDate > b->ReleaseDate; });
    else
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->ReleaseDate < b->ReleaseDate; });
    return v;
}

// ---------------------------------------------------------------- rows

namespace {

// Ends in a line break, so what is appended after it starts the row's second line in small grey
// type.
constexpr std::string_view kSmallGrey = "<size=28><color=#969696><line-height=125%>\n";
constexpr std::string_view kEnd = "</color></size>";

// "artist[, feat1[, feat2]] - title" + tag, then the second line.
std::string TitleRow(std::string_view lead, const Feats& f, std::string_view title, std::string_view tag, std::string_view views,
                     std::string_view time, std::string_view word) {
    // A full row reads "A, B, C - Song [Audio]" with "1.2K views • 3 days ago" below it. The
    // second feat is looked at inside the first one's branch, so it is not shown alone.
    std::string s(lead);
    if (!f.feat1.empty()) {
        s += ", " + f.feat1;
        if (!f.feat2.empty()) s += ", " + f.feat2;
    }
    s += " - ";
    s += title;
    s += tag;
    s += kSmallGrey;
    s += std::string(views) + " " + std::string(word) + " • " + std::string(time);
    s += kEnd;
    return s;
}

}  // namespace

// The first match wins when names repeat, and the comparison is exact. The pointer goes into
// `songs` and is good for as long as that array is.
const SongReleased* FirstReleased(const Array<SongReleased>& songs, std::string_view name) {
    if (songs.IsNull()) return nullptr;
    for (const auto& s : songs)
        if (s.SongName == name) return &s;
    return nullptr;
}

const SongData* FirstDraft(const List<SongData>& drafts, std::string_view name) {
    if (drafts.IsNull()) return nullptr;
    for (const auto& s : drafts)
        if (s.songName == name) return &s;
    return nullptr;
}

// Removes the suffix wherever it occurs, not just at the end. The search resumes at the cut, where
// the text has moved up. The loop ends only because the suffix is not empty; an empty one would
// match for ever.
std::string WithoutTeaser(std::string_view name) {
    std::string s(name);
    const std::string_view suffix = VideosReleased::kTeaserSuffix;
    for (auto at = s.find(suffix); at != std::string::npos; at = s.find(suffix, at)) s.erase(at, suffix.size());
    return s;
}

Feats RowFeats(const VideosReleased& video, const Array<SongReleased>& songs, const List<SongData>& drafts) {
    Feats f;
    // Custom videos have no song behind them, so they carry no feats.
    if (video.TypeVideo != "Music") return f;
    const bool teaser = video.ReleaseStatus == "teaser";
    const std::string name = teaser ? WithoutTeaser(video.VideoName.View()) : video.VideoName.ToString();
    // A teaser may come before its song is out: its name is first stripped of the suffix, then
    // looked for among the released songs and after that among the drafts. Other music videos are
    // matched with released songs alone.
    if (const SongReleased* s = FirstReleased(songs, name)) {
        f = {s->Feat1.ToString(), s->Feat2.ToString()};
    } else if (const SongData* d = teaser ? FirstDraft(drafts, name) : nullptr) {
        f = {d->Feat1.ToString(), d->Feat2.ToString()};
    }
    // A second feat only counts beside a first.
    if (f.feat1.empty()) f.feat2.clear();
    return f;
}

std::string VideoRowText(const VideosReleased& v, const Feats& feats, std::string_view nameArtist, std::string_view views,
                         std::string_view time, std::string_view word) {
    const std::string name = remix::Shown(v.VideoName.View());
    // A custom video shows its own title with no artist in front and no tag after it.
    if (v.TypeVideo != "Music")
        return name + " " + std::string(kSmallGrey) + std::string(views) + " " + std::string(word) + " • " + std::string(time) +
               std::string(kEnd);
    const bool teaser = v.ReleaseStatus == "teaser";
    return TitleRow(nameArtist, feats, name, teaser ? "" : " [Music Video]", views, time, word);
}

std::string AudioRowText(const SongReleased& s, std::string_view nameArtist, std::string_view views, std::string_view time,
                         std::string_view word) {
    // For a collaboration Feat1 holds the leading artist. That name goes into the lead with the
    // player's after it, and the feats are passed empty so it does not appear twice.
    const std::string title = remix::Shown(s.SongName.View());
    // Another artist's song with the artist on it: that artist leads.
    if (!s.Collaborate.IsNullOrEmpty())
        return TitleRow(s.Feat1.ToString() + ", " + std::string(nameArtist), {}, title, " [Audio]", views, time, word);
    Feats f{s.Feat1.ToString(), s.Feat2.ToString()};
    if (f.feat1.empty()) f = {};
    return TitleRow(nameArtist, f, title, " [Audio]", views, time, word);
}

// ---------------------------------------------------------------- counts

ChannelCount VideosCount(const Array<VideosReleased>& videos, const Array<SongReleased>& songs, const DateTime& today) {
    // Videos count unless their status is "false", so teasers are included. Songs count from the
    // first whole day after release: one that came out today has WholeDays 0 and adds neither its
    // streams nor an item.
    ChannelCount c;
    if (!videos.IsNull())
        for (const auto& v : videos)
            if (v.ReleaseStatus != "false") {
                c.Allviews += v.TotalViews;
                ++c.videosCount;
            }
    if (!songs.IsNull())
        for (const auto& s : songs)
            if (WholeDays(s.ReleaseDate, today) >= 1) {
                c.Allviews += MusicPageStreams(s);
                ++c.videosCount;
            }
    return c;
}

std::string NameWithBadge(std::string_view name, std::int64_t subscribers) {
    std::string s(name);
    // The limit itself already earns the badge, which is a sprite tag that the text component has
    // to render as rich text.
    if (subscribers >= kBadgeFrom) s += " <sprite name=verification>";
    return s;
}

// The "N0" format groups thousands with commas, which are then swapped for spaces: 1234567 becomes
// "1,234,567" and then "1 234 567".
std::string SpacedNumber(std::int64_t value) {
    std::string s = NumberFormat::Format(value, "N0");
    std::replace(s.begin(), s.end(), ',', ' ');
    return s;
}

// ---------------------------------------------------------------- reaction

float FoundBonusBudget(std::int64_t b) { return VideosDatabase::FoundBonusBudget(b); }

// Scales `a` by a factor chosen from `v`, and rounds down. With a = 1000 and v = 60000000 the
// first step passed is 50000000, so the result is 1000 * 0.79 = 790. At exactly 5000000 or less
// `a` comes back unchanged. The product is taken in float, so large values lose their last digits.
std::int64_t DebuffViews(std::int64_t a, std::int64_t v) {
    struct Step {
        std::int64_t above;
        float factor;
    };
    // Must stay sorted from the highest limit down, as the loop stops at the first step that `v`
    // exceeds.
    static constexpr Step kSteps[] = {{300000000, 0.52f}, {200000000, 0.57f}, {150000000, 0.62f}, {125000000, 0.66f},
                                      {100000000, 0.71f}, {75000000, 0.76f},  {50000000, 0.79f},  {35000000, 0.83f},
                                      {20000000, 0.87f},  {10000000, 0.90f},  {5000000, 0.92f}};
    for (const Step& s : kSteps)
        if (v > s.above) return static_cast<std::int64_t>(std::floor(static_cast<float>(a) * s.factor));
    return a;
}

namespace {

// One table row: `below` is the rating it ends before, and the other two are the values for music
// videos and custom videos.
struct Column {
    float below;
    float music;
    float other;
};
// The view share by rating.
constexpr Column kShare[] = {{1, 0.03f, 0.03f},    {2, 0.035f, 0.035f}, {3, 0.04f, 0.04f},   {4, 0.045f, 0.045f},
                             {5, 0.05f, 0.05f},    {6, 0.055f, 0.055f}, {7, 0.061f, 0.06f},  {8, 0.064f, 0.07f},
                             {9, 0.066f, 0.075f},  {9.9f, 0.068f, 0.08f}};
// Used for ratings past the last row of kShare, from 9.9 up. It is not searched, so its `below`
// plays no part.
constexpr Column kShareRest{0, 0.07f, 0.09f};
// The lift of the rating by rating.
constexpr Column kBump[] = {{3, 1.8f, 1.2f}, {4.5f, 2.3f, 1.6f}, {6, 2.1f, 1.5f}, {7.6f, 1.8f, 1.3f}, {8.9f, 1.07f, 0.9f}, {9.5f, 0.48f, 0.45f}};
// The comment divisor by the lifted rating.
constexpr Column kDivisor[] = {{3.5f, 365, 210}, {5, 340, 195}, {7, 320, 185}, {9, 305, 180}, {10, 297, 175}};

float Pick(const Column& c, bool music) { return music ? c.music : c.other; }

// Finds the first row whose limit lies above `r`, so the tables must rise by `below`. Limits are
// exclusive: in kShare a rating of 7 skips the row {7, ...} and takes {8, ...}. Null means `r` is
// past the last row, and callers then use their own value for the top.
template <std::size_t N>
const Column* Row(const Column (&table)[N], float r) {
    for (const Column& c : table)
        if (r < c.below) return &c;
    return nullptr;
}

std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }

// Moves the rating by the amount of advertising: none lifts it, more lowers it, and custom videos
// lose more than music videos. Any other word leaves it unchanged.
float AdShift(std::string_view ad, bool music) {
    if (ad == "ABSENT") return 0.3f;
    if (ad == "MEDIUM") return music ? -0.2f : -0.4f;
    if (ad == "MANY") return music ? -0.8f : -1.1f;
    return 0.0f;
}

}  // namespace

// Takes the viewers who react, `b`, as a share of the views, then splits them by the lifted
// rating. With 10010 views, "MEDIUM" and a rating of 5: b = 10010 * 0.055 rounded up = 551, and
// the rating becomes 5 + 2.1 - 0.2 = 6.9. Then 0.69 * 551 gives 381, likes are 0.74 * 381 = 282,
// dislikes 0.2 * 269 = 54, and comments 6.9 / 320 * 551 = 12, all rounded up.
Reaction MusicReaction(std::int64_t totalViews, std::string_view ad, float r) {
    Reaction out;
    const float t = static_cast<float>(totalViews);
    float c;
    // A perfect 10 is pulled just under the scale's end, and pickRating reports 9.99 for it.
    if (r == 10.0f) {
        r = 9.99f;
        c = 0.07f;
    } else {
        const Column* row = Row(kShare, r);
        c = Pick(row ? *row : kShareRest, true);
    }
    const std::int64_t b = Ceil(t * c);
    // Stored before the lift and the advertising shift, so callers get the video's rating and not
    // the mood derived from it.
    out.pickRating = r;
    // From 9.5 up there is no row and so no lift. For ratings from 0 the smallest result is 0 +
    // 1.8 - 0.8 = 1, so the like share below stays positive.
    if (const Column* bump = Row(kBump, r)) r += bump->music;
    r += AdShift(ad, true);
    float s, divisor;
    // Lift and shift can carry the rating to 10 or more, for example 9.8 + 0.3; capping it keeps
    // the like share under 1.
    if (r >= 10.0f) {
        r = 9.99f;
        s = 0.999f;
        divisor = 297;
    } else {
        s = r / 10.0f;
        const Column* row = Row(kDivisor, r);
        divisor = row ? row->music : 297;
    }
    const float bf = static_cast<float>(b);
    out.likes = Ceil(static_cast<float>(Ceil(s * bf)) * 0.74f);
    // Just a fifth of those who did not like it vote against, so likes and dislikes need not add
    // up to `b`; in the example they make 336 of 551.
    out.dislikes = Ceil(static_cast<float>(b - out.likes) * 0.2f);
    out.amountComments = Ceil(r / divisor * bf);
    return out;
}

// Follows the same steps as MusicReaction with the custom columns and a cap of 9.9. With 10010
// views, "MEDIUM" and a rating of 5: b = 551, the rating becomes 5 + 1.5 - 0.4 = 6.1, likes are
// 0.61 * 551 = 337 rounded up, dislikes the remaining 214, and comments 6.1 / 185 * 551 = 19.
Reaction CustomReaction(std::int64_t totalViews, std::string_view ad, float r) {
    Reaction out;
    const float t = static_cast<float>(totalViews);
    float c;
    if (r == 10.0f) {
        r = 9.9f;
        c = 0.09f;
    } else {
        const Column* row = Row(kShare, r);
        c = Pick(row ? *row : kShareRest, false);
    }
    const std::int64_t b = Ceil(t * c);
    out.pickRating = r;
    if (const Column* bump = Row(kBump, r)) r += bump->other;
    r += AdShift(ad, false);
    float s, divisor;
    if (r >= 10.0f) {
        r = 9.9f;
        s = 0.99f;
        divisor = 175;
    } else {
        s = r / 10.0f;
        const Column* row = Row(kDivisor, r);
        divisor = row ? row->other : 175;
    }
    const float bf = static_cast<float>(b);
    out.likes = Ceil(s * bf);
    // Here everyone who reacts votes, so likes and dislikes add up to `b`. The like share is under
    // 1, which keeps this from going negative.
    out.dislikes = b - out.likes;
    out.amountComments = Ceil(r / divisor * bf);
    return out;
}

// Looks for the name among released songs, then drafts, then albums, so a song hides an album of
// the same name. Nothing found gives no rating, which is different from a rating of zero.
std::optional<float> SongRating(std::string_view name, const Array<SongReleased>& songs, const List<SongData>& drafts,
                                const Array<AlbumData>& albums) {
    if (const SongReleased* s = FirstReleased(songs, name)) return s->SongOVR;
    if (const SongData* d = FirstDraft(drafts, name)) return d->SongOVR;
    if (albums.IsNull()) return std::nullopt;
    for (const auto& a : albums) {
        if (a.albumName != name) continue;
        float sum = 0;
        int count = 0;
        if (!a.songNames.IsNull())
            for (const Text& track : a.songNames) {
                // Within an album the draft is asked before the released song, the reverse of the
                // order used for a single song.
                if (const SongData* d = FirstDraft(drafts, track.View())) {
                    sum += d->SongOVR;
                } else if (const SongReleased* s = FirstReleased(songs, track.View())) {
                    sum += s->SongOVR;
                } else {
                    // A track found in neither table is left out of the average: ratings 6 and 8
                    // beside one unknown track give 14 / 2 = 7.
                    continue;
                }
                ++count;
            }
        // Avoids a division by zero for an album with no known track. The first album of the name
        // decides, and a later one is not tried.
        if (count == 0) return std::nullopt;
        return sum / static_cast<float>(count);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- comments

namespace {

struct Entry {
    const char* key;
    const char* english;
};

// Comments are picked by pool and position, so reordering a pool changes the text an existing pair
// of numbers shows. The pools run from harsh here to glowing in the fifth.
constexpr Entry kPool1[] = {
    {"Comments1v1", "This video was disappointing, expected more..."},
    {"Comments1v2", "What a waste of a good song."},
    {"Comments1v3", "I don't recommend watching, not worth your time."},
    {"Comments1v4", "The editing is a mess, I couldn't finish it."},
    {"Comments1v5", "Nothing here works: not the picture, not the story."},
    {"Comments1v6", "I wanted to like it, but this is just bad."},
    {"Comments1v7", "Looks like it was shot in one afternoon."},
    {"Comments1v8", "Horribly performed!"},
    {"Comments1v9", "Skip this one. Seriously."},
};
// The seventh line reads the same as the third of the first pool but has its own key, so the two
// can be translated differently.
constexpr Entry kPool2[] = {
    {"Comments2v1", "This video is just dull and banal, nothing special"},
    {"Comments2v2", "The song deserved a better video."},
    {"Comments2v3", "Too long and too slow for me."},
    {"Comments2v4", "The idea is fine, the result is not."},
    {"Comments2v5", "I got bored halfway through."},
    {"Comments2v6", "Weak shots, forgettable scenes."},
    {"Comments2v7", "I don't recommend watching, not worth your time."},
    // The same words as the harsh pool's eighth, so they share its translation.
    {"Comments1v8", "Horribly performed!"},
};
constexpr Entry kPool3[] = {
    {"Comments3v1", "Good attempt, but not convincing"},
    {"Comments3v2", "Some nice shots, some boring ones."},
    {"Comments3v3", "The song is better than the video."},
    {"Comments3v4", "Okay for one watch."},
    {"Comments3v5", "I liked the start, the end lost me."},
    {"Comments3v6", "Decent, but I expected a bit more."},
    {"Comments3v7", "A few good ideas, not fully worked out."},
    {"Comments3v8", "Not my favourite, but not bad either."},
    {"Comments3v9", "Not bad, but could be better."},
};
constexpr Entry kPool4[] = {
    {"Comments4v1", "Nice to watch, something to learn"},
    {"Comments4v2", "I like your style, keep it up  :)"},
    {"Comments4v3", "The pictures fit the song really well."},
    {"Comments4v4", "Watched it twice already!"},
    {"Comments4v5", "Good work, the colours are beautiful."},
    {"Comments4v6", "This made my day a little better."},
    {"Comments4v7", "Solid video, waiting for the next one."},
};
constexpr Entry kPool5[] = {
    {"Comments5v1", "Great video, lots of interesting moments"},
    {"Comments5v2", "This is a masterpiece, I'm speechless!"},
    {"Comments5v3", "Can't stop watching this again and again!"},
    {"Comments5v4", "Every frame is a work of art."},
    {"Comments5v5", "The best video of the year, no doubt."},
    {"Comments5v6", "Goosebumps from start to finish!"},
    {"Comments5v7", "This deserves millions of views!"},
    {"Comments5v8", "Absolutely stunning, well done!"},
    {"Comments5v9", "Very impressive! Your video brings lots of positive emotions!"},
};
// The order matters: PoolFor's numbers 1 to 5 index this array after one is taken off.
constexpr std::array<std::span<const Entry>, 5> kPools{kPool1, kPool2, kPool3, kPool4, kPool5};
// Adding or removing a comment stops the build until kPoolSizes is changed to match, so code that
// picks a position by those sizes cannot run past a pool.
static_assert(std::size(kPool1) == kPoolSizes[0] && std::size(kPool2) == kPoolSizes[1] && std::size(kPool3) == kPoolSizes[2] &&
              std::size(kPool4) == kPoolSizes[3] && std::size(kPool5) == kPoolSizes[4]);

// Pools are numbered from 1, entries from 0. The index -1, which NoCommentYet reads as unset,
// gives null like any other position outside the pool.
const Entry* Find(int pool, int entry) {
    if (pool < 1 || pool > 5 || entry < 0) return nullptr;
    const auto& p = kPools[static_cast<std::size_t>(pool - 1)];
    return static_cast<std::size_t>(entry) < p.size() ? &p[static_cast<std::size_t>(entry)] : nullptr;
}

}  // namespace

// The first limit belongs to the lower pool and the others to the upper: 2.0 is still pool 1,
// while 4.0 is pool 3, 7.0 pool 4 and 8.5 pool 5.
int PoolFor(float r) {
    if (r <= 2.0f) return 1;
    if (r < 4.0f) return 2;
    if (r < 7.0f) return 3;
    if (r < 8.5f) return 4;
    return 5;
}

std::optional<std::string> Comment(Game& game, int pool, int entry) {
    const Entry* e = Find(pool, entry);
    if (!e) return std::nullopt;
    // A table without the key shows the English words, never a placeholder.
    return LocalizationCont::UpdateTextStatic(game, e->key, e->english).ToString();
}

// Needs no game and no table. A bad pair gives an empty string here, where Comment gives no value.
std::string_view CommentEnglish(int pool, int entry) {
    const Entry* e = Find(pool, entry);
    return e ? e->english : "";
}

// A missing array or one shorter than two counts as unset, and the length test must come before
// the slots are read. If just one of the two is -1, a comment has been chosen.
bool NoCommentYet(const Array<std::int32_t>& index) {
    return index.IsNull() || index.Length() < 2 || (index[0] == -1 && index[1] == -1);
}

}  // namespace channel
