// An album from start to finish through the phone as a player presses it: made on the Music
// tab, filled with two songs from the workbench and the add-songs panel and a released single,
// reordered, renamed, released with a cover on a picked date, and found in the released grid.
#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "releases/DateSwitcher.h"
#include "shell/Scenes.h"
#include "support/HeldPicker.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

TEST(AlbumPlayerPath, FromANewAlbumToTheReleasedGrid) {
    TestGame t(42);
    Game& g = t.game();
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    profile.Name = Text("Vera Nova");
    profile.Save();
    g.Get<SaveLoadManager>().Save(PlayerData{100000, 100, 0});
    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    drafts.AddSong(records::Drafted({.name = "Glow", .quality = 6}));
    drafts.AddSong(records::Drafted({.name = "Tide", .quality = 7}));
    drafts.SaveSongsToFile();
    g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{records::Released({.name = "Old Flame", .launch = {7000, 1500, 800, 700}})});
    g.Get<DateSwitcher::Statics>().shuffleSeed = 3;
    auto picker = std::make_unique<HeldPicker>();
    HeldPicker& gallery = *picker;
    g.GetDevice().SetPhotoSource(std::move(picker));
    ui::Ui u(g);
    UiDriver d(u);
    scenes::StartGame(u, 1);
    d.Tick(2);

    // A new album on the Music tab.
    d.Press("Tab2");
    d.Press("MusicHub/OpenAlbums");
    d.Press("AlbumList/Header/New");
    d.Type("NewAlbum/TitleCard/TitleInput", "Tapes");
    d.Press("NewAlbum/Create");
    d.Tick();

    // A song joins it from its workbench.
    d.Press("Tab1");
    d.Press("StudioHub/OpenSongs");
    d.Press("SongList/List/Content/Row0");
    ASSERT_TRUE(d.Visible("Workbench"));
    EXPECT_EQ(d.Text("Workbench/Header/TitleDisplay/Title"), "Glow");
    d.Press("Workbench/Actions/Album");
    d.Press("Workbench/AlbumsList/Card/List/Content/Row0");
    EXPECT_EQ(d.Text("Workbench/Actions/Album/Label"), "CONVERT TO SINGLE");
    d.Press("Workbench/Header/Back");
    d.Press("SongList/Header/Back");

    // The other song and the single from the editor; two tracks are not enough, three are.
    d.Press("Tab2");
    d.Press("AlbumList/List/Content/Making/Row0");
    EXPECT_EQ(d.Text("AlbumEditor/Actions/Release/Label"), "RELEASE (Min 3 songs)");
    d.Press("AlbumEditor/Actions/Add");
    d.Press("AddSongs/Card/List/Content/Row1");  // the song not yet in it
    d.Press("AddSongs/Card/Tabs/Singles");
    d.Press("AddSongs/Card/List/Content/Row0");
    d.Press("AddSongs/Card/Close");
    d.Tick();
    EXPECT_EQ(d.Text("AlbumEditor/Actions/Release/Label"), "RELEASE");
    d.Press("AlbumEditor/Tracks/Content/Track3/Up");
    d.Tick();
    EXPECT_EQ(d.Text("AlbumEditor/Tracks/Content/Track2/Title"), "2. Old Flame");
    d.Press("AlbumEditor/Header/TitleDisplay/Rename");
    d.Type("AlbumEditor/Header/TitleEditor/Input", "Tapes Vol. 1");
    d.Press("AlbumEditor/Header/TitleEditor/Apply");

    // Released on the second date offered, with a cover.
    d.Press("AlbumEditor/Actions/Release");
    d.Press("AlbumEditor/ReleasePicker/Card/Picker/Next");
    d.Press("AlbumEditor/ReleasePicker/Card/ReleaseWithCover");
    imaging::Image red;
    red.width = red.height = 8;
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    t.WriteFile("pick.png", imaging::EncodePng(red).Value());
    PhotoPick pick;
    pick.outcome = PhotoPick::Outcome::Picked;
    pick.path = t.dir() / "pick.png";
    gallery.Answer(pick);
    d.Tick(4);

    ASSERT_TRUE(d.Visible("AlbumList"));
    EXPECT_EQ(d.Text("AlbumList/List/Content/Released/Tile0/Name"), "Tapes Vol. 1");
    const auto albums = g.Get<AlbumDataManager>().Load();
    ASSERT_EQ(albums.Length(), 1u);
    EXPECT_EQ(albums[0].releasedStatus, "Released");
    EXPECT_EQ(albums[0].songNames.Count(), 3);
    EXPECT_EQ(albums[0].songNames[1], "Old Flame");
    EXPECT_NE(albums[0].CoverName, "null");
    const auto releases = g.Get<ReleasesDatabase>().LoadSongs();
    ASSERT_EQ(releases.Length(), 3u);
    EXPECT_EQ(releases[0].SingleInALB, "Tapes Vol. 1");  // the single came along with the rename
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(releases[i].albumStatus, "Tapes Vol. 1");
        EXPECT_EQ(releases[i].CoverName, albums[0].CoverName);
        EXPECT_GT(releases[i].AllStreams, 0);
    }
    drafts.LoadSongsFromFile();
    EXPECT_EQ(drafts.songsList.Count(), 0);
}

}  // namespace
