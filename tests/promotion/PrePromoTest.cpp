// Pre-release promotion: the ladders pressed as a player does (stored progress and its done
// values, energy, albums over their tracks still in production, a viral clip, the microblog
// prompt, the teaser's energy and panel), the channel screen (its channel's objects and tabs,
// the filters, the screen codes), the teasers' views, and one promotion from the Music tab.
// Every range is scripted, so a wrong band or a draw too many fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/SocialPosts.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "platform/Random.h"
#include "platform/ui/Ui.h"
#include "promotion/PrePromoManager.h"
#include "promotion/VideoLaunch.h"
#include "support/AlbumPanels.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

const DateTime kToday(2024, 6, 10);
// The path of the channel list in the UI tree, put in front of its rows, tabs and headers.
const std::string kList = "Promotion/PromoChannels";

// The promotion panel alone, with 100 energy.
struct Promo {
    // The order of these members matters: the UI is built from the game and the driver from the
    // UI, and they are destroyed in reverse.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node* panel = nullptr;

    // Today is set before the panel is built, and the building scope closes at the inner brace,
    // before the layout runs over the finished tree.
    Promo() {
        SetToday(g(), kToday);
        {
            auto scope = u.Building();
            panel = &kit::Panel(u.SceneRoot(), "Panel44");
            PrePromoManager::Build(*panel);
        }
        u.RunLayout();
    }
    Game& g() { return t.game(); }
    ScriptedRandom& r() { return t.random(); }
    Wallet& wallet() { return g().Get<Wallet>(); }
    // points holds the progress of the four ladders, and its order is not that of the channels: 0
    // is the photo feed, 1 the short videos, 2 the video site, 3 the microblog, while channel 1 is
    // the video site and channel 2 the short videos. The default album value marks the song as a
    // single.
    void Draft(const std::string& name, float rating, std::vector<std::int32_t> points = {0, 0, 0, 0}, std::string album = "%singlestatus%") {
        auto& songs = g().Get<SongDataManager>();
        songs.LoadSongsFromFile();
        SongData s = records::Drafted({.name = name, .album = album, .quality = rating});
        s.PrePromoPoints = Array<std::int32_t>(points);
        songs.AddSong(s);
        songs.SaveSongsToFile();
    }
    // Loads the file again and returns a copy, so it shows what a press saved.
    std::optional<SongData> Stored(const std::string& name) {
        auto& songs = g().Get<SongDataManager>();
        songs.LoadSongsFromFile();
        if (const SongData* s = songs.FindSong(name)) return *s;
        return std::nullopt;
    }
    void Albums(std::vector<AlbumData> albums) { g().Get<AlbumDataManager>().Save(Array<AlbumData>(albums)); }
    // Find points into the local list, so the album has to be copied before that list goes away.
    std::optional<AlbumData> StoredAlbum(const std::string& name) {
        auto albums = g().Get<AlbumDataManager>().Load();
        if (const AlbumData* a = AlbumDataManager::Find(albums, Text(name))) return *a;
        return std::nullopt;
    }
    // Sets the video site's count alone. The teaser tests use 1,000, which makes their shares easy
    // to follow: 0.05 of it is 50.
    void Fans(std::int64_t yt) {
        auto& f = g().Get<FansDatabase>();
        f.FansYT = yt;
        f.SaveData();
    }
    // The channel is chosen while the panel is off, so it is already set when the panel comes on.
    // The loop closes a step screen left open by an earlier call and leaves the list as the one
    // open screen; the status bar shares the name prefix and is skipped.
    void OpenChannel(int channel) {
        panel->SetActive(false);
        g().Get<PrePromoManager::Statics>().statusPromo = channel;
        ui::Node& screens = d.Node("Promotion");
        for (std::size_t k = 0; k < screens.ChildCount(); ++k)
            if (screens.ChildAt(k).Name().starts_with("Promo") && screens.ChildAt(k).Name() != "PromoStatusBar")
                screens.ChildAt(k).SetActive(screens.ChildAt(k).Name() == "PromoChannels");
        panel->SetActive(true);
        d.Tick();
    }
    // A step screen opened from its channel's row, as a player does.
    void OpenSteps(int channel, bool album, int row = 0) {
        // Always starts again from the channel list, so it also serves to reopen a ladder. The
        // Singles tab is the open one at first, so only albums need a press on a tab.
        OpenChannel(channel);
        if (album) d.Press(kList + "/Tabs" + std::to_string(channel) + "/Albums");
        d.Press(kList + "/List/Content/Row" + std::to_string(row));
        d.Tick();
    }
    std::string Screen(const std::string& screen) { return "Promotion/" + screen; }
    // A finished step swaps its cost for the done mark, so both halves are checked. One showing
    // beside the other counts as not done.
    bool Done(const std::string& step) { return d.Visible(step + "/Done") && !d.Visible(step + "/Cost"); }
    // Whether a press is possible, which says nothing about energy: a step the player cannot
    // afford is still open.
    bool Open(const std::string& step) { return d.Node(step).Require<ui::Button>().Interactable(); }
    float Alpha(const std::string& node) { return d.Node(node).Require<ui::Image>().GetColor().a; }
};

// Photo posts draw their band's factor and whole number, then the hype.
void PhotoDraws(ScriptedRandom& r) { r.Float(0.03f).Int(7).Float(0.5f); }

// ---------------------------------------------------------------- the ladders

TEST(PromotionSteps, APhotoFeedLadderStoresFiveAndReopensDone) {
    Promo p;
    p.Draft("Glow", 5);
    p.OpenSteps(0, false);
    const std::string s = p.Screen("PromoPhoto");
    EXPECT_EQ(p.d.Text(s + "/Release/Name"), "Glow");
    // The steps go in order, so at zero progress the first is open and the second is not.
    EXPECT_TRUE(p.Open(s + "/Step0"));
    EXPECT_FALSE(p.Open(s + "/Step1"));
    for (int k = 0; k < 4; ++k) {
        PhotoDraws(p.r());
        p.d.Press(s + "/Step" + std::to_string(k));
    }
    EXPECT_EQ(p.r().Remaining(), 0u);
    // The four steps cost 10, 20, 20 and 10, which leaves 40.
    EXPECT_EQ(p.wallet().energy(), 100 - 10 - 20 - 20 - 10);
    const auto song = p.Stored("Glow");
    ASSERT_TRUE(song);
    // The count goes 1, 2, 3 and then jumps to 5: the last photo step stores a done value and not
    // its number.
    EXPECT_EQ(song->PrePromoPoints, Array<std::int32_t>({5, 0, 0, 0}));
    // Each of the four steps adds 0.5 to the song.
    EXPECT_EQ(song->PrePromo, 2.0f);
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "5 / i: 3"));
    const auto posts = p.g().Get<InstPostDatabase>().LoadVideos();
    ASSERT_EQ(posts.Length(), 4u);
    // The post carries the step's number from 1, so the fourth has 4 even though the ladder stores
    // 5.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(posts[static_cast<std::size_t>(k)].num, k + 1);

    // Reopened: four done, none to press.
    p.OpenSteps(0, false);
    // The stored 5 has to be read back as four finished steps, with no fifth to press.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(p.Done(s + "/Step" + std::to_string(k)));
        EXPECT_FALSE(p.Open(s + "/Step" + std::to_string(k)));
    }
}

TEST(PromotionSteps, TheLastStepsStoreTheirDoneValues) {
    Promo p;
    // Index 1 holds the clips and index 3 the posts, so one song serves two channels in this test.
    p.Draft("Glow", 5, {0, 2, 0, 3});  // two clips and three posts made
    p.OpenSteps(2, false);
    const std::string shorts = p.Screen("PromoShort");
    EXPECT_TRUE(p.Done(shorts + "/Step1"));
    EXPECT_TRUE(p.Open(shorts + "/Step2"));
    // 100 lies past the last viral value, 60, so no extra views are drawn between the band and the
    // hype.
    p.r().Int(100).Float(0.5f).Int(60).Float(0.5f);  // no hit; the clip's band; hype
    p.d.Press(shorts + "/Step2");
    // The short videos have three steps and their last one stores a plain 3. Index 3 belongs to
    // the microblog and must not move.
    EXPECT_EQ(p.Stored("Glow")->PrePromoPoints, Array<std::int32_t>({0, 3, 0, 3}));
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "3 / i: 2"));

    p.d.Press(shorts + "/Header/Back");
    p.OpenSteps(3, false);
    const std::string micro = p.Screen("PromoMicro");
    // A microblog step opens the prompt, and it is the Post button that makes the post. No draw is
    // scripted until then.
    p.d.Press(micro + "/Step3");
    EXPECT_EQ(p.d.Text(micro + "/Prompt/Card/Energy"), "10");
    p.d.Type(micro + "/Prompt/Card/Input", "Out on Friday");
    p.r().Float(0.5f).Int(45).Float(0.5f);
    p.d.Press(micro + "/Prompt/Card/Post");
    EXPECT_EQ(p.r().Remaining(), 0u);
    // The microblog's fourth step goes from 3 straight to 5, as in the photo feed.
    EXPECT_EQ(p.Stored("Glow")->PrePromoPoints, Array<std::int32_t>({0, 3, 0, 5}));
    // The third clip costs 20 and the fourth post 10.
    EXPECT_EQ(p.wallet().energy(), 100 - 20 - 10);
    EXPECT_FALSE(p.d.Visible(micro + "/Prompt"));
}

TEST(PromotionSteps, EnergyOfExactlyTheCostIsSpentToZeroAndLessTakesNothing) {
    Promo p;
    p.Draft("Glow", 5);
    p.wallet().SetEnergy(9);
    p.OpenSteps(0, false);
    const std::string step = p.Screen("PromoPhoto/Step0");
    // No draw is scripted, so a step that started work before checking the energy would fail here.
    // The progress and the table show that nothing was half done.
    p.d.Press(step);
    EXPECT_EQ(p.wallet().energy(), 9);
    EXPECT_EQ(p.Stored("Glow")->PrePromoPoints, Array<std::int32_t>({0, 0, 0, 0}));
    EXPECT_EQ(p.g().Get<InstPostDatabase>().LoadVideos().Length(), 0u);

    // The energy changes while the screen is open, and the same button then works: the press looks
    // at the wallet as it is now, not as it was on opening. 10 against a cost of 10 is enough.
    p.wallet().SetEnergy(10);
    PhotoDraws(p.r());
    p.d.Press(step);
    EXPECT_EQ(p.wallet().energy(), 0);
    EXPECT_EQ(p.Stored("Glow")->PrePromoPoints, Array<std::int32_t>({1, 0, 0, 0}));
    EXPECT_TRUE(p.Done(step));
}

TEST(PromotionSteps, AnAlbumStepRaisesOnlyTracksInProductionAndKeepsWhatChangedMeanwhile) {
    Promo p;
    p.Draft("Aurora", 5, {0, 0, 0, 0}, "Night");
    p.Draft("Comet", 5, {0, 0, 0, 0}, "Night");
    p.Albums({AlbumPanels::Making("Night", {"Aurora", "Beacon", "Comet"})});  // Beacon is out already
    p.OpenSteps(0, true);
    const std::string s = p.Screen("PromoPhotoAlbum");
    EXPECT_EQ(p.d.Text(s + "/Release/Name"), "Night");
    EXPECT_FALSE(p.d.Visible(s + "/TitleExists"));

    // Another screen changes the album while this one is open.
    auto albums = p.g().Get<AlbumDataManager>().Load();
    // The screen was opened with all points at zero. Saving the album from that moment would lose
    // the cover and put the 2 back to 0, so the step has to load the album again and change its
    // own index only.
    albums.Vec()[0].CoverName = Text("cover_1");
    albums.Vec()[0].PrePromoPoints = Array<std::int32_t>({0, 0, 2, 0});
    p.g().Get<AlbumDataManager>().Save(albums);

    p.r().Float(0.035f).Int(10).Float(0.5f);  // the album band of rating 5
    p.d.Press(s + "/Step0");
    EXPECT_EQ(p.r().Remaining(), 0u);
    // Both tracks still in production get the 0.5 of a photo step. "Beacon" is skipped, and no
    // song is created for it.
    EXPECT_EQ(p.Stored("Aurora")->PrePromo, 0.5f);
    EXPECT_EQ(p.Stored("Comet")->PrePromo, 0.5f);
    EXPECT_FALSE(p.Stored("Beacon"));
    // One step costs the album 10, not 10 for each track.
    EXPECT_EQ(p.wallet().energy(), 90);
    const auto album = p.StoredAlbum("Night");
    ASSERT_TRUE(album);
    EXPECT_EQ(album->PrePromoPoints, Array<std::int32_t>({1, 0, 2, 0}));
    EXPECT_EQ(album->CoverName, "cover_1");
    EXPECT_EQ(p.g().Get<InstPostDatabase>().LoadVideos()[0].num, 1);
}

TEST(PromotionSteps, AnAlbumWithoutTracksOffersNoStep) {
    Promo p;
    // No track names are given. The progress is zero, so the first step would be open if the empty
    // album did not close all four.
    p.Albums({AlbumPanels::Making("Night")});
    p.OpenSteps(1, true);
    const std::string s = p.Screen("PromoVideoAlbum");
    EXPECT_TRUE(p.d.Visible(s + "/TitleExists"));
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(p.Open(s + "/Step" + std::to_string(k)));
}

TEST(PromotionSteps, AViralClipLeavesTheHitValueAndLaterStepsAddToIt) {
    Promo p;
    p.Draft("Glow", 5);
    p.OpenSteps(2, false);
    const std::string s = p.Screen("PromoShort");
    // The biggest tier: the clip's band, then its extra views, then the hype.
    p.r().Int(2).Float(0.5f).Int(60).Int(10'000'000).Float(0.5f);
    // A draw of 2 lies in 0 to 3, the biggest tier, which is worth 500.
    p.d.Press(s + "/Step0");
    // Exactly 500, so the 0.5 of the step is not added on top of the hit in the same press. The
    // next step does add it and gives 500.5.
    EXPECT_EQ(p.Stored("Glow")->PrePromo, 500.0f);
    EXPECT_EQ(p.g().Get<TTsDatabase>().LoadVideos()[0].Views, 10'000'000 + 60);  // ceil(0.5 x 0 + 60): no fans

    p.r().Float(0.5f).Int(60).Float(0.5f);  // viral before: no second draw
    p.d.Press(s + "/Step1");
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Stored("Glow")->PrePromo, 500.5f);
}

TEST(PromotionSteps, TheMicroblogPromptPostsTheTextAsTypedAndAnEmptyOneOnlyFlashes) {
    Promo p;
    p.Draft("Glow", 5);
    p.OpenSteps(3, false);
    const std::string s = p.Screen("PromoMicro");
    p.d.Press(s + "/Step1");  // not the next step: nothing opens
    EXPECT_FALSE(p.d.Visible(s + "/Prompt"));
    p.d.Press(s + "/Step0");
    ASSERT_TRUE(p.d.Visible(s + "/Prompt"));

    // The input is empty, so the press spends nothing, posts nothing and keeps the prompt open for
    // another try.
    p.d.Press(s + "/Prompt/Card/Post");
    EXPECT_EQ(p.wallet().energy(), 100);
    EXPECT_TRUE(p.d.Visible(s + "/Prompt"));
    // A few ticks in, the flash is under way: red keeps its 0.588 while green has dropped, so the
    // grey has turned towards red.
    p.d.Tick(3);
    const ui::Color flashing = p.d.ColorOf(s + "/Prompt/Card/Input/Placeholder");
    EXPECT_EQ(flashing.r, 0.588f);
    EXPECT_LT(flashing.g, 0.588f);
    // Longer than the flash lasts, after which the placeholder must be back at its exact grey.
    p.d.Wait(1.1f);
    EXPECT_EQ(p.d.ColorOf(s + "/Prompt/Card/Input/Placeholder"), PrePromoManager::kPlaceholderGrey);
    EXPECT_EQ(p.g().Get<TwitPostDatabase>().LoadVideos().Length(), 0u);

    // One tag is closed and one is not. The text has to be stored character for character, and the
    // input shows it with rich text off, so the tags stay visible instead of taking effect.
    const std::string typed = "<b>big</b> news <color=red>soon";
    p.d.Type(s + "/Prompt/Card/Input", typed);
    EXPECT_FALSE(p.d.Node(s + "/Prompt/Card/Input/Text").Require<ui::Text>().RichText());
    p.r().Float(0.5f).Int(45).Float(0.5f);
    p.d.Press(s + "/Prompt/Card/Post");
    const auto posts = p.g().Get<TwitPostDatabase>().LoadVideos();
    ASSERT_EQ(posts.Length(), 1u);
    EXPECT_EQ(posts[0].TextPost, typed);
    EXPECT_EQ(posts[0].TwitPostName, "Glow");
    EXPECT_EQ(p.wallet().energy(), 90);
}

TEST(PromotionSteps, TheTeaserNeedsSeventyFiveEnergyAndIsReleasedAtOnce) {
    Promo p;
    p.Fans(1000);
    auto& songs = p.g().Get<SongDataManager>();
    // Index 2 is the video site's progress, so 2 makes Step2 the next one.
    p.Draft("Glow", 5, {0, 0, 2, 0});
    songs.LoadSongsFromFile();
    // The fee goes into the stored song after Draft has saved it, hence the load before and the
    // save after. Any fee above 0 makes the teaser draw a multiple.
    songs.FindSong("Glow")->FeatPrice1 = 1000;
    songs.SaveSongsToFile();
    p.wallet().SetEnergy(74);
    p.OpenSteps(1, false);
    const std::string s = p.Screen("PromoVideo");
    ASSERT_TRUE(p.Open(s + "/Step2"));
    // 74 is one short, so the teaser panel does not even open.
    p.d.Press(s + "/Step2");
    EXPECT_FALSE(p.d.Visible(s + "/Teaser"));

    p.wallet().SetEnergy(75);
    p.d.Press(s + "/Step2");
    ASSERT_TRUE(p.d.Visible(s + "/Teaser"));
    // Rating 5: r, n, the feat's multiple; the reach (no listeners); a roll that keeps; the
    // record's rating; the hype.
    p.r().Float(0.32f).Int(25).Float(2.7f).Float(0.05f).Float(0.005f).Int(50).Float(8.0f).Float(1.0f);
    // Choosing the default cover is what releases the teaser: the energy is gone, the panel closed
    // and the video stored after this one press.
    p.d.Press(s + "/Teaser/Card/DefaultCover");
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_FALSE(p.d.Visible(s + "/Teaser"));
    EXPECT_EQ(p.wallet().energy(), 0);
    const auto song = p.Stored("Glow");
    // A teaser adds 2 to the song. The hype drawn here is 1.0, so the rise is not the hype.
    EXPECT_EQ(song->PrePromo, 2.0f);
    EXPECT_EQ(song->PrePromoPoints, Array<std::int32_t>({0, 0, 3, 0}));
    const auto videos = p.g().Get<VideosDatabase>().LoadVideos();
    ASSERT_EQ(videos.Length(), 1u);
    const VideosReleased& v = videos[0];
    EXPECT_EQ(v.VideoName, "Glow [Teaser]");
    // With 1,000 fans: 0.32 of them, plus 25, plus 2.7 x 1,000 for the feat, plus a reach of 0.05
    // x 1,000, in all 3,095. The reach's second share is drawn too but multiplies no listeners.
    EXPECT_EQ(v.Views, 320 + 25 + 2700 + 50);
    EXPECT_EQ(v.ReleaseStatus, "teaser");
    EXPECT_EQ(v.Budget, 500);
    EXPECT_EQ(v.ADstatus, "ABSENT");
    EXPECT_EQ(v.TypeVideo, "Music");
    EXPECT_EQ(v.ReleaseDate, kToday);
    // The default cover is stored as the word null, not as an empty text.
    EXPECT_EQ(v.CoverName, "null");
}

// ---------------------------------------------------------------- the teasers' views

TEST(TeaserViews, TheFeatsFeeAddsItsMultipleAndNoFeatDrawsNone) {
    // multiple is the draw scripted for a feat. A fee of 0 must draw nothing, so that case leaves
    // it out of the script. Both ends of the range are tried: 345 + 2,700 and 345 + 3,700.
    struct Case {
        const char* what;
        std::int64_t feat;
        float multiple;
        std::int64_t views;
    };
    const Case cases[] = {
        {"no feat", 0, 0, 345},                 // ceil(0.32 x 1000 + 25)
        {"lowest multiple", 1000, 2.7f, 3045},  // + ceil(2.7 x 1000)
        {"highest multiple", 1000, 3.7f, 4045},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom r;
        r.Float(0.32f).Int(25);
        if (c.feat != 0) r.Float(c.multiple);
        EXPECT_EQ(video_launch::TeaserViews(r, 5.0f, c.feat, 1000), c.views);
        EXPECT_EQ(r.Remaining(), 0u);
    }
    // A rating above 10 fits no band and gives 0 before any draw, even with a fee, so the script
    // stays empty.
    ScriptedRandom none;
    EXPECT_EQ(video_launch::TeaserViews(none, 10.5f, 1000, 1000), 0);
}

TEST(TeaserViews, TheReachCeilsTheSumOfItsTwoSharesOnce) {
    // 0.03f x 1,010 = 30.2999992 and 0.005f x 1,060 = 5.29999971 in float: one ceiling over their
    // sum 35.5999985 gives 36, where a ceiling of each would give 31 + 6.
    ScriptedRandom r;
    // The two draws are the shares of the two counts, in the order of the arguments. The 10 passed
    // first is added whole to the result.
    r.Float(0.03f).Float(0.005f);
    EXPECT_EQ(video_launch::TeaserReach(r, 10, 1010, 1060), 10 + 36);
}

TEST(TeaserViews, AnAlbumTeaserAveragesItsTracksInProductionOnly) {
    Promo p;
    p.Fans(1000);
    p.Draft("Aurora", 4, {0, 0, 0, 0}, "Night");
    p.Draft("Comet", 6, {0, 0, 0, 0}, "Night");
    // "Beacon" has no song, so the average is (4 + 6) / 2 = 5. The progress of 3 opens the last
    // step.
    AlbumData night = AlbumPanels::Making("Night", {"Aurora", "Beacon", "Comet"});
    night.PrePromoPoints = Array<std::int32_t>({0, 0, 3, 0});
    p.Albums({night});
    p.OpenSteps(1, true);
    const std::string s = p.Screen("PromoVideoAlbum");
    p.d.Press(s + "/Step3");
    // Average 5: 0.44 is only in its band (0.35-0.45); reach, lift, roll, rating, hype.
    p.r().Float(0.44f).Int(25).Float(0.05f).Float(0.005f).Float(1.1f).Int(50).Float(8.0f).Float(2.0f);
    // An album draws a lift between the reach and the roll, which a single does not. It multiplies
    // the whole sum: 1.1 x 515 = 566.5, rounded up to 567.
    p.d.Press(s + "/Teaser/Card/DefaultCover");
    EXPECT_EQ(p.r().Remaining(), 0u);
    const auto videos = p.g().Get<VideosDatabase>().LoadVideos();
    ASSERT_EQ(videos.Length(), 1u);
    EXPECT_EQ(videos[0].VideoName, "Night [Teaser]");
    EXPECT_EQ(videos[0].Views, 567);  // ceil(1.1 x (440 + 25 + 50))
    // The video site's last step stores a plain 4, unlike the 5 of the photo feed and the
    // microblog.
    EXPECT_EQ(p.StoredAlbum("Night")->PrePromoPoints, Array<std::int32_t>({0, 0, 4, 0}));
    EXPECT_EQ(p.Stored("Aurora")->PrePromo, 2.0f);
}

// ---------------------------------------------------------------- the channel screen

TEST(PromotionChannels, TheOpenChannelShowsItsObjectsAndDimsItsAlbumsTab) {
    Promo p;
    p.OpenChannel(2);
    // All four channels have their objects in the same list, so the loop also checks that the
    // other three are hidden.
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(p.d.Visible(kList + "/Channel" + std::to_string(s)), s == 2);
        EXPECT_EQ(p.d.Visible(kList + "/Tabs" + std::to_string(s)), s == 2);
    }
    // Half alpha marks the tab that is not open. The empty note shows because no song has been
    // drafted.
    EXPECT_EQ(p.Alpha(kList + "/Tabs2/Albums"), 0.5f);
    EXPECT_EQ(p.Alpha(kList + "/Tabs2/Singles"), 1.0f);
    EXPECT_TRUE(p.d.Visible(kList + "/Empty"));

    p.d.Press(kList + "/Tabs2/Albums");
    EXPECT_EQ(p.Alpha(kList + "/Tabs2/Albums"), 1.0f);
    EXPECT_EQ(p.Alpha(kList + "/Tabs2/Singles"), 0.5f);
}

TEST(PromotionChannels, SinglesAreSongsOfNoAlbumAndAlbumsThoseNotOut) {
    Promo p;
    // Index 1 is the short videos, shown as channel 2, so its row reads 1 of 3.
    p.Draft("Glow", 5, {0, 1, 0, 0});
    p.Draft("Aurora", 5, {0, 0, 0, 0}, "Night");
    p.Draft("Drift", 5);
    AlbumData out = AlbumPanels::Making("Day");
    // The release status alone takes the album off the list; "Day" is otherwise set up like the
    // other.
    out.releasedStatus = Text("Released");
    p.Albums({AlbumPanels::Making("Night", {"Aurora"}), out});
    p.OpenChannel(2);
    const std::string rows = kList + "/List/Content/";
    EXPECT_EQ(p.d.Text(rows + "Row0/Title"), "Glow");
    EXPECT_EQ(p.d.Text(rows + "Row0/Line"), "1 of 3 steps done");
    // "Aurora" lies between the two singles in the song list, yet "Drift" is Row1: the rows are
    // numbered after the filter and leave no gap.
    EXPECT_EQ(p.d.Text(rows + "Row1/Title"), "Drift");
    EXPECT_FALSE(p.d.Exists(rows + "Row2"));
    p.d.Press(kList + "/Tabs2/Albums");
    EXPECT_EQ(p.d.Text(rows + "Row0/Title"), "Night");
    EXPECT_FALSE(p.d.Exists(rows + "Row1"));
    EXPECT_FALSE(p.d.Visible(kList + "/Empty"));
}

TEST(PromotionChannels, ARowSavesItsNameAndItsCodeSwitchesTheScreens) {
    Promo p;
    p.Albums({AlbumPanels::Making("Night", {"Aurora"})});
    p.OpenSteps(1, true);  // the video site's album rows carry code 15
    // The name reaches the step screen through the stored preferences, so it has to be written
    // before that screen opens.
    EXPECT_EQ(hand_over::kSelectedName.Read(p.g().Prefs()), "Night");
    const auto& screens = p.g().Get<PrePromoManager::Statics>().ScenesSt;
    // Guards the indexes below: 0 is the channel list and 4 the video site's album screen.
    ASSERT_GE(screens.size(), 9u);
    EXPECT_FALSE(screens[0]->ActiveSelf());
    EXPECT_TRUE(screens[4]->ActiveSelf());
    EXPECT_EQ(screens[4]->Name(), "PromoVideoAlbum");
    EXPECT_EQ(p.d.Text(p.Screen("PromoVideoAlbum/Release/Name")), "Night");
    // Back reverses the same switch, so exactly these two screens trade places.
    p.d.Press(p.Screen("PromoVideoAlbum/Header/Back"));
    EXPECT_TRUE(screens[0]->ActiveSelf());
    EXPECT_FALSE(screens[4]->ActiveSelf());
}

// ---------------------------------------------------------------- from the Music tab

TEST(PromotionPlayer, PromotesASingleStepByStepFromTheMusicTab) {
    // The whole production slot instead of the panel alone, so the way in from the Music tab is
    // tested too. The song is in the slot from the start.
    ProductionSlot slot({.drafts = {records::Drafted({.name = "Glow", .quality = 5})}});
    auto& d = slot.d;
    d.Press("Tab2");
    d.Press("MusicHub/Promote/Channel0");
    d.Tick();
    ASSERT_TRUE(d.Visible(kList));
    EXPECT_EQ(d.Text(kList + "/Channel0/Header/Name"), "Framely");
    d.Press(kList + "/List/Content/Row0");
    d.Tick();
    const std::string s = "Promotion/PromoPhoto";
    EXPECT_EQ(d.Text(s + "/Release/Name"), "Glow");
    EXPECT_EQ(d.Text("Promotion/PromoStatusBar/PromoWallet/Energy"), "100");
    // Scripted only now: getting here through the tab, the channel and the row draws nothing.
    slot.t.random().Float(0.03f).Int(7).Float(0.5f);
    d.Press(s + "/Step0");
    EXPECT_EQ(slot.t.random().Remaining(), 0u);
    // The status bar must follow the wallet at once, without the screen being opened again.
    EXPECT_EQ(d.Text("Promotion/PromoStatusBar/PromoWallet/Energy"), "90");
    const auto posts = slot.G().Get<InstPostDatabase>().LoadVideos();
    ASSERT_EQ(posts.Length(), 1u);
    EXPECT_EQ(posts[0].instPostName, "Glow");
    EXPECT_EQ(posts[0].num, 1);

    d.Press(s + "/Header/Back");
    // The row's line is brought up to date on the way back, so the step just made is counted.
    EXPECT_EQ(d.Text(kList + "/List/Content/Row0/Line"), "1 of 4 steps done");
    d.Press(kList + "/Channel0/Header/Back");
    // Leaving the list by its own Back button closes the promotion and returns the player to the
    // hub he came from.
    EXPECT_FALSE(d.Visible(kList));
    EXPECT_TRUE(d.Visible("MusicHub"));
}

}  // namespace
