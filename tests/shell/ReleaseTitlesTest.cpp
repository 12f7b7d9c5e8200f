// Release titles on every screen that shows them, walked as a player opens each screen: a
// remix's mark drawn in its colour, never shown as a tag, and the typed part of a title shown as
// it was typed, even where it looks like markup.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/CampaignData.h"
#include "core/NotificationData.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SocialPosts.h"
#include "core/VideosReleased.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "sim/Charts.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// Titles typed with what reads as markup (old saves hold such names): two songs, each with a
// remix, and an album; each has "Drive" in it, which nothing else shown has.
const std::string kSingle = "<b>Night</b> Drive";
const std::string kTrack = "<i>Slow</i> Drive";
// Defined below kSingle and kTrack because objects at namespace scope in one file are initialised
// in the order they are written; moved above them, remix::Title would be handed a string not
// constructed yet.
const std::string kSingleRemix = remix::Title(kSingle);
const std::string kTrackRemix = remix::Title(kTrack);
const std::string kAlbum = "<u>Late</u> Drive";
// The day the fixtures count from: 30 days ago is 11 May 2024, 10 days ago is 31 May. The profile
// gets the same date, so the ages hold whenever the test is run.
const DateTime kToday(2024, 6, 10);

// Originals are passed "Remixed" and remixes "false" as `remixed`; it is a text, not a bool. The
// stream total is split into a half, a quarter and two eighths by integer division, so the four
// shares add up only for multiples of 8: 9000 gives 4500, 2250, 1125 and 1125, while 9001 would
// lose one.
SongReleased Release(const std::string& name, int daysAgo, const std::string& album, const char* remixed, std::int64_t streams) {
    SongReleased s = records::Released({.name = name, .date = kToday.AddDays(-daysAgo), .album = album, .remixed = remixed});
    s.TotalStreams = streams;
    s.TotalStreamsPlat = Array<std::int64_t>{streams / 2, streams / 4, streams / 8, streams / 8};
    return s;
}

// A music video: out, or made and not out yet.
VideosReleased Video(const std::string& name, const char* released, int daysAgo) {
    VideosReleased v;
    v.VideoName = Text(name);
    v.TotalViews = 4000;
    // Like `remixed` above, a flag kept as the text "true" or "false".
    v.ReleaseStatus = Text(released);
    v.ADstatus = Text("FEW");
    v.TypeVideo = Text("Music");
    v.ReleaseDate = kToday.AddDays(-daysAgo);
    v.CoverName = Text("null");
    v.customRating = 8;
    v.commentIndex = Array<std::int32_t>{-1, -1};
    return v;
}

// Replaces the four name columns of one chart and saves it; whatever else Load brought in stays as
// it was. Db has to offer kRows, Load, Save and these four columns.
template <class Db>
void Chart(Game& g, std::initializer_list<std::string> songs, std::initializer_list<std::string> albums) {
    auto& chart = g.Get<Db>();
    chart.Load();
    // Builds a full column of kRows texts with the given names from row 0 and the rest blank, so
    // two songs fill rows 0 and 1 and no earlier name is left further down.
    const auto column = [](std::initializer_list<std::string> names) {
        std::vector<Text> out(Db::kRows, Text());
        std::size_t row = 0;
        // The index is not checked, so a caller must not pass more names than Db::kRows.
        for (const auto& n : names) out[row++] = Text(n);
        return Array<Text>(std::move(out));
    };
    chart.NameChart = column(songs);
    chart.NameArtist = Array<Text>(std::vector<Text>(Db::kRows, Text::Empty()));
    chart.NameChartALB = column(albums);
    chart.NameArtistALB = Array<Text>(std::vector<Text>(Db::kRows, Text::Empty()));
    chart.Save();
}

// A slot with both titles and both remixes out — the single's pair as singles, the track's pair on
// an album — a music video of each remix (the single's out, with a campaign, the track's made),
// posts and a premiere notice about the single's remix, and every chart led by the remixes and
// the album.
struct Slot {
    // The order of these members matters: the interface is built on the game and the driver on the
    // interface, and they are destroyed in reverse, so neither outlives what it refers to.
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};

    // Stores the records through their databases first and starts the interface last, so the
    // screens open on data that is already there. The remix titles are passed in exactly as
    // remix::Title made them, the same string serving as song, video, post, notice and campaign
    // name.
    Slot() {
        Game& g = t.game();
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Name = Text("Vera Nova");
        profile.Date = kToday;
        profile.Save();
        g.Get<SaveLoadManager>().Save(PlayerData{5000, 100, 0});
        g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{
            Release(kSingle, 30, "%singlestatus%", "Remixed", 9000), Release(kSingleRemix, 20, "%singlestatus%", "false", 12000),
            Release(kTrack, 10, kAlbum, "Remixed", 3000), Release(kTrackRemix, 10, kAlbum, "false", 5000)});
        // The track names here and the album name in the two songs above are the same strings, so
        // the album and its songs point at each other.
        List<Text> tracks = List<Text>::New();
        tracks.Add(Text(kTrack));
        tracks.Add(Text(kTrackRemix));
        AlbumData album(Text(kAlbum), Text("01.05.2024"), tracks, List<Text>::New(), List<Text>::New(), Text("Released"), Text(""),
                        Array<std::int32_t>{0, 0, 0});
        album.ReleaseDate = kToday.AddDays(-10);
        g.Get<AlbumDataManager>().Save(Array<AlbumData>{album});

        g.Get<VideosDatabase>().SaveVideos(Array<VideosReleased>{Video(kSingleRemix, "true", 15), Video(kTrackRemix, "false", 2)});

        // 20 May 2024, one day before the single's remix came out on 21 May.
        const DateTime posted = kToday.AddDays(-21);
        g.Get<InstPostDatabase>().SaveInstPost(Array<InstPostReleased>{InstPostReleased(Text(kSingleRemix), 500, 800, posted, 1, 0, Text(""))});
        g.Get<TTsDatabase>().SaveTTs(Array<TTsReleased>{TTsReleased(Text(kSingleRemix), 1000, 2000, 0, posted, 1, 0)});
        // Dated 11 June, a day after kToday, so the premiere is still ahead when the game starts.
        g.Get<NotificationDatabase>().Save(Array<NotificationData>{NotificationData(Text(kSingleRemix), kToday.AddDays(1), 1)});
        g.Get<CampaignDatabase>().SaveCampaigns(Array<CampaignData>{CampaignData(Text(kSingleRemix), 50, Array<std::int32_t>{1, 1, 1},
                                                                                  Array<std::int32_t>{0, 0, 0}, 2000, 1500, 0, 0, 40, 0, 0,
                                                                                  Text("video"), 0)});
        Chart<SpotChartDB>(g, {kSingleRemix, kTrackRemix}, {kAlbum});
        Chart<AppleChartDB>(g, {kSingleRemix, kTrackRemix}, {kAlbum});
        Chart<AmazonChartDB>(g, {kSingleRemix, kTrackRemix}, {kAlbum});
        Chart<YTmusChartDB>(g, {kSingleRemix, kTrackRemix}, {kAlbum});

        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    // Turns an error logged at any point of the walk into a test failure, even when the scanned
    // texts were right. The body runs before the members are destroyed, so the log can still be
    // read here.
    ~Slot() {
        for (const auto& line : t.log().Lines())
            if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
    }
    void Press(const std::string& path) {
        d.Press(path);
        d.Wait(0.5f);  // past the tabs' and panels' moves
    }
    // Gives the phone thirty more ticks on top of the wait in Press before a path under it is
    // pressed.
    void Phone() {
        Press("Tab3");
        d.Tick(30);
    }
};

// The texts shown under a node that name one of the titles, and those of them that show a remix.
struct Count {
    // A remix counts in both fields, so {4, 2} means four titles of which two are remixes. Texts
    // are counted, not distinct names: the home screen expects six although the slot holds only
    // five titles.
    int titles = 0, remixes = 0;
    friend bool operator==(const Count&, const Count&) = default;
};

// What is wrong with each shown text under `root` that names one of the titles.
std::vector<std::string> Faults(ui::Node& root, Count& count) {
    std::vector<ui::Text*> texts;
    root.CollectInChildren(texts, false);
    std::vector<std::string> out;
    for (const ui::Text* t : texts) {
        // The plain text is what the rich text leaves to read, so a tag found in it is one the
        // player would see.
        const std::string shown = t->PlainText();
        // "Drive" stands outside the typed tags, so a title whose tags were swallowed, shown as
        // "Night Drive", is still picked up here and reported below instead of being skipped.
        if (shown.find("Drive") == std::string::npos) continue;
        ++count.titles;
        const std::string where = t->node().Path() + " shows \"" + shown + "\"";
        // Either half is enough, since a title cut in the middle may show only one of the two
        // tags.
        if (shown.find("<color") != std::string::npos || shown.find("</color>") != std::string::npos)
            out.push_back(where + ": the remix mark as a tag");
        // The typed title must be there whole, its own tags included. A remix contains the title
        // it was made from, so three names cover the five titles.
        if (shown.find(kSingle) == std::string::npos && shown.find(kTrack) == std::string::npos && shown.find(kAlbum) == std::string::npos)
            out.push_back(where + ": the typed title read as markup");
        // Originals and the album are done here; the colour check is for remixes only.
        if (shown.find("(Remix)") == std::string::npos) continue;
        ++count.remixes;
        bool coloured = false;
        if (t->RichText()) {
            // Reads the source text, because the plain text no longer has the tags that carry the
            // colour. A text with rich text off skips this and is reported as not coloured.
            const auto tokens = ui::Tokenize(t->GetText());
            // Written as k + 1 < size so the token after k exists; size() - 1 would wrap round to
            // a huge number for an empty list.
            for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
                const bool mark = tokens[k].kind == ui::RichToken::Kind::Open && tokens[k].name == "color" && tokens[k].value == "#D1E8FF";
                // The mark's text, with its leading space, must follow the colour tag directly. A
                // colour put round the whole title fails, because the next text would then begin
                // with the title. One match in the text is enough.
                coloured = coloured || (mark && tokens[k + 1].kind == ui::RichToken::Kind::Text && tokens[k + 1].text.starts_with(" (Remix)"));
            }
        }
        if (!coloured) out.push_back(where + ": the remix mark not in its colour");
    }
    return out;
}

// One row of the walk: `open` gets a freshly started slot and makes the presses, and `shown` is
// what Faults must have counted afterwards.
struct Screen {
    const char* name;
    std::function<void(Slot&)> open;
    const char* root;  // what is scanned, once the screen is open
    Count shown;
};

TEST(ReleaseTitles, EveryScreenShowsARemixMarkInItsColourAndATypedTitleAsTyped) {
    const auto music = [](std::initializer_list<const char*> presses) {
        // The names are copied into a vector because the step runs later, in the loop at the end,
        // when the array behind the initializer list is gone.
        return [presses = std::vector<std::string>(presses.begin(), presses.end())](Slot& s) {
            s.Press("Tab2");
            for (const auto& p : presses) s.Press(p);
        };
    };
    const auto studio = [](std::initializer_list<const char*> presses) {
        return [presses = std::vector<std::string>(presses.begin(), presses.end())](Slot& s) {
            s.Press("Tab1");
            for (const auto& p : presses) s.Press(p);
        };
    };
    // Puts "Phone/Screen/" before each press, so "Home/Apps/Soundtide" is pressed as
    // "Phone/Screen/Home/Apps/Soundtide". The roots in the table get no such prefix and are
    // written out in full. An empty list stays on the phone's first screen.
    const auto phone = [](std::initializer_list<const char*> presses) {
        return [presses = std::vector<std::string>(presses.begin(), presses.end())](Slot& s) {
            s.Phone();
            for (const auto& p : presses) s.Press(std::string("Phone/Screen/") + p);
        };
    };
    const char* albumTile = "Panel34/AlbumList/List/Content/Released/Tile0";
    // The counts are as important as the faults: a screen that shows no title at all has no
    // faults, and only its count gives it away. Singles expect {2, 1} because the track's pair
    // belongs to the album, while released songs list both pairs and expect {4, 2}.
    const Screen screens[] = {
        // The Music tab: the catalogue lists and the statistics pages.
        {"singles", music({"MusicHub/OpenSingles"}), "Panel15", {2, 1}},
        {"released songs", music({"MusicHub/OpenReleases"}), "Panel13", {4, 2}},
        {"a release's statistics", music({"MusicHub/OpenReleases", "Panel13/ReleasedSongs/List/Content/Row2"}), "Panel14", {1, 1}},
        {"albums", music({"MusicHub/OpenAlbums"}), "Panel34", {1, 0}},
        {"album statistics", music({"MusicHub/OpenAlbums", albumTile}), "Panel16", {3, 1}},
        {"album track list", music({"MusicHub/OpenAlbums", albumTile, "Panel16/AlbumStats/Stats/Body/Content/Actions/Tracks"}), "Panel16", {3, 1}},
        // The Studio tab: the releases a remix or a video is made of, the videos made.
        {"remix picker", studio({"StudioHub/OpenRemix"}), "Panel18", {2, 2}},
        {"video studio", studio({"StudioHub/OpenVideos"}), "Panel37", {1, 1}},
        {"video page", studio({"StudioHub/OpenVideos", "VideoStudio/List/Content/Row0"}), "Panel40", {1, 1}},
        {"video song choice", studio({"StudioHub/OpenVideos", "VideoStudio/NewVideo", "VideoStudio/Choice/Card/MusicVideo"}), "Panel38", {4, 2}},
        {"music video form",
         studio({"StudioHub/OpenVideos", "VideoStudio/NewVideo", "VideoStudio/Choice/Card/MusicVideo", "VideoSongs/List/Content/Row2"}), "Panel39",
         {1, 1}},
        // The Home tab's notices.
        {"latest notice", [](Slot&) {}, "Canvas0/Pages/Page0/Notices", {1, 1}},
        {"all notices", [](Slot& s) { s.Press("Notices"); }, "NoticesCanvas", {1, 1}},
        // The phone: the home screen's widget, the services' pages, lists and charts, the video
        // channel, the social apps and the ad campaigns.
        {"home screen", phone({}), "Phone/Screen/Home", {6, 3}},
        {"main service", phone({"Home/Apps/Soundtide"}), "Phone/Screen/Soundtide", {7, 3}},
        {"main service's singles", phone({"Home/Apps/Soundtide", "Soundtide/Switch/SinglesAndEPs"}), "Phone/Screen/Soundtide", {3, 1}},
        {"main service's charts", phone({"Home/Apps/Soundtide", "Soundtide/Artist/Content/Actions/Charts"}), "Phone/Screen/SoundtideCharts", {2, 2}},
        {"main service's album chart",
         phone({"Home/Apps/Soundtide", "Soundtide/Artist/Content/Actions/Charts", "SoundtideCharts/Strip/Toggle"}), "Phone/Screen/SoundtideCharts", {1, 0}},
        {"second service", phone({"Home/Apps/Melodia"}), "Phone/Screen/Melodia", {9, 4}},
        {"second service's singles", phone({"Home/Apps/Melodia", "Melodia/Switch/Singles"}), "Phone/Screen/Melodia", {2, 1}},
        {"second service's albums", phone({"Home/Apps/Melodia", "Melodia/Switch/Albums"}), "Phone/Screen/Melodia", {1, 0}},
        {"second service's charts", phone({"Home/Apps/Melodia", "Melodia/Header/Charts"}), "Phone/Screen/Melodia Charts", {2, 2}},
        {"second service's album chart", phone({"Home/Apps/Melodia", "Melodia/Header/Charts", "Melodia Charts/Header/Toggle/Button"}),
         "Phone/Screen/Melodia Charts", {1, 0}},
        {"third service", phone({"Home/Apps/Bandstream"}), "Phone/Screen/Bandstream", {5, 2}},
        {"third service's releases", phone({"Home/Apps/Bandstream", "Bandstream/Switch/Releases"}), "Phone/Screen/Bandstream", {3, 1}},
        {"third service's charts", phone({"Home/Apps/Bandstream", "Bandstream/Header/Charts"}), "Phone/Screen/Bandstream Charts", {2, 2}},
        {"third service's album chart", phone({"Home/Apps/Bandstream", "Bandstream/Header/Charts", "Bandstream Charts/Header/Toggle/Button"}),
         "Phone/Screen/Bandstream Charts", {1, 0}},
        {"video service's music", phone({"Home/Apps/Vidora Music"}), "Phone/Screen/Vidora Music", {6, 3}},
        {"video service's singles", phone({"Home/Apps/Vidora Music", "Vidora Music/Switch/Singles"}), "Phone/Screen/Vidora Music", {2, 1}},
        {"video service's albums", phone({"Home/Apps/Vidora Music", "Vidora Music/Switch/Albums"}), "Phone/Screen/Vidora Music", {1, 0}},
        {"video service's charts", phone({"Home/Apps/Vidora Music", "Vidora Music/Header/Charts"}), "Phone/Screen/Vidora Music Charts", {2, 2}},
        {"video channel", phone({"Home/Apps/Vidora"}), "Phone/Screen/Vidora", {1, 1}},
        {"video channel's audio", phone({"Home/Apps/Vidora", "Vidora/Channel/Tabs/Audio"}), "Phone/Screen/Vidora", {4, 2}},
        {"channel's video page", phone({"Home/Apps/Vidora", "Vidora/Channel/List/Content/Row0"}), "Phone/Screen/Vidora", {1, 1}},
        {"photo feed", phone({"Home/Apps/Framely"}), "Phone/Screen/Framely", {1, 1}},
        {"short videos", phone({"Home/Apps/Clipzy"}), "Phone/Screen/Clipzy", {1, 1}},
        {"ad campaigns", phone({"Home/Apps/Reachpad"}), "Phone/Screen/Reachpad", {1, 1}},
        {"a campaign's figures", phone({"Home/Apps/Reachpad", "Reachpad/Campaigns/List/Content/Row0"}), "Phone/Screen/Reachpad", {1, 1}},
        {"singles to advertise", phone({"Home/Apps/Reachpad", "Reachpad/Campaigns/New", "Reachpad/Kinds/Single"}), "Phone/Screen/Reachpad", {1, 1}},
        {"albums to advertise", phone({"Home/Apps/Reachpad", "Reachpad/Campaigns/New", "Reachpad/Kinds/Album"}), "Phone/Screen/Reachpad", {1, 0}},
    };
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        // A new slot for each screen keeps one walk's presses out of the next. It is declared
        // after the trace, so it is destroyed first and an error its destructor reports still
        // carries the screen's name.
        Slot s;
        sc.open(s);
        Count count;
        // The root is looked up only now, after the presses. Faults has finished counting before
        // the first fault is reported, so the counts below are complete.
        for (const std::string& fault : Faults(s.d.Node(sc.root), count)) ADD_FAILURE() << fault;
        EXPECT_EQ(count.titles, sc.shown.titles);
        EXPECT_EQ(count.remixes, sc.shown.remixes);
    }
}

}  // namespace
