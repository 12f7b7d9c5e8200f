// The song workbench: energy prices, gains by skill, caps, the quality and its bars, renaming
// with everything that follows the title, and the counted delete.
#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/ColorsManager.h"
#include "core/HandOver.h"
#include "core/LabelDatabase.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/SaveUpgradeData.h"
#include "core/SongDataManager.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "industry/SongsCreatorCont.h"
#include "platform/ui/Ui.h"
#include "production/BenchRules.h"
#include "production/UpgradeSong.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

// Tests set these fields by name, and designated initialisers must follow the order of
// declaration, so moving a field breaks the calls that name it together with its neighbours. The
// defaults make a single at zero points that relies on the player's own skills and home studio.
struct Draft {
    std::string name = "Neon";
    // This marker in place of an album title is what makes the draft a single; any other text used
    // in these tests is an album's name.
    std::string album = "%singlestatus%";
    int lyricsIndex = 0, producerIndex = 0, studioIndex = 0;
    int lyrics = 0, flow = 0;
    float ovr = 5;
    std::string feat1 = "", feat2 = "";
};

// The phone's numbered panels, the wallet, the song list (panel 9) and the bench (panel 11).
struct Bench : BenchPanels {
    // Fetched once after the base class has built the panels, as g() belongs to it. Tests use the
    // pointer to call handlers directly, past a locked button.
    UpgradeSong* bench = UpgradeSong::Current(g());

    // Positions carry the meaning in the lists: points are lyrics then flow, which the tests read
    // back as PointsUpg[0] and PointsUpg[1], and indexes are lyrics, producer, studio.
    void Add(const Draft& x) {
        AddDraft(records::Drafted({.name = x.name,
                                   .album = x.album,
                                   .feat1 = x.feat1,
                                   .feat2 = x.feat2,
                                   .quality = x.ovr,
                                   .points = {x.lyrics, x.flow},
                                   .indexes = {x.lyricsIndex, x.producerIndex, x.studioIndex}}));
    }
    void Open(const std::string& name) { BenchPanels::Open(name, panels::kSongWorkbench); }
    // Leaving is also what stores the computed quality, so a test that checks SongOVR has to come
    // through here first. The tick lets the panel change take effect.
    void Leave() {
        d.Press("Panel11/Workbench/Header/Back");
        d.Tick();
    }
    std::string Text(const std::string& path) { return d.Text("Panel11/Workbench/" + path); }
    bool Interactable(const std::string& path) { return d.Node("Panel11/Workbench/" + path).Require<ui::Button>().Interactable(); }
    void Press(const std::string& path) { d.Press("Panel11/Workbench/" + path); }
    // The gain is queued before the press because the purchase draws it from the scripted random
    // source. A press that is refused would leave it in the queue for the next draw.
    void BuyFlow(int gain) {
        t.random().Int(gain);
        Press("Bars/Flow/Buy");
    }
};

// ---------------------------------------------------------------- rules

TEST(WorkbenchRules, EnergyCostOfTheNextPressByBarValue) {
    // Below 10 points a press costs 1. From 10 up the listed costs are three tenths of the points,
    // rounded up: 33 gives 9.9 and so 10, 96 gives 28.8 and so 29, 97 gives 29.1 and so 30. A
    // negative value, which only a damaged draft can hold, costs 100.
    const std::vector<std::pair<int, int>> cases{{-1, 100}, {0, 1}, {9, 1}, {10, 3}, {33, 10}, {50, 15},
                                                 {95, 29},  {96, 29}, {97, 30}, {99, 30}, {100, 30}};
    for (auto [points, cost] : cases) EXPECT_EQ(production::CalculateEnergyCost(points), cost) << points;
}

TEST(WorkbenchRules, GainRangeChangesAtEachSkillBoundary) {
    struct Case {
        int skill, low, high;
    };
    // The skills come in pairs, the last of one band and the first of the next, so a boundary
    // moved by one fails. The upper end rises at 5, 11, 21, 51 and 91, the lower end at 36 and 71,
    // never both at once.
    const std::vector<Case> cases{{0, 1, 1},  {4, 1, 1},  {5, 1, 2},  {10, 1, 2}, {11, 1, 3}, {20, 1, 3}, {21, 1, 4}, {35, 1, 4},
                                  {36, 2, 4}, {50, 2, 4}, {51, 2, 5}, {70, 2, 5}, {71, 3, 5}, {90, 3, 5}, {91, 3, 6}, {100, 3, 6}};
    for (const auto& c : cases) {
        const auto r = production::SongGain(c.skill);
        EXPECT_EQ(r.low, c.low) << c.skill;
        EXPECT_EQ(r.high, c.high) << c.skill;
    }
}

TEST(WorkbenchRules, FeatsLineNeedsTheFirstFeat) {
    EXPECT_EQ(production::FeatsLine("Mara", ""), "ft. Mara");
    EXPECT_EQ(production::FeatsLine("Mara", "Jun"), "ft. Mara, Jun");
    // A second feat alone gives no line at all, rather than one with a gap before the comma.
    EXPECT_EQ(production::FeatsLine("", "Jun"), "");
    EXPECT_EQ(production::FeatsLine("", ""), "");
}

// ---------------------------------------------------------------- purchases

TEST(WorkbenchPurchase, ThePriceLabelAlwaysReadsWhatTheNextPressCosts) {
    Bench b;
    // The second number is the flow skill. At 1 a press can gain only one point, which makes the
    // walk from 94 to 97 predictable.
    b.Skills(1, 1, 10, 10);
    b.Add({.flow = 94});
    b.Open("Neon");
    EXPECT_EQ(b.Text("Bars/Flow/Buy/Cost"), "29");
    EXPECT_EQ(b.Text("Bars/Lyrics/Buy/Cost"), "1");  // a bar at 0
    b.energy->SetEnergy(100);
    // 94 -> 95 -> 96 -> 97, one point a press; 96 still costs 29, 97 costs 30.
    const std::vector<std::pair<std::string, int>> after{{"29", 71}, {"29", 42}, {"30", 13}};
    // The price paid belongs to the value before the press and the label to the value after it.
    // The first press pays 29 for 94 and leaves 71 energy, with the label already showing the
    // price for 95. Three presses at 29 take 100 down to 13.
    for (const auto& [label, energyLeft] : after) {
        b.BuyFlow(1);
        EXPECT_EQ(b.Text("Bars/Flow/Buy/Cost"), label);
        EXPECT_EQ(b.energy->energy(), energyLeft);
    }
    EXPECT_EQ(b.Stored("Neon")->PointsUpg[1], 97);
    // 13 energy is short of 30: nothing is spent and nothing drawn.
    b.Press("Bars/Flow/Buy");
    EXPECT_EQ(b.energy->energy(), 13);
    EXPECT_EQ(b.t.random().Remaining(), 0u);
    EXPECT_EQ(b.Stored("Neon")->PointsUpg[1], 97);
}

TEST(WorkbenchPurchase, GainsFollowTheSkillAtBothEndsOfItsRange) {
    // The scripted source fails a draw outside the range asked for, so each end must be allowed.
    struct Case {
        int skill;
        std::vector<int> gains;
    };
    // A flow skill of 4 allows only 1, so it is drawn twice; 91 allows 3 to 6 and 50 allows 2 to
    // 4, so both ends are drawn.
    for (const Case& c : {Case{4, {1, 1}}, Case{91, {3, 6}}, Case{50, {2, 4}}}) {
        Bench b;
        b.Skills(1, c.skill, 1, 1);
        // Starting at 20 keeps the bar far from 100, so the cap cannot hide a wrong gain, and 100
        // energy easily covers two presses.
        b.Add({.flow = 20});
        b.Open("Neon");
        b.energy->SetEnergy(100);
        int flow = 20;
        for (int gain : c.gains) {
            b.BuyFlow(gain);
            flow += gain;
            // The running total is compared after each press, so a gain that was drawn but not
            // saved shows at once.
            EXPECT_EQ(b.Stored("Neon")->PointsUpg[1], flow) << c.skill;
        }
    }
}

TEST(WorkbenchPurchase, APressPastTheTopStopsAt100AndLocksTheButton) {
    Bench b;
    // A skill of 95 allows gains from 3 to 6, so the 5 and the 3 queued below are both legal
    // draws.
    b.Skills(95, 95, 1, 1);
    b.Add({.lyrics = 99, .flow = 98});
    b.Open("Neon");
    b.energy->SetEnergy(100);
    // 98 + 5 would be 103 and the stored value must stop at 100.
    b.BuyFlow(5);
    EXPECT_EQ(b.Stored("Neon")->PointsUpg[1], 100);
    EXPECT_FALSE(b.Interactable("Bars/Flow/Buy"));
    EXPECT_EQ(b.Text("Bars/Flow/Value"), "FLOW 10");
    // The press costs its full 30 even though only two of the five points counted. Lyrics at 99
    // costs 30 as well, which leaves 40.
    EXPECT_EQ(b.energy->energy(), 70);
    // Queued by hand because BuyFlow presses the flow button only. 99 + 3 also passes the top.
    b.t.random().Int(3);
    b.Press("Bars/Lyrics/Buy");
    EXPECT_FALSE(b.Interactable("Bars/Lyrics/Buy"));
    EXPECT_EQ(b.energy->energy(), 40);
    // Bought out on both bars: showing the bench again keeps both locked.
    b.Leave();
    b.Open("Neon");
    EXPECT_FALSE(b.Interactable("Bars/Lyrics/Buy"));
    EXPECT_FALSE(b.Interactable("Bars/Flow/Buy"));
}

TEST(WorkbenchPurchase, AGhostwrittenSongKeepsItsLyricsAndOnlyFlowCanBeBought) {
    Bench b;
    b.Skills(50, 1, 1, 1);
    b.Add({.lyricsIndex = 5, .lyrics = 0});  // ghostwriter (5.2)
    b.Open("Neon");
    b.energy->SetEnergy(50);
    // Locked although the lyrics stand at 0 points and the skill is 50: with a ghostwriter the bar
    // shows the writer's value and the draft's own points no longer matter.
    EXPECT_FALSE(b.Interactable("Bars/Lyrics/Buy"));
    EXPECT_EQ(b.Text("Bars/Lyrics/Value"), "LYRICS 5.2");
    b.bench->UpgradeButtonClick();  // even called directly
    EXPECT_EQ(b.energy->energy(), 50);
    EXPECT_TRUE(b.Interactable("Bars/Flow/Buy"));
    b.BuyFlow(1);
    EXPECT_EQ(b.energy->energy(), 49);
    // The stored points stay at 0, so the 5.2 on the bar is only shown and is not copied into the
    // draft.
    EXPECT_EQ(b.Stored("Neon")->PointsUpg[0], 0);
}

// ---------------------------------------------------------------- quality

TEST(WorkbenchQuality, FiveBarsMakeTheQualityWithTheirColourBands) {
    Bench b;
    // The last two numbers are voice and producing, which show as 3.0 and 4.0 because a bar reads
    // a tenth of its points.
    b.Skills(1, 1, 30, 40);
    b.Studio(3, 3, 2, 2, 2, 2);  // 14 / 6: rating 2.333, 23 points
    // The stored quality of 7 is far from what the bars give, so it is easy to tell whether the
    // bench has overwritten it.
    b.Add({.ovr = 7, .feat1 = "Mara"});
    b.Open("Neon");
    EXPECT_EQ(b.Text("Info/GenreTheme"), "Pop / Love");
    EXPECT_EQ(b.Text("Info/Feats"), "ft. Mara");
    b.Press("Info/FeatsButton");
    EXPECT_TRUE(b.d.Visible("Panel11/Workbench/FeatsPanel"));
    b.bench->feats->FeatsOff();
    // GetText gives the markup with its colour tags, which the driver's Text leaves out, so the
    // band colour can be checked along with the number.
    EXPECT_EQ(b.d.Node("Panel11/Workbench/Bars/Prod/Value").Require<ui::Text>().GetText(), "PROD. <color=#EEDB00>4.0</color>");
    EXPECT_EQ(b.d.Node("Panel11/Workbench/Bars/Lyrics/Value").Require<ui::Text>().GetText(), "LYRICS <color=#BE0300>0</color>");
    EXPECT_EQ(b.Text("Bars/Voice/Value"), "VOICE 3.0");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 2.3");
    EXPECT_EQ(b.Text("Quality/Value"), "1.9");  // (0 + 0 + 3 + 4 + 2.3) / 5 = 1.86
    EXPECT_EQ(b.d.ColorOf("Panel11/Workbench/Quality/Value"), ColorsManager::Color12);
    EXPECT_EQ(b.d.Node("Panel11/Workbench/Bars/Prod/Slider").Require<ui::Slider>().Value(), 0.4f);
    EXPECT_EQ(b.bench->ColorSliders[3]->GetColor(), ColorsManager::color56);
    EXPECT_EQ(b.bench->ColorSliders[2]->GetColor(), ColorsManager::Color34);
    EXPECT_EQ(b.Stored("Neon")->SongOVR, 7.0f);  // written when the bench is left, not before

    b.Leave();
    // The studio enters as 23 whole points. With the unrounded rating of 2.333 the mean would be
    // 1.867 and not 1.86.
    EXPECT_FLOAT_EQ(b.Stored("Neon")->SongOVR, 1.86f);
    // A better voice counts only once the bench is shown and left again.
    b.Skills(1, 1, 80, 40);
    EXPECT_FLOAT_EQ(b.Stored("Neon")->SongOVR, 1.86f);
    b.Open("Neon");
    // Voice rises from 3 to 8, so the sum becomes 8 + 4 + 2.3 = 14.3 and the quality 2.86, shown
    // as 2.9. The stored value follows only when the bench is left.
    EXPECT_EQ(b.Text("Quality/Value"), "2.9");
    b.Leave();
    EXPECT_FLOAT_EQ(b.Stored("Neon")->SongOVR, 2.86f);
}

TEST(WorkbenchQuality, TheLabelStudioCountsOnlyWhileALabelIsSigned) {
    Bench b;
    b.Skills(1, 1, 1, 1);
    b.Studio(3, 3, 2, 2, 2, 2);
    // Index 10 selects the label's studio. The home studio is set up as well, so there is
    // something to fall back on.
    b.Add({.studioIndex = 10});
    LabelData label;
    label.Studio = 85;
    label.Status = "signed";
    b.g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{label});
    b.Open("Neon");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 8.5");
    b.Leave();
    // The draft still asks for the label's studio, but with the status no longer signed the bar
    // falls back to the home studio, 14 / 6. The bench is left and opened again so that it reads
    // the changed label.
    label.Status = "offer";
    b.g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{label});
    b.Open("Neon");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 2.3");
}

TEST(WorkbenchQuality, ADraftWithDamagedNumbersShowsWithinItsBounds) {
    Bench b;
    // Voice 500 and producing -20 lie outside 0..100 and must count as the nearest end, 10 and 0
    // on the bars.
    b.Skills(1, 1, 500, -20);
    // Studio index 42 matches no studio, so that bar reads 0 and does not fall back to the home
    // studio.
    b.Add({.producerIndex = 0, .studioIndex = 42, .lyrics = 250, .flow = -7});
    b.Open("Neon");
    EXPECT_EQ(b.Text("Bars/Lyrics/Value"), "LYRICS 10");
    EXPECT_EQ(b.Text("Bars/Flow/Value"), "FLOW 0");
    EXPECT_EQ(b.Text("Bars/Voice/Value"), "VOICE 10");
    EXPECT_EQ(b.Text("Bars/Prod/Value"), "PROD. 0");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 0");
    // Made from the bounded values: (10 + 0 + 10 + 0 + 0) / 5.
    EXPECT_EQ(b.Text("Quality/Value"), "4.0");
    EXPECT_FALSE(b.Interactable("Bars/Lyrics/Buy"));
}

TEST(WorkbenchQuality, UnreadableSkillsSellNothingAndKeepTheStoredQuality) {
    Bench b;
    b.Add({.flow = 30, .ovr = 6.5f});
    // The file must be damaged before the bench opens, because that is when the skills are read.
    b.t.WriteFile("DataUpgrade1.dat", {0, 1, 2, 3, 4});
    b.Open("Neon");
    EXPECT_TRUE(b.t.log().HasContaining(LogLevel::Error, "Skills could not be read: "));
    EXPECT_EQ(b.Text("Bars/Flow/Value"), "FLOW 3.0");
    // Without skills there is no gain range to draw from, so the purchase is closed, while the
    // draft's own 30 points can still be shown.
    EXPECT_FALSE(b.Interactable("Bars/Flow/Buy"));
    // The flow handler is called directly to show that the refusal does not rest on the locked
    // button alone.
    b.bench->UpgradeButtonClick2();
    b.Leave();
    // Leaving normally stores the computed quality. Here it must keep 6.5, as a quality made
    // without the skills would overwrite a good value with a wrong one.
    EXPECT_EQ(b.Stored("Neon")->SongOVR, 6.5f);
    EXPECT_EQ(b.Stored("Neon")->PointsUpg[1], 30);
}

TEST(WorkbenchQuality, ANameWithoutADraftShowsAnEmptyBenchThatWritesNothing) {
    Bench b;
    // A default draft named Neon is present, so there is a file to compare and a draft that a
    // careless write could change.
    b.Add({});
    const auto before = b.t.ReadFile("songsData1.dat");
    b.Open("Gone");
    EXPECT_EQ(b.Text("Header/TitleDisplay/Title"), "Gone");
    for (const char* button : {"Bars/Lyrics/Buy", "Bars/Flow/Buy", "Delete", "Header/TitleDisplay/Rename", "Info/FeatsButton"})
        EXPECT_FALSE(b.Interactable(button)) << button;
    b.Leave();
    // Compared byte for byte after leaving, the moment at which an existing draft would have its
    // quality written.
    EXPECT_EQ(b.t.ReadFile("songsData1.dat"), before);
}

// ---------------------------------------------------------------- the release and album buttons

TEST(WorkbenchLines, TheReleaseButtonIsForSinglesAndTheCaptionsFollowTheAlbum) {
    struct Case {
        std::string album, release, albumCaption;
        bool releasable;
    };
    for (const Case& c : {Case{"%singlestatus%", "RELEASE", "ADD TO ALBUM", true},
                          Case{"Late Hours", "RELEASE (not a single)", "CONVERT TO SINGLE", false}}) {
        Bench b;
        int released = 0;
        // Stands in for the release screen and counts the calls, so a press that gets through can
        // be told from one stopped by the lock.
        b.bench->onRelease = [&released] { ++released; };
        b.Add({.album = c.album});
        b.Open("Neon");
        EXPECT_EQ(b.Text("Actions/Release/Label"), c.release);
        EXPECT_EQ(b.Text("Actions/Album/Label"), c.albumCaption);
        EXPECT_EQ(b.Interactable("Actions/Release"), c.releasable) << c.album;
        EXPECT_TRUE(b.Interactable("Actions/Album"));
        // A press hands over to the release screen or the album popup and changes nothing here.
        const auto saved = b.t.ReadFile("songsData1.dat");
        b.Press("Actions/Release");
        b.Press("Actions/Album");
        // The locked button is pressed in the album case too, and the count must stay at 0.
        EXPECT_EQ(released, c.releasable ? 1 : 0) << c.album;
        // The album list opens in both cases, as the button either adds a single to an album or
        // takes a song out of one.
        EXPECT_TRUE(b.d.Visible("Panel11/Workbench/AlbumsList"));
        EXPECT_EQ(b.t.ReadFile("songsData1.dat"), saved);
    }
    Bench b;  // no draft of that name: neither can be pressed
    b.Open("Gone");
    EXPECT_FALSE(b.Interactable("Actions/Release"));
    EXPECT_FALSE(b.Interactable("Actions/Album"));
    // With no draft the caption stays the plain one, although the button is locked, since nothing
    // says the song belongs to an album.
    EXPECT_EQ(b.Text("Actions/Release/Label"), "RELEASE");
}

// ---------------------------------------------------------------- renaming

TEST(WorkbenchRename, TheTitleCarriesOverToTheAlbumVideosAndPreferences) {
    Bench b;
    b.Add({.name = "A", .album = "Night Drive"});
    b.Add({.name = "Other"});
    // One float is queued for each VideosReleased built below, as the constructor draws from the
    // game's random source.
    b.t.random().Float(8).Float(8).Float(8);
    DateTime day(2024, 3, 1);
    auto& videos = b.g().Get<VideosDatabase>();
    // The three names cover the song's own video, its teaser with a suffix, and another song's
    // video that must stay as it is.
    videos.SaveVideos(Array<VideosReleased>{VideosReleased(b.g().Random(), "A", 0, 0, 0, "false", 0, "FEW", "Music", day),
                                            VideosReleased(b.g().Random(), "A [Teaser]", 9, 0, 0, "teaser", 500, "ABSENT", "Music", day),
                                            VideosReleased(b.g().Random(), "Other", 0, 0, 0, "false", 0, "FEW", "Music", day)});
    auto& albums = b.g().Get<AlbumDataManager>();
    albums.CreateAlbum("Night Drive", "01.03.2024", List<Text>{"Intro", "A"}, List<Text>{"Pop", "Pop"}, List<Text>{"Love", "Love"},
                       "Not released", "", Array<std::int32_t>{0, 0, 0, 0});
    Preferences& p = b.g().Prefs();
    // These keys are made of the title and a suffix, some with an underscore and some without, so
    // a rename has to move them one by one. A key left behind would be lost to the song and picked
    // up by a later one titled A.
    p.SetInt("A_UpgradePoints", 12);
    p.SetFloat("A_StudioAVG", 2.5f);
    p.SetString("AFeat1", "Mara");
    p.SetString("BFeat2", "stale");  // left by an earlier song of the new title

    b.Open("A");
    b.Press("Header/TitleDisplay/Rename");
    EXPECT_TRUE(b.d.Visible("Panel11/Workbench/Header/TitleEditor"));
    // The blanks on both sides, a no-break space among them, are trimmed off and the title becomes
    // plain B.
    b.d.Type("Panel11/Workbench/Header/TitleEditor/Input", "  B\u00A0 ");
    b.Press("Header/TitleEditor/Apply");

    EXPECT_FALSE(b.d.Visible("Panel11/Workbench/Header/TitleEditor"));
    EXPECT_EQ(b.Text("Header/TitleDisplay/Title"), "B");
    EXPECT_TRUE(b.Stored("B").has_value());
    EXPECT_FALSE(b.Stored("A").has_value());
    // The handed-over name has to follow as well, or the bench would go on looking for a draft
    // named A that no longer exists.
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p), "B");
    EXPECT_EQ(albums.Load()[0].songNames, (List<Text>{"Intro", "B"}));
    std::vector<std::string> names;
    for (const auto& v : videos.LoadVideos()) names.push_back(v.VideoName.ToString());
    // Only the title part changes and the teaser keeps its suffix. Order and number of the videos
    // stay the same.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "B [Teaser]", "Other"}));
    EXPECT_TRUE(b.t.log().Has(LogLevel::Info, "SAVED NAME VIDEO"));
    EXPECT_EQ(p.GetInt("B_UpgradePoints"), 12);
    EXPECT_EQ(p.GetFloat("B_StudioAVG"), 2.5f);
    EXPECT_EQ(p.GetString("BFeat1"), "Mara");
    // A had no second feat, so the old value under B must be removed; otherwise the renamed song
    // would gain a feat it never had.
    EXPECT_FALSE(p.HasKey("BFeat2"));
    EXPECT_FALSE(p.HasKey("A_UpgradePoints") || p.HasKey("A_StudioAVG") || p.HasKey("AFeat1"));
    // The keys survive the preferences file.
    ASSERT_TRUE(p.Save());
    const Preferences reread(p.File(), b.t.log());
    EXPECT_EQ(reread.GetString("BFeat1"), "Mara");
    EXPECT_EQ(reread.GetInt("B_UpgradePoints"), 12);
}

TEST(WorkbenchRename, ASinglesRenameHasNoAlbumToFollow) {
    Bench b;
    b.Add({.name = "A"});
    b.Open("A");
    b.Press("Header/TitleDisplay/Rename");
    b.d.Type("Panel11/Workbench/Header/TitleEditor/Input", "Ünë – 夜");
    b.Press("Header/TitleEditor/Apply");
    EXPECT_TRUE(b.Stored("Ünë – 夜").has_value());
    // A single finds no album, which is logged as a warning and does not stop the rename.
    EXPECT_TRUE(b.t.log().Has(LogLevel::Warning, "Album is null"));
    // The song has no video either, so nothing is saved there and the message stays out.
    EXPECT_FALSE(b.t.log().Has(LogLevel::Info, "SAVED NAME VIDEO"));
}

TEST(WorkbenchRename, RefusedTitlesChangeNothingAndCloseTheEditor) {
    Bench b;
    b.Add({.name = "A"});
    b.Add({.name = "Draft C"});
    // A title is taken by a released song as well as by a draft, so one of each is set up.
    SongReleased released;
    released.SongName = "Out Now";
    b.g().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{released});
    b.Open("A");
    const auto before = b.t.ReadFile("songsData1.dat");
    struct Case {
        std::string typed;
        UpgradeSong::TitleCheck why;
    };
    // Titles are trimmed before they are judged: a tab with an ideographic space counts as Empty,
    // and " A " becomes the draft's own title, which is Taken. Angle brackets are refused along
    // with control characters and bytes that are not valid UTF-8, such as \xFF.
    const std::vector<Case> cases{{"", UpgradeSong::TitleCheck::Empty},         {" \t\u3000 ", UpgradeSong::TitleCheck::Empty},
                                  {"A", UpgradeSong::TitleCheck::Taken},        {" A ", UpgradeSong::TitleCheck::Taken},
                                  {"Out Now", UpgradeSong::TitleCheck::Taken},  {"Draft C", UpgradeSong::TitleCheck::Taken},
                                  {"<b>Loud", UpgradeSong::TitleCheck::Invalid}, {"x > y", UpgradeSong::TitleCheck::Invalid},
                                  {"Bell\x07", UpgradeSong::TitleCheck::Invalid}, {"Bad \xFF byte", UpgradeSong::TitleCheck::Invalid}};
    for (const auto& c : cases) {
        b.Press("Header/TitleDisplay/Rename");
        // The text is set directly and ApplyNewTitle called in place of the Apply button, because
        // a press would not hand back the reason.
        b.bench->InputTitle->SetTextWithoutNotify(c.typed);
        EXPECT_EQ(b.bench->ApplyNewTitle(), c.why) << c.typed;
        EXPECT_FALSE(b.d.Visible("Panel11/Workbench/Header/TitleEditor")) << c.typed;
        EXPECT_EQ(b.Text("Header/TitleDisplay/Title"), "A");
    }
    // "out now" differs in case only: a title of its own.
    b.Press("Header/TitleDisplay/Rename");
    b.d.Type("Panel11/Workbench/Header/TitleEditor/Input", "out now");
    b.Press("Header/TitleEditor/Apply");
    EXPECT_EQ(b.Text("Header/TitleDisplay/Title"), "out now");
    EXPECT_NE(b.t.ReadFile("songsData1.dat"), before);
}

// A refused title says why for a moment under the title; the draft's own title is no refusal.
TEST(WorkbenchRename, ARefusedTitleSaysWhy) {
    Bench b;
    b.Add({.name = "A"});
    b.Add({.name = "Draft C"});
    b.Open("A");
    struct Case {
        std::string typed;
        const char* said;  // nullptr: nothing is said
    };
    // The last case is the special one: ApplyNewTitle answers Taken for the draft's own title, yet
    // no notice appears.
    for (const auto& c : {Case{"", "A title cannot be empty"}, Case{"Draft C", "A song with this title already exists"},
                          Case{"x > y", "A title cannot contain < or > or control characters"}, Case{" A ", nullptr}}) {
        b.Press("Header/TitleDisplay/Rename");
        b.bench->InputTitle->SetTextWithoutNotify(c.typed);
        b.Press("Header/TitleEditor/Apply");
        EXPECT_EQ(b.d.Visible("Panel11/Workbench/RenameNotice"), c.said != nullptr) << c.typed;
        if (c.said) {
            EXPECT_EQ(b.Text("RenameNotice/Text"), c.said) << c.typed;
        }
        // Waits just past the notice's time, so it must be gone and cannot be mistaken for the
        // next case's notice.
        b.d.Wait(UpgradeSong::kNoticeSeconds + 0.1f);
        EXPECT_FALSE(b.d.Visible("Panel11/Workbench/RenameNotice")) << c.typed;
    }
}

// ---------------------------------------------------------------- deleting

TEST(WorkbenchDelete, FourPressesRemoveTheDraftItsVideoAndAlbumEntryAndReturnToTheList) {
    Bench b;
    b.Add({.name = "A", .album = "Night Drive"});
    b.Add({.name = "Keep"});
    // Two videos are built below and each draws one float.
    b.t.random().Float(8).Float(8);
    DateTime day(2024, 3, 1);
    auto& videos = b.g().Get<VideosDatabase>();
    videos.SaveVideos(Array<VideosReleased>{VideosReleased(b.g().Random(), "A", 0, 0, 0, "false", 0, "FEW", "Music", day),
                                            VideosReleased(b.g().Random(), "A [Teaser]", 9, 0, 0, "teaser", 500, "ABSENT", "Music", day)});
    auto& albums = b.g().Get<AlbumDataManager>();
    albums.CreateAlbum("Night Drive", "01.03.2024", List<Text>{"A", "Keep"}, List<Text>{"Pop", "Pop"}, List<Text>{"Love", "Love"},
                       "Not released", "", Array<std::int32_t>{0, 0, 0, 0});
    b.g().Prefs().SetInt("A_UpgradePoints", 3);

    b.Open("A");
    EXPECT_EQ(b.Text("Delete/Label"), "DELETE THIS SONG");
    // The first three presses only change the caption, and it takes a fourth to remove anything.
    // The draft is checked in between to make sure it is still there.
    for (const char* caption : {"For sure? (1/3)", "For sure? (2/3)", "For sure? (3/3)"}) {
        b.Press("Delete");
        EXPECT_EQ(b.Text("Delete/Label"), caption);
    }
    EXPECT_TRUE(b.Stored("A").has_value());
    b.Press("Delete");
    // Gives the change of panels and the rebuilt list a frame before they are looked at.
    b.d.Tick();
    EXPECT_FALSE(b.Stored("A").has_value());
    EXPECT_TRUE(b.Stored("Keep").has_value());
    // Deleting matches the video's name exactly, so "A [Teaser]" is not touched, unlike a rename,
    // which carries the teaser along.
    EXPECT_EQ(videos.LoadVideos().Length(), 1u);  // the teaser stays
    EXPECT_EQ(albums.Load()[0].songNames, (List<Text>{"Keep"}));
    EXPECT_FALSE(b.g().Prefs().HasKey("A_UpgradePoints"));
    // The name handed to the bench is cleared too, so nothing still points at the deleted draft.
    EXPECT_FALSE(hand_over::kSelectedSongName.Has(b.g().Prefs()));
    EXPECT_TRUE(b.t.log().Has(LogLevel::Info, "Song 'A' removed successfully."));
    EXPECT_FALSE(b.d.Visible("Panel11"));
    EXPECT_TRUE(b.d.Visible("Panel9"));
    EXPECT_EQ(b.d.Text("Panel9/SongList/List/Content/Row0/Title"), "Keep");
    // The list is filled anew from the remaining drafts: Keep moves up to the first row and there
    // is no second.
    EXPECT_FALSE(b.d.Node("Panel9/SongList/List/Content").Child("Row1"));
}

TEST(WorkbenchDelete, LeavingTheBenchStartsTheCountAgain) {
    Bench b;
    b.Add({.name = "A"});
    b.Open("A");
    b.Press("Delete");
    b.Press("Delete");
    b.Leave();
    // Read while the panel is hidden, so the count is reset on leaving and not only on the next
    // opening.
    EXPECT_EQ(b.d.Text("Panel11/Workbench/Delete/Label"), "DELETE THIS SONG");
    b.Open("A");
    // Had the two earlier presses still counted, the second of these would have been the fourth
    // and removed the draft.
    for (int i = 0; i < 3; ++i) b.Press("Delete");
    EXPECT_TRUE(b.Stored("A").has_value());
    EXPECT_EQ(b.Text("Delete/Label"), "For sure? (3/3)");
}

TEST(WorkbenchDelete, RemovingANameNoDraftHasTouchesNothing) {
    Bench b;
    b.Add({.name = "A"});
    // The selected name is that of a real draft, so clearing it for a removal that found nothing
    // would be noticed.
    hand_over::kSelectedSongName.Write(b.g().Prefs(), "A");
    b.g().Prefs().SetInt("Ghost_UpgradePoints", 4);
    // The draft is looked up before anything is cleaned away. With no match the call returns false
    // and leaves even the preference that carries Ghost's name.
    EXPECT_FALSE(UpgradeSong::RemoveSong(b.g(), "Ghost", 1));
    EXPECT_TRUE(b.t.log().Has(LogLevel::Error, "Song 'Ghost' not found."));
    EXPECT_TRUE(hand_over::kSelectedSongName.Has(b.g().Prefs()));
    EXPECT_TRUE(b.g().Prefs().HasKey("Ghost_UpgradePoints"));
    EXPECT_TRUE(b.Stored("A").has_value());
}

}  // namespace
