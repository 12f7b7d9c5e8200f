// VideosReleased: one music, custom or teaser video of the artist ("VideosReleased{0}.dat"),
// and its store. Videos are found by name and kind: a music video bears its song's title, a
// teaser (of the music kind) the promoted title followed by " [Teaser]", and a custom video
// may bear the title of a music video.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct VideosReleased {
    static constexpr std::string_view kTeaserSuffix = " [Teaser]";
    static constexpr std::string_view kMusicType = "Music";  // music videos and teasers
    static constexpr std::string_view kCustomType = "Custom";

    Text VideoName;
    std::int64_t Views = 0;        // launch views, the base of the daily views
    std::int64_t TotalViews = 0;
    std::int64_t DayViews = 0;
    Text ReleaseStatus;            // "false" made, "true" released, "teaser"
    std::int64_t Budget = 0;
    Text ADstatus;                 // "ABSENT", "FEW", "MEDIUM" or "MANY"
    Text TypeVideo;                // "Music" or "Custom"
    DateTime ReleaseDate;
    Text CoverName;                // photo name, "null" for the default cover
    float remainder = 0;           // income carried to the next day
    float customRating = 0;        // 7 to 9.2, drawn when the record is made
    Array<std::int32_t> commentIndex;  // {pool, comment}, {-1, -1} until one is picked

    // For the reader only; the game makes every video through the constructor below.
    VideosReleased() = default;
    // Draws customRating from `random` (one float in [7, 9.2]).
    VideosReleased(RandomSource& random, Text videoName, std::int64_t views, std::int64_t totalViews, std::int64_t dayViews,
                   Text releaseStatus, std::int64_t budget, Text AdStatus, Text typeVideo, DateTime releaseDate);

    friend bool operator==(const VideosReleased&, const VideosReleased&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<VideosReleased>) {
    using nrbf::Prop;
    using R = VideosReleased;
    static const auto s = nrbf::MakeSchema<R>(
        "VideosReleased", Prop("VideoName", &R::VideoName), Prop("Views", &R::Views), Prop("TotalViews", &R::TotalViews),
        Prop("DayViews", &R::DayViews), Prop("ReleaseStatus", &R::ReleaseStatus), Prop("Budget", &R::Budget),
        Prop("ADstatus", &R::ADstatus), Prop("TypeVideo", &R::TypeVideo), Prop("ReleaseDate", &R::ReleaseDate),
        Prop("CoverName", &R::CoverName), Prop("remainder", &R::remainder), Prop("customRating", &R::customRating),
        Prop("commentIndex", &R::commentIndex));
    return s;
}

class VideosDatabase : public tables::ArrayStore<VideosReleased> {
public:
    static constexpr const char* kFile = "VideosReleased{0}.dat";
    static constexpr tables::ArrayTexts kTexts{"Videos data file not found.", "Error loading Videos data: ",
                                               "Error saving Videos data: ", "All Videos cleared from the database.",
                                               "Error clearing Videos from the database: "};
    explicit VideosDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // The whole table in file order; empty when the file is missing or unreadable (then kept
    // aside and logged).
    Array<VideosReleased> LoadVideos();
    // True when the table was written; a null table is written as an empty one.
    bool SaveVideos(const Array<VideosReleased>& videos);
    void ClearAllVideos() { Clear(); }
    // Removes the first video of exactly that name and saves; true when one was removed
    // and the table written.
    bool DeleteVideoByName(const Text& name);
    // Removes the first made (not released) video of that name and kind, as DeleteVideoByName
    // does: a custom video and a music video may share a name.
    bool DeleteMadeVideo(const Text& name, const Text& typeVideo);
    // Removes the first video of that name and kind, released or not, as DeleteVideoByName does.
    bool DeleteVideo(const Text& name, const Text& typeVideo);
    // A song's title changed: its music video (the first music video of the old title) and its
    // teaser (the first of the old title + " [Teaser]") take the new title, in one load and one
    // save; a custom video of that title keeps it. Says which were found; nothing is written
    // when neither was.
    struct Renamed {
        bool video = false;
        bool teaser = false;
        bool saved = false;
    };
    Renamed RenameSongVideos(const Text& oldTitle, const Text& newTitle);

    // The index of the first video of exactly that name, or -1.
    static int IndexOf(const Array<VideosReleased>& videos, const Text& name);
    // The index of the first video of exactly that name and kind ("Music" or "Custom"), or -1.
    static int IndexOf(const Array<VideosReleased>& videos, const Text& name, const Text& typeVideo);
    // The index of the first made video of exactly that name and kind, or -1.
    static int IndexOfMade(const Array<VideosReleased>& videos, const Text& name, const Text& typeVideo);

    // The rating bonus a video's production budget gives (0 for no budget, up to 2): the video
    // pages' reaction and the year-end music video award both read it.
    static float FoundBonusBudget(std::int64_t budget);

private:
    bool DeleteFirst(const Text& name, const std::function<bool(const VideosReleased&)>& also);
};
