// ChannelModel: what the video channel's panels share — the tables read at each showing,
// the channel's words, the run-wide list choice, the previews and the avatar.
#pragma once

#include <string>

#include "apps/ChannelRules.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "core/VideosReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"
#include "platform/ui/Widgets.h"

class Game;

namespace channel {

// The run's list choice, kept while the app is hidden and shown again (never saved).
struct Statics {
    int SortType = 0;    // 0 videos, 1 audio releases
    int SortStatus = 0;  // 0 latest, 1 most viewed, 2 oldest
    // The kind of the video whose page opens, beside its name (hand_over::kSelectedName): a
    // custom video and a music video may share a name. Empty: the first video of the name.
    Text SelectedType = Text::Empty();
};

// The tables as a showing reads them.
struct Model {
    Array<SongReleased> SavedSongs;
    Array<VideosReleased> SavedVideos;
    List<SongData> drafts;
    std::string NameArtist;
    DateTime today;
    Words LocalizeTexts;
    std::string viewsWord;

    static Model Load(Game& game);
    int DaysSince(const DateTime& date) const { return WholeDays(date, today); }
};

// The photo key of the channel's avatar.
inline constexpr const char* kAvatarKey = "Youtube";
// Shows the channel's stored avatar in `image`; without one the image keeps its look.
void LoadAvatar(Game& game, ui::Image* image);
// A preview or cover: the stored photo, or the title's initials on a colour of the title.
void ShowPicture(Game& game, ui::Image& image, const std::string& title, const Text& photo);

}  // namespace channel
