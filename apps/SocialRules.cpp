// SocialRules: the social apps' rules.
#include "apps/SocialRules.h"

#include <cmath>

#include "platform/Unicode.h"
#include "promotion/InstPostsCreator.h"
#include "releases/LaunchEngine.h"

namespace social_app {
namespace {

std::int64_t Ceil64(float v) { return launch::CeilStreams(v); }

// Works byte by byte, which is sound for UTF-8 because the space byte never occurs inside a longer
// character. Tabs and other blanks stay.
std::string WithoutSpaces(std::string_view name) {
    std::string s;
    s.reserve(name.size());
    for (const char c : name)
        if (c != ' ') s += c;
    return s;
}

}  // namespace

std::string ClipCaption(std::string_view name, std::int32_t num) { return std::string(name) + "\nSNIPPET #" + std::to_string(num); }

// ---------------------------------------------------------------- following

std::vector<ArtistData> Following(const Array<ArtistData>& roster) {
    std::vector<ArtistData> out;
    if (roster.IsNull()) return out;
    for (const ArtistData& a : roster)
        if (a.friendship > kFollowedAbove) out.push_back(a);
    // Artists with equal names keep their roster order, so the row positions that pick the avatar
    // colours do not shift between calls.
    std::stable_sort(out.begin(), out.end(), [](const ArtistData& a, const ArtistData& b) { return a.artistName.View() < b.artistName.View(); });
    return out;
}

std::string Handle(std::string_view name) { return unicode::ToLower(WithoutSpaces(name)); }

std::string AtName(std::string_view name) { return "@" + WithoutSpaces(name); }

ui::Color AvatarColor(std::size_t position) {
    static const std::array<ui::Color, kAvatarColours> kPalette = {
        ui::Color::Hex("#FFFFFF"), ui::Color::Hex("#C2E3FF"), ui::Color::Hex("#CCB1FF"), ui::Color::Hex("#A3F8FF"), ui::Color::Hex("#A3FFDA"),
        ui::Color::Hex("#A6FFA3"), ui::Color::Hex("#E5FFA3"), ui::Color::Hex("#FFF8A3"), ui::Color::Hex("#FFD499"), ui::Color::Hex("#FFA099"),
        ui::Color::Hex("#FFA5D0"), ui::Color::Hex("#FFA5EA"), ui::Color::Hex("#FDA5FF")};
    // The remainder keeps the index inside the palette: position 12 takes the last colour, 13
    // gives 0 and takes the first again.
    return kPalette[position % kAvatarColours];
}

// ---------------------------------------------------------------- the photo feed

std::optional<std::string> PhotoCaption(std::int32_t num, std::string_view name) {
    const std::string n(name);
    switch (num) {
        case InstPostsCreator::kAnnouncement: return n + "\nANNOUNCE";
        case InstPostsCreator::kFirstSnippet: return n + "\nSNIPPET #1";
        case InstPostsCreator::kSecondSnippet: return n + "\nSNIPPET #2";
        case InstPostsCreator::kReleaseDate: return n + "\nRELEASE\nDATE";
        case InstPostsCreator::kPromotion: return n + "\nPROMOTE";
        case InstPostsCreator::kThirdSnippet: return n + "\nSNIPPET #3";
        // An empty caption is still a caption and blanks the tile's text, whereas nullopt below
        // leaves the tile's own text standing.
        case -1: return std::string();
        default: return std::nullopt;
    }
}

TilePicture PictureOf(std::string_view coverName) {
    if (coverName.empty()) return TilePicture::None;
    if (coverName == "+") return TilePicture::CustomMark;
    return TilePicture::Photo;
}

std::int64_t PhotoReach(float u, std::int32_t n, std::int64_t base) {
    // The inner rounding matters: with u 0.5, base 11 and n 0 the sum 5.5 becomes 6, and 6 x 0.9 =
    // 5.4 becomes 6; rounding once would give 4.95, so 5.
    const std::int64_t views = launch::CeilStreams(u * static_cast<float>(base) + static_cast<float>(n));
    return launch::CeilStreams(static_cast<float>(views) * 0.9f);
}

// ---------------------------------------------------------------- the microblog

Activity CalculateActive(std::int64_t views, float rating) {
    // The zeros hold for a rating above 10, which matches no band, so such a post gets no comments
    // and no likes.
    float a = 0, b = 0;
    if (rating < 3.5f) a = 0.015f, b = 0.078f;
    else if (rating < 5) a = 0.016f, b = 0.083f;
    else if (rating < 7) a = 0.017f, b = 0.088f;
    else if (rating < 9) a = 0.018f, b = 0.098f;
    else if (rating <= 10) a = 0.019f, b = 0.11f;
    const float v = static_cast<float>(views);
    // For 1000 views and a rating of 5, the band below 7 applies: comments 1000 x 0.017 x 0.6 =
    // 10.2, rounded up to 11, and likes 1000 x 0.088 x 0.8 = 70.4, rounded up to 71.
    return {Ceil64(v * a * 0.6f), Ceil64(v * b * 0.8f)};
}

// The first match wins in each list, and a draft is looked at only when no released song has the
// name. The fallback of 5 falls in CalculateActive's band below 7.
float PostRating(std::string_view name, const Array<SongReleased>& released, const List<SongData>& drafts) {
    if (!released.IsNull())
        for (const SongReleased& s : released)
            if (s.SongName == name) return s.SongOVR;
    if (!drafts.IsNull())
        for (const SongData& s : drafts)
            if (s.songName == name) return s.SongOVR;
    return 5;
}

}  // namespace social_app
