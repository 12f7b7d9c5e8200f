// SocialRules: what the three social apps (photo feed, short videos, microblog) compute, as
// plain functions: the post order, who the artist follows and how a followed artist reads,
// the badge thresholds, the photo tile's caption, a custom photo post's reach, and the
// microblog's comments and likes.
//
// Sections: the apps - posts - following - the photo feed - the microblog.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArtistData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/List.h"
#include "platform/ui/Geometry.h"

class RandomSource;

namespace social_app {

// ---------------------------------------------------------------- the apps

struct AppRules {
    const char* avatarKey;
    std::int64_t badgeFrom;     // followers from which the name carries the badge
    std::size_t firstPage;      // rows shown at first in faster mode
    std::size_t nextPage;       // rows each scroll to the end adds
};
inline constexpr AppRules kPhotos{"Insta", 250000, 15, 6};
inline constexpr AppRules kShorts{"TikTok", 500000, 12, 6};
inline constexpr AppRules kMicroblog{"Twit", 50000, 8, 5};

// Near the end of a list: the scroll view's last tenth (1 at the top, 0 at the bottom).
inline constexpr float kPageAt = 0.1f;
// A post costs this much energy.
inline constexpr std::int32_t kPostEnergy = 20;

// ---------------------------------------------------------------- posts

// The posts newest first; posts of one date stand by ID, highest first.
template <class R>
std::vector<const R*> NewestFirst(const Array<R>& posts) {
    std::vector<const R*> out;
    if (posts.IsNull()) return out;
    out.reserve(posts.Length());
    for (const R& p : posts) out.push_back(&p);
    std::stable_sort(out.begin(), out.end(), [](const R* a, const R* b) {
        if (a->ReleaseDate != b->ReleaseDate) return a->ReleaseDate > b->ReleaseDate;
        return a->ID > b->ID;
    });
    return out;
}

// A short clip's caption: "{name}\nSNIPPET #{num}".
std::string ClipCaption(std::string_view name, std::int32_t num);

// ---------------------------------------------------------------- following

// Followed: friendship strictly above 75.
inline constexpr float kFollowedAbove = 75.0f;
// A followed artist whose feat fee is at least this carries the badge.
inline constexpr std::int64_t kBadgeFee = 2500;

// The roster artists the artist follows, by name (a stable sort of the roster).
std::vector<ArtistData> Following(const Array<ArtistData>& roster);

// The name with every space removed, in lower case ("Big Sean" -> "bigsean").
std::string Handle(std::string_view name);
// "@" and the name with every space removed, its case kept (the artist's own handle).
std::string AtName(std::string_view name);

// The 13 colours of the round avatars of the following lists, by row position; a list longer
// than the palette starts it again.
inline constexpr std::size_t kAvatarColours = 13;
ui::Color AvatarColor(std::size_t position);

// ---------------------------------------------------------------- the photo feed

// The tile's caption by post kind; nothing for a kind without one (the tile keeps its own).
std::optional<std::string> PhotoCaption(std::int32_t num, std::string_view name);

// What a tile's picture shows.
enum class TilePicture { None, CustomMark, Photo };
TilePicture PictureOf(std::string_view coverName);

// The reach of a custom photo post before the failure cut: ceil(0.9 x ceil(u x base + n)), in
// single precision; the base is the photo feed's (InstPostsCreator::Base).
std::int64_t PhotoReach(float u, std::int32_t n, std::int64_t base);

// ---------------------------------------------------------------- the microblog

struct Activity {
    std::int64_t comments = 0;
    std::int64_t likes = 0;
    friend bool operator==(const Activity&, const Activity&) = default;
};
// A post's comments and likes from its views and its song's rating.
Activity CalculateActive(std::int64_t views, float rating);
// The rating of a post's song: the released song of that name, else the draft, else 5.
float PostRating(std::string_view name, const Array<SongReleased>& released, const List<SongData>& drafts);

}  // namespace social_app
