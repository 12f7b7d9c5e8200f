// The video studio driven as a player does: the form's budget entry, selector, discounted
// total and costs; the video page's release rule, release and four-press delete; a custom and
// a music video of the same name; the title rules of a typed title.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "promotion/VideoCreator.h"
#include "promotion/VideoForm.h"
#include "support/HeldPicker.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The no-break space that separates the groups of thousands. It has its own name because in a
// literal it would look like a plain space, which does not compare equal.
const std::string kNbsp = "\u00A0";

// Cleaning drops what is not a digit and regroups the rest; a number too large for 64 bits, here
// twenty nines, empties the entry instead of being cut to the largest value. Reading undoes the
// grouping and the currency sign, and a blank entry counts as 0.
TEST(VideoForm, TheBudgetKeepsItsDigitsGroupedTheFrenchWay) {
    EXPECT_EQ(video_form::CleanBudget("12a34"), "1" + kNbsp + "234");
    EXPECT_EQ(video_form::CleanBudget("25000001"), "25" + kNbsp + "000" + kNbsp + "001");
    EXPECT_EQ(video_form::CleanBudget("abc"), "");
    EXPECT_EQ(video_form::CleanBudget("99999999999999999999"), "");  // no 64-bit number
    EXPECT_EQ(video_form::ReadBudget("$ 1" + kNbsp + "234"), 1234);
    EXPECT_EQ(video_form::ReadBudget("  "), 0);
    EXPECT_EQ(video_form::TotalLabel(0.8f, 1000), "800<size=80%><color=#007906> (-20%)");
    // 25,000,001 is above 2^24, where a float holds even numbers only, so a product worked out in
    // float would come back as 25,000,000.
    EXPECT_EQ(video_form::DiscountedCost(1.0f, 25'000'001), 25'000'001);
    EXPECT_EQ(video_form::NextAmount(3), 0);
    EXPECT_EQ(video_form::PreviousAmount(0), 3);
}

// The studio's four panels, a wallet of $100,000 and 100 energy, on 10.06.2024.
struct Studio {
    // The order matters: the interface is built on the game and the driver on the interface, so
    // the members are initialised in this order and destroyed in reverse.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};

    Studio() {
        Game& g = t.game();
        SetToday(g, DateTime(2024, 6, 10));
        g.Get<Wallet>().AddMoney(100'000);
        std::vector<ui::Node*> panels;
        {
            auto scope = u.Building();
            // Each panel is named after its index, and one is made for each index up to
            // kVideoRelease, so the constants in panels work both as positions in this vector and
            // in the names that Open and Shown look up.
            for (int i = 0; i <= panels::kVideoRelease; ++i) panels.push_back(&kit::Panel(u.SceneRoot(), "Panel" + std::to_string(i)));
            VideoCreator::BuildHome(*panels[panels::kVideoList]);
            VideoCreator::BuildSongChoice(*panels[panels::kVideoChoice0]);
            VideoCreator::BuildForm(*panels[panels::kVideoChoice1]);
            VideoCreator::BuildPage(*panels[panels::kVideoRelease]);
        }
        g.Get<ScenesController::Statics>().scenesSt = panels;
        u.RunLayout();
    }
    Game& g() { return t.game(); }
    Wallet& wallet() { return g().Get<Wallet>(); }
    void Open(int panel) {
        d.Node("Panel" + std::to_string(panel)).SetActive(true);
        d.Tick();
    }
    bool Shown(int panel) { return d.Visible("Panel" + std::to_string(panel)); }
    void Song(const std::string& name, DateTime date, const std::string& videoStatus = "false") {
        auto songs = g().Get<ReleasesDatabase>().LoadSongs();
        std::vector<SongReleased> v(songs.IsNull() ? std::vector<SongReleased>{} : songs.Vec());
        SongReleased s = records::Released({.name = name, .date = date, .quality = 5});
        s.VideoStatus = Text(videoStatus);
        v.push_back(s);
        g().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(v));
    }
    Array<VideosReleased> Videos() { return g().Get<VideosDatabase>().LoadVideos(); }
    std::string VideoStatusOf(const std::string& name) {
        for (const auto& s : g().Get<ReleasesDatabase>().LoadSongs())
            if (s.SongName == name) return s.VideoStatus.ToString();
        return "?";
    }
    // The form for a music video of the song, or a custom video.
    void MusicForm(const std::string& song) {
        // The form learns its kind from this hand-over value, 0 for a music video and 1 for a
        // custom one, so it is written before the panel opens.
        hand_over::kStatusVidNext.Write(g().Prefs(), 0);
        hand_over::kSelectedName.Write(g().Prefs(), song);
        Open(panels::kVideoChoice1);
    }
    void CustomForm(const std::string& title) {
        hand_over::kStatusVidNext.Write(g().Prefs(), 1);
        Open(panels::kVideoChoice1);
        d.Type("VideoForm/CustomPart/Title/TitleInput", title);
    }
    // Puts an unreleased video straight into the table, past the studio: no money or energy is
    // taken, and the song's video status stays as the test set it.
    void AddVideo(const std::string& name, const std::string& type) {
        auto v = Videos();
        std::vector<VideosReleased> rows(v.IsNull() ? std::vector<VideosReleased>{} : v.Vec());
        t.random().Float(8.0f);
        rows.emplace_back(g().Random(), Text(name), 0, 0, 0, Text("false"), 500, Text("FEW"), Text(type), DateTime(2024, 6, 1));
        g().Get<VideosDatabase>().SaveVideos(Array<VideosReleased>(rows));
    }
    // A press that makes a video: the record draws its rating; a refused one leaves the draw queued.
    void Create(const std::string& button) {
        // A refused press leaves its 8.0 in the queue; queueing another would leave one over after
        // the next video and hand it to a later draw, such as a release's bonus.
        if (t.random().Remaining() == 0) t.random().Float(8.0f);
        d.Press(button);
    }
    // From the home list to the page of its row.
    void OpenRow(int row) {
        Open(panels::kVideoList);
        d.Press("VideoStudio/List/Content/Row" + std::to_string(row));
        d.Tick();
    }
};

TEST(VideoStudio, WithALabelDiscountAMusicVideoCostsLessButKeepsTheBudgetTyped) {
    Studio s;
    // A discount of 20 means a factor of 0.8 on what is paid: 1,000 typed, 800 charged and booked
    // as production. The video itself keeps the full 1,000.
    s.g().Get<LabelDatabase>().SaveLabels({records::Labelled({.discount = 20})});
    s.Song("Glow", DateTime(2024, 6, 1));
    s.MusicForm("Glow");
    EXPECT_EQ(s.d.Text("VideoForm/Total/LabelTotal"), "$0 (-20%)");
    s.d.Type("VideoForm/Budget/BudgetInput", "1000");
    EXPECT_EQ(s.d.Text("VideoForm/Budget/BudgetInput"), "1" + kNbsp + "000");
    EXPECT_EQ(s.d.Text("VideoForm/Total/LabelTotal"), "$800 (-20%)");
    s.Create("VideoForm/MusicPart/CreateMusic");

    ASSERT_EQ(s.Videos().Length(), 1u);
    EXPECT_EQ(s.Videos()[0].Budget, 1000);
    EXPECT_EQ(s.Videos()[0].TypeVideo, "Music");
    EXPECT_EQ(s.wallet().money(), 100'000 - 800);
    // A music video takes 100 energy, the whole stock, so the wallet is refilled before the custom
    // video below, which pays its full 1,000 despite the label.
    EXPECT_EQ(s.wallet().energy(), 0);
    auto& ledger = s.g().Get<DailyStatDB>();
    ledger.Load();
    EXPECT_EQ(ledger.Production, 800);
    EXPECT_EQ(s.VideoStatusOf("Glow"), "true");
    EXPECT_TRUE(s.Shown(panels::kVideoList));
    EXPECT_EQ(s.d.Text("VideoStudio/List/Content/Row0/Line"), "Music video • 10.06.2024");

    // A custom video pays the whole budget.
    s.wallet().AddEnergy(100);
    s.CustomForm("Night Drive");
    s.d.Type("VideoForm/Budget/BudgetInput", "1000");
    s.Create("VideoForm/CustomPart/CreateCustom");
    EXPECT_EQ(s.wallet().money(), 100'000 - 800 - 1000);
}

TEST(VideoStudio, EnergyDecidesWhetherAVideoIsMade) {
    Studio s;
    s.Song("Glow", DateTime(2024, 6, 1));
    s.wallet().SetEnergy(99);
    s.MusicForm("Glow");
    s.Create("VideoForm/MusicPart/CreateMusic");
    EXPECT_TRUE(s.Videos().IsNull() || s.Videos().Length() == 0);
    EXPECT_EQ(s.VideoStatusOf("Glow"), "false");
    EXPECT_TRUE(s.Shown(panels::kVideoChoice1));
    s.d.Press("VideoForm/Header/Back");  // a music form goes back to its song choice
    EXPECT_TRUE(s.Shown(panels::kVideoChoice0));

    // Exactly the 60 a custom video needs, so the limit itself is enough and the energy ends at 0.
    // The rating draw left over from the refused press serves this video.
    s.wallet().SetEnergy(60);
    s.CustomForm("Night Drive");  // no budget: free
    s.Create("VideoForm/CustomPart/CreateCustom");
    ASSERT_EQ(s.Videos().Length(), 1u);
    EXPECT_EQ(s.Videos()[0].Budget, 0);
    EXPECT_EQ(s.wallet().energy(), 0);
    EXPECT_EQ(s.wallet().money(), 100'000);
}

TEST(VideoStudio, TheSelectorWrapsBothWaysAndTheVideoStoresTheAmount) {
    Studio s;
    s.CustomForm("Night Drive");
    EXPECT_EQ(s.d.Text("VideoForm/Ads/Amount"), "ABSENT");
    // Going back from the first amount, 0, lands on the last, 3, and going forward from there
    // returns to 0. The final step back makes the stored word differ from the default.
    s.d.Press("VideoForm/Ads/Previous");
    EXPECT_EQ(s.d.Text("VideoForm/Ads/Amount"), "MANY");
    s.d.Press("VideoForm/Ads/Next");
    EXPECT_EQ(s.d.Text("VideoForm/Ads/Amount"), "ABSENT");
    s.d.Press("VideoForm/Ads/Previous");
    s.Create("VideoForm/CustomPart/CreateCustom");
    EXPECT_EQ(s.Videos()[0].ADstatus, "MANY");
}

TEST(VideoStudio, ALargeBudgetIsStoredAndChargedToTheUnitAndKeepsItsBonusTier) {
    Studio s;
    s.wallet().AddMoney(30'000'000);
    s.CustomForm("Night Drive");
    s.d.Type("VideoForm/Budget/BudgetInput", "25000001");
    s.Create("VideoForm/CustomPart/CreateCustom");
    ASSERT_EQ(s.Videos().Length(), 1u);
    EXPECT_EQ(s.Videos()[0].Budget, 25'000'001);
    EXPECT_EQ(s.wallet().money(), 100'000 + 30'000'000 - 25'000'001);

    // Released, it draws its bonus from the tier above 25,000,000 (0.48-0.54).
    s.OpenRow(0);
    // In order: the budget's bonus, the share of the fans, the number added to it, the hype, the
    // two shares of the reach and the roll, which at 50 leaves the views alone. A custom video has
    // no draw for a song's age.
    s.t.random().Float(0.5f).Float(0.05f).Int(10).Float(1.0f).Float(0.05f).Float(0.01f).Int(50);
    s.d.Press("VideoPage/Release");
    EXPECT_EQ(s.t.random().Remaining(), 0u);
    EXPECT_EQ(s.Videos()[0].ReleaseStatus, "true");
    EXPECT_TRUE(s.Shown(panels::kVideoList));
}

TEST(VideoStudio, TheTypedTitleFollowsTheTitleRules) {
    Studio s;
    // A title of spaces and one with markup are both refused, and no video is stored for either.
    // Their presses share one queued rating, which the accepted title uses up.
    s.CustomForm("   ");
    s.Create("VideoForm/CustomPart/CreateCustom");
    s.CustomForm("a<b>");
    s.Create("VideoForm/CustomPart/CreateCustom");
    EXPECT_TRUE(s.d.Visible("VideoForm/VideoTitleInvalid"));
    EXPECT_TRUE(s.Videos().IsNull() || s.Videos().Length() == 0);

    // The refused form is still open, so the title is typed over in place. It is stored without
    // the outer spaces, which is why the plain form of the name counts as a duplicate below.
    s.d.Type("VideoForm/CustomPart/Title/TitleInput", "  Night Drive  ");
    s.Create("VideoForm/CustomPart/CreateCustom");
    ASSERT_EQ(s.Videos().Length(), 1u);
    EXPECT_EQ(s.Videos()[0].VideoName, "Night Drive");

    s.CustomForm("Night Drive");
    s.Create("VideoForm/CustomPart/CreateCustom");
    EXPECT_TRUE(s.d.Visible("VideoForm/VideoTitleExists"));
    s.d.Wait(3.1f);
    EXPECT_FALSE(s.d.Visible("VideoForm/VideoTitleExists"));
    EXPECT_EQ(s.Videos().Length(), 1u);
}

TEST(VideoStudio, AMusicVideoWaitsForItsSongUntilTheDayBefore) {
    struct Case {
        const char* what;
        DateTime song;
        bool song_out;
        bool can;
    };
    // On 10 June a song due on the 12th is two days off and blocks the video; one due on the 11th
    // does not. In the last row the date plays no part, since no song is stored.
    const Case cases[] = {
        {"the day after tomorrow", DateTime(2024, 6, 12), true, false},
        {"tomorrow", DateTime(2024, 6, 11), true, true},
        {"out", DateTime(2024, 6, 1), true, true},
        {"not out at all", DateTime(2024, 6, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Studio s;
        if (c.song_out) s.Song("Glow", c.song, "true");
        s.AddVideo("Glow", "Music");
        s.OpenRow(0);
        EXPECT_EQ(s.d.Node("VideoPage/Release").Require<ui::Button>().Interactable(), c.can);
        EXPECT_EQ(s.d.Visible("VideoPage/WarnText"), !c.can);
        EXPECT_EQ(s.d.Text("VideoPage/VideoName"), "Glow");
    }
}

TEST(VideoStudio, DeletingTakesFourPressesAndOnlyTheVideoThePageShows) {
    Studio s;
    s.Song("Glow", DateTime(2024, 6, 1), "true");
    // The custom video goes in first, so it is row 0 now, and the music video moves up to row 0
    // once it is gone. Both carry the song's name, so the type has to decide whether the song's
    // status changes.
    s.AddVideo("Glow", "Custom");
    s.AddVideo("Glow", "Music");

    // The custom one: its song of the same name keeps its music video.
    s.OpenRow(0);
    for (int k = 1; k <= 3; ++k) {
        s.d.Press("VideoPage/Delete");
        EXPECT_EQ(s.d.Text("VideoPage/Delete/Label"), "For sure? (" + std::to_string(k) + "/3)");
    }
    EXPECT_EQ(s.Videos().Length(), 2u);
    s.d.Press("VideoPage/Delete");
    ASSERT_EQ(s.Videos().Length(), 1u);
    EXPECT_EQ(s.Videos()[0].TypeVideo, "Music");
    EXPECT_EQ(s.VideoStatusOf("Glow"), "true");
    EXPECT_TRUE(s.Shown(panels::kVideoList));

    // The music one frees its song.
    s.OpenRow(0);
    // Opening the page again starts the count afresh; the presses spent on the first video do not
    // carry over.
    EXPECT_EQ(s.d.Text("VideoPage/Delete/Label"), "DELETE THIS VIDEO");
    for (int k = 0; k < 4; ++k) s.d.Press("VideoPage/Delete");
    EXPECT_EQ(s.Videos().Length(), 0u);
    EXPECT_EQ(s.VideoStatusOf("Glow"), "false");
}

TEST(VideoStudio, TheSongChoiceListsOnlySongsWithoutAVideoOnEachTab) {
    Studio s;
    s.Song("Old", DateTime(2024, 5, 1));
    s.Song("Filmed", DateTime(2024, 5, 2), "true");
    s.Song("New", DateTime(2024, 6, 1));
    auto& drafts = s.g().Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    drafts.AddSong(records::Drafted({.name = "Draft"}));
    drafts.SaveSongsToFile();
    s.Open(panels::kVideoChoice0);
    auto& list = s.d.Node("VideoSongs/List/Content").Require<ui::VirtualList>();
    // Old and New remain; Filmed is left out because its status is already true. New has the later
    // date and stands first although Old was stored before it.
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(s.d.Text("VideoSongs/List/Content/Row0/Title"), "New");
    s.d.Press("VideoSongs/Tabs/Unreleased");
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(s.d.Text("VideoSongs/List/Content/Row0/Title"), "Draft");
    s.d.Press("VideoSongs/List/Content/Row0");
    EXPECT_TRUE(s.Shown(panels::kVideoChoice1));
    EXPECT_EQ(s.d.Text("VideoForm/MusicPart/Song/SongName"), "Draft");
}

TEST(VideoStudio, APhotoLoadedElsewhereWhileTheCoverIsPickedLeavesTheReleaseWaitingForItsOwnPick) {
    Studio s;
    auto& gallery = s.g().Get<GalleryManager>();
    // A fixed clock, because the photo's name is built from the moment: 20240610120000 and then
    // the drawn number.
    gallery.clock = [] { return DateTime(2024, 6, 10, 12, 0, 0); };
    auto source = std::make_unique<HeldPicker>();
    // Ownership of the picker moves to the device below, so a plain pointer is kept to answer it
    // later; it is valid as long as the device holds the source.
    HeldPicker* picker = source.get();
    s.g().GetDevice().SetPhotoSource(std::move(source));
    s.t.random().Float(8.0f);
    s.g().Get<VideosDatabase>().SaveVideos(
        {VideosReleased(s.g().Random(), Text("Vlog"), 0, 0, 0, Text("false"), 0, Text("FEW"), Text("Custom"), DateTime(2024, 6, 1))});
    s.OpenRow(0);
    // No budget, no subscribers: base 0 + 15, hype, no reach, the roll's middle.
    s.t.random().Float(0.06f).Int(15).Float(1.0f).Float(0.05f).Float(0.01f).Int(50);
    s.d.Press("VideoPage/ReleaseWithCover");
    // The views are drawn at the press, before the gallery answers, so the number for the photo's
    // name can be queued separately later.
    EXPECT_EQ(s.t.random().Remaining(), 0u);
    ASSERT_TRUE(picker->pending) << "the gallery was asked";

    // Another page shows a stored photo meanwhile: that load ends, the pick has not answered.
    imaging::Image red{8, 8, {}};
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    gallery.Initialize();
    s.t.WriteFile("Photos/shown.jpg", imaging::EncodeJpeg(red, 80).Value());
    ui::Image* elsewhere = nullptr;
    {
        auto scope = s.u.Building();
        elsewhere = &s.u.SceneRoot().AddChild("Elsewhere").Add<ui::Image>();
    }
    gallery.LoadPhoto(*elsewhere, Text("shown"));
    s.d.Tick(3);
    // The page must not take the end of another load for its own: the other photo has finished,
    // yet the page stays open and the cover is still the default.
    EXPECT_TRUE(s.Shown(panels::kVideoRelease));
    EXPECT_EQ(s.Videos()[0].CoverName, "null");

    s.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
    s.t.random().Int(7);  // the photo's name: the moment and a number
    picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, s.t.dir() / "pick.png"});
    s.d.Tick(6);
    EXPECT_EQ(s.Videos()[0].ReleaseStatus, "true");
    EXPECT_EQ(s.Videos()[0].CoverName, "20240610120000_7");
    EXPECT_TRUE(s.Shown(panels::kVideoList));
}

}  // namespace
