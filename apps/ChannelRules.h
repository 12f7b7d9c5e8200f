// ChannelRules: the video channel's rules as plain values — which videos and releases are
// listed and in what order, how old they read, what a row says, the channel's counts, and
// the viewers' reaction on a video's page (likes, dislikes, comments, the budget bonus).
//
// Sections: texts - ages - lists - rows - counts - reaction - comments.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "core/VideosReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"

class Game;

namespace channel {

// ---------------------------------------------------------------- texts

// The channel's fifteen words by their keys, in this order (indexes are the rules' own).
struct Word {
    const char* key;
    const char* english;
};
inline constexpr std::array<Word, 15> kWords{{{"Subscribers", "subscribers"},
                                              {"Videos", "videos"},
                                              {"5SecondAgo", "5 seconds ago"},
                                              {"DayAgo", "day ago"},
                                              {"DaysAgo", "days ago"},
                                              {"WeekAgo", "week ago"},
                                              {"WeeksAgo", "weeks ago"},
                                              {"MonthAgo", "month ago"},
                                              {"MonthsAgo", "months ago"},
                                              {"YearAgo", "year ago"},
                                              {"YearsAgo", "years ago"},
                                              {"DaysAgo2", "days ago"},
                                              {"MonthsAgo2", "months ago"},
                                              {"YearsAgo2", "years ago"},
                                              {"Comments", "Comments"}}};
using Words = std::array<std::string, kWords.size()>;
enum WordIndex : std::size_t { kSubscribers = 0, kVideos = 1, kCommentsWord = 14 };

// The words in the current language; the first two in lower case, as they follow a count.
Words LoadLocalizeTexts(Game& game);
// The word after a view count ("views").
std::string ViewsWord(Game& game);

// ---------------------------------------------------------------- ages

// Whole days from `from` to `to`, truncated toward zero.
int WholeDays(const DateTime& from, const DateTime& to);
// The label of an age in days; nothing for a negative age (the last label stays).
// Weeks have 7 days, months 28 and years 336.
std::optional<std::string> TimeAgo(int age, const Words& words);
// A video reads its age from the day after its release, an audio release from its day.
inline int VideoAge(int days) { return days - 1; }
inline int AudioAge(int days) { return days; }

// ---------------------------------------------------------------- lists

// The list orders, as the sort buttons number them.
enum Order : int { kLatest = 0, kMostViewed = 1, kOldest = 2 };

// Released videos and teasers (not "false"), stably sorted: 1 most viewed first, 0 newest
// first, anything else oldest first.
std::vector<const VideosReleased*> SortedVideos(const Array<VideosReleased>& videos, int order);
// Every release, stably sorted: 1 by the video service's music page streams, 0 newest first,
// anything else oldest first.
std::vector<const SongReleased*> SortedSongs(const Array<SongReleased>& songs, int order);
// A video is listed from the day after its release; an audio release from its release day.
inline bool VideoListed(int days) { return days >= 1; }
inline bool AudioListed(int days) { return days >= 0; }

// The all-time streams on the video service's music page (0 when the array is short).
std::int64_t MusicPageStreams(const SongReleased& song);

// ---------------------------------------------------------------- rows

// The feats a video's title names: for a music video those of its song, for a teaser those of
// the released song (else the song in production) of its name less " [Teaser]".
struct Feats {
    std::string feat1, feat2;
};
const SongReleased* FirstReleased(const Array<SongReleased>& songs, std::string_view name);
const SongData* FirstDraft(const List<SongData>& drafts, std::string_view name);
// A teaser's name less " [Teaser]" (every occurrence, as the name was made).
std::string WithoutTeaser(std::string_view name);

// The row texts: the title line, then the count, the views word and the age in small grey
// type. `views` and `time` are written as given.
std::string VideoRowText(const VideosReleased& video, const Feats& feats, std::string_view nameArtist, std::string_view views,
                         std::string_view time, std::string_view word);
std::string AudioRowText(const SongReleased& song, std::string_view nameArtist, std::string_view views, std::string_view time,
                         std::string_view word);
// The feats of a video's row: nothing for a custom video or a song that is gone.
Feats RowFeats(const VideosReleased& video, const Array<SongReleased>& songs, const List<SongData>& drafts);

// ---------------------------------------------------------------- counts

// Uploads and their views: every released video and teaser, and every release at least one
// whole day old (with its music page streams).
struct ChannelCount {
    std::int32_t videosCount = 0;
    std::int64_t Allviews = 0;
};
ChannelCount VideosCount(const Array<VideosReleased>& videos, const Array<SongReleased>& songs, const DateTime& today);
// The verification badge follows the name from 100,000 subscribers on.
inline constexpr std::int64_t kBadgeFrom = 100000;
std::string NameWithBadge(std::string_view name, std::int64_t subscribers);
// A full number with blanks between the thousands ("1 234 567").
std::string SpacedNumber(std::int64_t value);

// ---------------------------------------------------------------- reaction

// The budget bonus a video's production budget gives its rating (0 to 2).
float FoundBonusBudget(std::int64_t budget);
// Likes and dislikes shrink for videos launched with more than 5,000,000 views.
std::int64_t DebuffViews(std::int64_t amount, std::int64_t launchViews);

struct Reaction {
    std::int64_t likes = 0;
    std::int64_t dislikes = 0;
    std::int64_t amountComments = 0;
    float pickRating = 0;  // the rating a new comment's pool is chosen by
};
// A music video's (teasers included) viewers: `rating` is the budget bonus plus the song's.
Reaction MusicReaction(std::int64_t totalViews, std::string_view adStatus, float rating);
// Any other video's viewers: `rating` is the budget bonus plus its own rating.
Reaction CustomReaction(std::int64_t totalViews, std::string_view adStatus, float rating);

// The song's rating a music video is judged by: the released song's, else the draft's, else
// the mean of the album's tracks found in either (drafts first); nothing when none is found.
std::optional<float> SongRating(std::string_view songName, const Array<SongReleased>& songs, const List<SongData>& drafts,
                                const Array<AlbumData>& albums);

// ---------------------------------------------------------------- comments

// The five viewer-comment pools, harsh to enthusiastic. Their sizes and order are fixed:
// stored comments point into them.
inline constexpr std::array<std::size_t, 5> kPoolSizes{9, 8, 9, 7, 9};
// The pool (1 to 5) a new comment comes from at that rating.
int PoolFor(float rating);
// The comment at {pool, entry} in the current language; nothing for an index outside its pool.
std::optional<std::string> Comment(Game& game, int pool, int entry);
// The English text of a comment (for tests and the tool), empty outside the pools.
std::string_view CommentEnglish(int pool, int entry);
// Whether a stored index names no comment yet ({-1, -1}, or missing).
bool NoCommentYet(const Array<std::int32_t>& index);

}  // namespace channel
