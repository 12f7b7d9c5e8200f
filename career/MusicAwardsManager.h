// MusicAwardsManager: the year-end music awards on the eve of a new year. Each showing judges
// the year that ends in six categories (won, nominated or passed over, drawn with chances that
// grow with the year's albums, videos, songs, posts and fans), adds the hype, writes the year
// into the artist's wiki and plays the reveal; leaving marks the ceremony as seen and reopens
// the phone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "core/VideosReleased.h"
#include "platform/ui/Widgets.h"

class AnimationAwards;
class RandomSource;

namespace year_awards {

// Category indices: the place of each result in the wiki's array.
enum Category : std::size_t { kArtistOfTheYear = 0, kDebutAlbum, kFavouriteVideo, kSocialArtist, kFavouriteArtist, kFavouriteSong };

// What the year gave the artist.
struct Year {
    Array<AlbumData> albums;
    Array<VideosReleased> videos;
    Array<SongReleased> songs;
    std::int32_t posts = 0;  // microblog and photo-feed posts of the year
    std::int64_t fans = 0;
};

struct Verdict {
    std::array<std::int32_t, 6> results{-1, -1, -1, -1, -1, -1};  // -1 passed over, 0 nominated, 1 won
    std::array<bool, 6> badge{};   // the result badge shows (a nomination's may stay hidden)
    float hype = 0;                // the gains, summed
    std::int32_t points = 0;       // AwardsAll
    std::int32_t favouriteSocial = 0;
};

// Judges the six categories in their order, drawing from `random` as the ceremony does.
// `favouriteSocial` carries over from an earlier showing of the same screen.
Verdict Judge(RandomSource& random, std::int32_t year, const Year& what, std::int32_t favouriteSocial);

// The chance of the music-video award for the best score (0 at exactly 9.5).
std::int32_t VideoChance(float best);

}  // namespace year_awards

class MusicAwardsManager : public ui::Component {
public:
    AnimationAwards* animationAwards = nullptr;
    ui::Text* TextYear = nullptr;
    std::array<ui::Node*, 6> ObjsPos{};
    std::vector<ui::Image*> images;
    std::array<ui::Vec3, 6> Positions{};
    std::int32_t Year = 0;
    std::int32_t FavouriteSocial = 0;
    std::int32_t AwardsAll = 0;
    std::array<std::int32_t, 6> NominationsWiki{-1, -1, -1, -1, -1, -1};
    std::int32_t AmountPosts = 0;
    // Badge looks: before a result, and the two pictures of the reveal.
    std::string idleSprite = "fa:f056";
    ui::Color idleColor{0.639f, 0.667f, 0.722f, 0.35f};

    // The year of the ceremony: the preference "YearAwards", 2024 when it was never set.
    static int YearOf(Game& game);
    // The year's releases, videos, posts and fans, as the stores hold them.
    static year_awards::Year Gather(Game& game, std::int32_t year);
    void ResetScene();
    // Leaves the ceremony: "NewYearAwards" becomes 1 and the phone scene loads again.
    void NextBack();
    // Lays the screen out on its panel and returns its component.
    static MusicAwardsManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
};
