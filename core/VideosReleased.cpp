// VideosReleased: the video table.
#include "core/VideosReleased.h"

#include <string>

// Creates video records and edits their table, always as a whole: an edit loads all rows, finds
// one by a linear search, changes it in memory and writes everything back. The public deletes
// share DeleteFirst and differ only in the extra condition they hand it. The index searches work
// on a table the caller has already loaded, and the first match in table order wins. The budget
// bonus is a pure calculation that touches no table.
VideosReleased::VideosReleased(RandomSource& random, Text videoName, std::int64_t views, std::int64_t totalViews,
                               std::int64_t dayViews, Text releaseStatus, std::int64_t budget, Text AdStatus, Text typeVideo,
                               DateTime releaseDate)
    : VideoName(std::move(videoName)), Views(views), TotalViews(totalViews), DayViews(dayViews),
      ReleaseStatus(std::move(releaseStatus)), Budget(budget), ADstatus(std::move(AdStatus)), TypeVideo(std::move(typeVideo)),
      ReleaseDate(releaseDate), CoverName("null"), remainder(0), customRating(random.Range(7.0f, 9.2f)),
      commentIndex({-1, -1}) {}

Array<VideosReleased> VideosDatabase::LoadVideos() { return Load(); }

bool VideosDatabase::SaveVideos(const Array<VideosReleased>& videos) {
    // A null table is written as an empty one, so that every reader gets a table back.
    if (videos.IsNull()) return Save(Array<VideosReleased>(std::vector<VideosReleased>{}));
    return Save(videos);
}

// A null table counts as having no match, so callers need no check of their own before searching.
int VideosDatabase::IndexOf(const Array<VideosReleased>& videos, const Text& name) {
    if (videos.IsNull()) return -1;
    for (std::size_t i = 0; i < videos.Length(); ++i)
        if (videos[i].VideoName == name) return static_cast<int>(i);
    return -1;
}

int VideosDatabase::IndexOf(const Array<VideosReleased>& videos, const Text& name, const Text& typeVideo) {
    if (videos.IsNull()) return -1;
    for (std::size_t i = 0; i < videos.Length(); ++i)
        if (videos[i].VideoName == name && videos[i].TypeVideo == typeVideo) return static_cast<int>(i);
    return -1;
}

bool VideosDatabase::DeleteVideoByName(const Text& name) { return DeleteFirst(name, [](const VideosReleased&) { return true; }); }

bool VideosDatabase::DeleteVideo(const Text& name, const Text& typeVideo) {
    return DeleteFirst(name, [&typeVideo](const VideosReleased& v) { return v.TypeVideo == typeVideo; });
}

// The status is text, not a flag. With a "true" row followed by a "false" row of the same name and
// kind, the first is passed over and the second removed.
bool VideosDatabase::DeleteMadeVideo(const Text& name, const Text& typeVideo) {
    return DeleteFirst(name, [&typeVideo](const VideosReleased& v) { return v.ReleaseStatus == "false" && v.TypeVideo == typeVideo; });
}

// Applies the same test as DeleteMadeVideo, so on the same table it points at the row that call
// would remove.
int VideosDatabase::IndexOfMade(const Array<VideosReleased>& videos, const Text& name, const Text& typeVideo) {
    if (videos.IsNull()) return -1;
    for (std::size_t i = 0; i < videos.Length(); ++i)
        if (videos[i].VideoName == name && videos[i].ReleaseStatus == "false" && videos[i].TypeVideo == typeVideo)
            return static_cast<int>(i);
    return -1;
}

bool VideosDatabase::DeleteFirst(const Text& name, const std::function<bool(const VideosReleased&)>& also) {
    auto& log = game_.Logger();
    const std::string shown(name.View());
    try {
        auto videos = LoadVideos();
        // Stays -1 for a null table too, which then leaves through the not-found path before its
        // rows are touched.
        int at = -1;
        if (!videos.IsNull())
            for (std::size_t i = 0; i < videos.Length(); ++i)
                if (videos[i].VideoName == name && also(videos[i])) {
                    at = static_cast<int>(i);
                    break;
                }
        if (at < 0) {
            log.Warning("Video '" + shown + "' not found.");
            return false;
        }
        auto& rows = videos.Vec();
        // Later rows move down by one, so an index found before the delete may no longer fit.
        rows.erase(rows.begin() + at);
        if (!SaveVideos(videos)) {
            log.Error("Error deleting video: the table could not be written");
            return false;
        }
        log.Info("Video '" + shown + "' deleted successfully.");
        return true;
    } catch (const std::exception& e) {
        // A failure ends as false, just like a missing video; only the log tells them apart.
        log.Error(std::string("Error deleting video: ") + e.what());
        return false;
    }
}

// Unlike DeleteFirst, this catches nothing: an exception passes to the caller.
VideosDatabase::Renamed VideosDatabase::RenameSongVideos(const Text& oldTitle, const Text& newTitle) {
    Renamed r;
    auto videos = LoadVideos();
    const Text music(VideosReleased::kMusicType);
    const int video = IndexOf(videos, oldTitle, music);
    const std::string teaserName = std::string(oldTitle.View()) + std::string(VideosReleased::kTeaserSuffix);
    // Both rows are looked up before either is renamed. Otherwise, renaming "X" to "X [Teaser]"
    // could make this search find the music video itself.
    const int teaser = IndexOf(videos, Text(teaserName), music);
    if (video >= 0) {
        videos[static_cast<std::size_t>(video)].VideoName = newTitle;
        r.video = true;
    }
    if (teaser >= 0) {
        videos[static_cast<std::size_t>(teaser)].VideoName =
            Text(std::string(newTitle.View()) + std::string(VideosReleased::kTeaserSuffix));
        r.teaser = true;
    }
    // `saved` is false both when nothing matched and when the write failed; the other two flags
    // show which.
    if (r.video || r.teaser) r.saved = SaveVideos(videos);
    return r;
}

float VideosDatabase::FoundBonusBudget(std::int64_t b) {
    // Without this case a budget of 0 would fall into the first step and earn 0.1.
    if (b == 0) return 0.0f;
    struct Step {
        std::int64_t below;
        float bonus;
    };
    // Upper bounds are exclusive here: 99 gives 0.1, but 100 gives 0.2. The steps must stay in
    // ascending order, because the first one that fits is returned.
    static constexpr Step kBelow[] = {{100, 0.1f},     {500, 0.2f},     {1000, 0.3f},     {2500, 0.4f},    {5000, 0.5f},
                                      {10000, 0.6f},   {25000, 0.7f},   {50000, 0.8f},    {100000, 0.9f},  {250000, 1.0f},
                                      {500000, 1.1f},  {1000000, 1.2f}, {2500000, 1.3f},  {5000000, 1.4f}, {7500000, 1.5f}};
    for (const Step& s : kBelow)
        if (b < s.below) return s.bonus;
    // From here the bounds are inclusive, despite the field's name: 7500000 and 10000000 both give
    // 1.6, and 10000001 gives 1.7.
    static constexpr Step kAtMost[] = {{10000000, 1.6f}, {25000000, 1.7f}, {50000000, 1.8f}, {100000000, 1.9f}};
    for (const Step& s : kAtMost)
        if (b <= s.below) return s.bonus;
    return 2.0f;
}
