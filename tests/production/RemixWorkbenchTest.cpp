// The remix workbench: fixed and bought arrangement and mastering, the released song's and the
// studio's bars, the quality, the counted delete and what it does to the released song's mark,
// the release engine's removal, and damaged or missing tables.
#include <gtest/gtest.h>

#include <limits>

#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "core/HandOver.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SaveUpgradeData.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "production/BenchRules.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"
#include "production/UpgradeRemix.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

// Builds the stored name of a remix. The bench goes the other way and finds the source by taking
// the tag off again.
std::string Tagged(const std::string& source) { return source + remix::kTag; }

// Describes one draft; tests name the fields they change, in the order declared here. Index 0
// stands for own production and the home studio, and "%singlestatus%" is the album value of a song
// that is on no album.
struct Remix {
    std::string title = "";  // the source with the remix tag unless set
    std::string source = "Night Drive";
    std::string album = "%singlestatus%";
    int producerIndex = 0, studioIndex = 0;
    int arrange = 0, mastering = 0;
    float ovr = 5;
    std::string feat1 = "", feat2 = "";
};

// The phone's numbered panels, the wallet, the song list (panel 9) and the remix bench (panel 20).
struct RemixBench : BenchPanels {
    // Looked up while the members are initialised, which works because the BenchPanels base with
    // its panels is complete by then. The fixture does not own the bench.
    UpgradeRemix* bench = UpgradeRemix::Current(g());

    // Sets the skill that decides how many points a purchase can bring. It is saved at once, and
    // the tests call it before opening the bench.
    void ProductionSkill(int skill) {
        auto& s = g().Get<SaveUpgradeData>();
        s.UpgradePoints4 = skill;
        s.Save();
    }
    // With all six levels alike the rating equals the level, so HomeStudio(3) shows as 3.0 and
    // counts 30 points. Tests that leave this out get a studio of 0.
    void HomeStudio(int level) { Studio(level, level, level, level, level, level); }
    // Released songs, each of a name and quality; every one marked as remixed unless told.
    void Releases(const std::vector<std::pair<std::string, float>>& songs, const std::string& mark = "Remixed") {
        std::vector<SongReleased> rows;
        for (const auto& [name, ovr] : songs) rows.push_back(records::Released({.name = name, .remixed = mark, .quality = ovr}));
        SaveReleases(std::move(rows));
    }
    std::string Mark(const std::string& name) {
        for (const auto& r : g().Get<ReleasesDatabase>().LoadSongs())
            if (r.SongName == name) return r.Remixed.ToString();
        return "<none>";
    }
    // A remix draft as the creator leaves it: arrangement, mastering, source and studio points.
    std::string Add(const Remix& x) {
        // An explicit title is for drafts whose name does not follow from a source, such as one
        // without the tag. The 55 and 30 points written below are only what the creator left; the
        // bench takes its source and studio bars from the release and the studio.
        const std::string title = x.title.empty() ? Tagged(x.source) : x.title;
        AddDraft(records::Drafted({.name = title,
                                   .album = x.album,
                                   .remixed = "true",
                                   .feat1 = x.feat1,
                                   .feat2 = x.feat2,
                                   .quality = x.ovr,
                                   .points = {x.arrange, x.mastering, 55, 30},
                                   .indexes = {x.producerIndex, x.studioIndex}}));
        return title;
    }
    void Open(const std::string& title) { BenchPanels::Open(title, panels::kRemixWorkbench); }
    // Goes back to the song list and lets a frame pass. Opening the bench again afterwards counts
    // as a fresh visit.
    void Leave() {
        Press("Header/Back");
        d.Tick();
    }
    std::string Text(const std::string& path) { return d.Text("Panel20/RemixBench/" + path); }
    bool Interactable(const std::string& path) { return d.Node("Panel20/RemixBench/" + path).Require<ui::Button>().Interactable(); }
    void Press(const std::string& path) { d.Press("Panel20/RemixBench/" + path); }
    // The gain is queued before the press because the purchase draws it. It has to lie in the
    // range of the current skill. For a press that should be refused use Press instead, or the
    // unused number stays in the queue.
    void Buy(const std::string& bar, int gain) {
        t.random().Int(gain);
        Press("Bars/" + bar + "/Buy");
    }
};

// ---------------------------------------------------------------- rules

TEST(RemixBenchRules, GainRangeChangesAtEachProductionSkillBoundary) {
    struct Case {
        int skill, low, high;
    };
    // Each pair is the first and last skill of a band, so a limit moved by one fails. Skill 4
    // gains 1 to 2 points and skill 5 already 1 to 3; the bands end at 4, 10, 20, 35, 50, 70, 90
    // and 100.
    const std::vector<Case> cases{{0, 1, 2},  {4, 1, 2},  {5, 1, 3},  {10, 1, 3}, {11, 2, 4}, {20, 2, 4}, {21, 2, 5}, {35, 2, 5},
                                  {36, 3, 5}, {50, 3, 5}, {51, 3, 6}, {70, 3, 6}, {71, 4, 6}, {90, 4, 6}, {91, 4, 7}, {100, 4, 7}};
    for (const auto& c : cases) {
        const auto r = production::RemixGain(c.skill);
        EXPECT_EQ(r.low, c.low) << c.skill;
        EXPECT_EQ(r.high, c.high) << c.skill;
    }
}

// ---------------------------------------------------------------- bars and quality

TEST(RemixBenchBars, AHiredProducerFixesBothBarsAndTheQualityFollowsTheFour) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}});
    // The stored 3 and 7 and the quality of 1 are far from the result on purpose. Producer 12 sets
    // both bars to 100 points whatever the draft says, and studio 4 is rated 5.2.
    const std::string title = b.Add({.producerIndex = 12, .studioIndex = 4, .arrange = 3, .mastering = 7, .ovr = 1});
    b.Open(title);
    EXPECT_EQ(b.Text("Header/Title"), "Night Drive (Remix)");
    EXPECT_EQ(b.Text("Bars/Arrange/Value"), "ARRANGE 10");
    EXPECT_EQ(b.Text("Bars/Mastering/Value"), "MASTERING 10");
    EXPECT_EQ(b.Text("Bars/Original/Value"), "ORIG. 8.0");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 5.2");
    EXPECT_EQ(b.Text("Quality/Value"), "8.3");  // (10 + 10 + 8 + 5.2) x 0.25
    EXPECT_FLOAT_EQ(b.bench->RemixOVR, 8.3f);
    EXPECT_FALSE(b.Interactable("Bars/Arrange/Buy"));
    EXPECT_FALSE(b.Interactable("Bars/Mastering/Buy"));
    EXPECT_EQ(b.Text("Bars/HiredNote"), "Your producer sets the arrangement and the mastering");  // why they are locked
    // The name without the tag is handed on under its own key for others to read.
    EXPECT_EQ(hand_over::kSelectedOriginalName.Read(b.g().Prefs()), "Night Drive");
    EXPECT_TRUE(b.t.log().Has(LogLevel::Info, "OriginalKey: Night Drive"));
    EXPECT_TRUE(b.t.log().Has(LogLevel::Info, "OriginalPoints = 80"));

    b.energy->SetEnergy(100);
    // The locked buttons are only the first barrier. The methods have to refuse by themselves as
    // well, which the untouched energy shows.
    b.bench->UpgradeButtonClick();  // even called directly, the fixed points are not for sale
    b.bench->UpgradeButtonClick2();
    EXPECT_EQ(b.energy->energy(), 100);
    b.Leave();
    const SongData stored = *b.Stored(title);
    // The stored quality was 1 before the visit; after leaving, the draft holds the one the bench
    // worked out.
    EXPECT_FLOAT_EQ(stored.SongOVR, 8.3f);
    EXPECT_EQ(stored.PointsUpg, (Array<std::int32_t>{3, 7, 55, 30}));  // the draft's own entries stay as they were
}

TEST(RemixBenchBars, TheReleasedSongsQualityRoundsUpToWholePoints) {
    struct Case {
        float quality;
        int points;
        std::string text;
    };
    // 6.31 is 63.1 points and goes up to 64. As a float 6.3 lies slightly above its decimal value
    // and must still give 63, not 64, so how the product is computed before rounding up matters.
    for (const Case& c : {Case{6.31f, 64, "ORIG. 6.4"}, Case{6.3f, 63, "ORIG. 6.3"}, Case{10.0f, 100, "ORIG. 10"}}) {
        RemixBench b;
        // The first row is another song, so the bench has to find the release by name. Taking the
        // first row would give 99.
        b.Releases({{"Other", 9.9f}, {"Night Drive", c.quality}});
        b.Open(b.Add({}));
        EXPECT_EQ(b.bench->originalPoints, c.points) << c.quality;
        EXPECT_EQ(b.Text("Bars/Original/Value"), c.text) << c.quality;
    }
}

TEST(RemixBenchBars, OwnProductionShowsTheStoredPointsAndTheHomeStudio) {
    RemixBench b;
    b.HomeStudio(3);
    b.Releases({{"Night Drive", 6.25f}});
    b.Open(b.Add({.arrange = 20, .mastering = 100}));
    EXPECT_EQ(b.Text("Bars/Arrange/Value"), "ARRANGE 2.0");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 3.0");
    // The costs in these tests, 6 for 20 points, 15 for 50, 16 for 51 and 30 for 98, fit 0.3
    // energy per point rounded up. Each purchase therefore makes the next one dearer or leaves its
    // price as it was.
    EXPECT_EQ(b.Text("Bars/Arrange/Buy/Cost"), "6");
    EXPECT_TRUE(b.Interactable("Bars/Arrange/Buy"));
    EXPECT_FALSE(b.Interactable("Bars/Mastering/Buy"));  // bought out
    EXPECT_EQ(b.Text("Quality/Value"), "5.3");           // (20 + 100 + 63 + 30) x 0.25 / 10 = 5.325
    EXPECT_FALSE(b.d.Visible("Panel20/RemixBench/Bars/HiredNote"));  // nothing is locked by a producer
}

// ---------------------------------------------------------------- purchases

TEST(RemixBenchPurchase, GainsFollowTheProductionSkillAtBothEndsOfItsRange) {
    // The scripted source fails a draw outside the range asked for, so each end must be allowed.
    struct Case {
        int skill;
        std::vector<int> gains;
    };
    // Skill 3 lies in the band of 1 to 2 points and skill 95 in that of 4 to 7, so the lowest and
    // the highest gain of both bands are drawn once for each bar.
    for (const Case& c : {Case{3, {1, 2}}, Case{95, {4, 7}}}) {
        RemixBench b;
        b.ProductionSkill(c.skill);
        b.Releases({{"Night Drive", 8.0f}});
        const std::string title = b.Add({.arrange = 20, .mastering = 40});
        b.Open(title);
        b.energy->SetEnergy(100);
        int arrange = 20, mastering = 40;
        for (int gain : c.gains) {
            b.Buy("Arrange", gain);
            arrange += gain;
            b.Buy("Mastering", gain);
            mastering += gain;
            // The draft is read right after the purchase, with the bench still open: points and
            // quality are stored by the press and not only on leaving.
            const SongData s = *b.Stored(title);
            EXPECT_EQ(s.PointsUpg[0], arrange) << c.skill;
            EXPECT_EQ(s.PointsUpg[1], mastering) << c.skill;
            // The release's 8.0 counts 80 and no home studio is set up, so it counts 0. After the
            // first gain of 1 on both bars that is (21 + 41 + 80 + 0) x 0.25 / 10 = 3.55.
            EXPECT_FLOAT_EQ(s.SongOVR, production::RemixQuality(arrange, mastering, 80, 0)) << c.skill;
        }
        EXPECT_EQ(b.Stored(title)->PointsUpg[2], 55);  // what the creator wrote after the two stays
    }
}

TEST(RemixBenchPurchase, APressSpendsTheEnergyAndAShortWalletBuysNothing) {
    RemixBench b;
    b.ProductionSkill(1);
    b.Releases({{"Night Drive", 8.0f}});
    const std::string title = b.Add({.arrange = 50, .mastering = 98});
    b.Open(title);
    b.energy->SetEnergy(20);
    b.Buy("Arrange", 1);  // 50 costs 15
    EXPECT_EQ(b.energy->energy(), 5);
    EXPECT_EQ(b.Text("Bars/Arrange/Value"), "ARRANGE 5.1");
    EXPECT_EQ(b.Text("Bars/Arrange/Buy/Cost"), "16");
    EXPECT_EQ(b.Text("Quality/Value"), "5.7");  // (51 + 98 + 80 + 0) x 0.25 / 10 = 5.725
    // A snapshot of the whole file: a refused press must not even save the same draft again with a
    // byte changed.
    const auto saved = b.t.ReadFile("songsData1.dat");

    b.Press("Bars/Arrange/Buy");  // 5 is short of 16: nothing spent, nothing drawn
    EXPECT_EQ(b.energy->energy(), 5);
    // Nothing was queued for this press. The energy has to be checked before a gain is drawn, so
    // that a refusal does not use up a random number.
    EXPECT_EQ(b.t.random().Remaining(), 0u);
    EXPECT_EQ(b.Stored(title)->PointsUpg[0], 51);
    EXPECT_EQ(b.t.ReadFile("songsData1.dat"), saved);

    // 98 points cost 30, exactly what is there. The gain of 2 ends on 100, the top, where nothing
    // more is for sale.
    b.energy->SetEnergy(30);  // 98 + 2 reaches the top and locks the button
    b.Buy("Mastering", 2);
    EXPECT_EQ(b.energy->energy(), 0);
    EXPECT_FALSE(b.Interactable("Bars/Mastering/Buy"));
    EXPECT_EQ(b.Stored(title)->PointsUpg[1], 100);
}

// ---------------------------------------------------------------- the draft's lines and buttons

TEST(RemixBenchLines, OpeningARemixWithoutFeatsAfterOneWithFeatsShowsNoFeats) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}, {"Lone", 5.0f}});
    const std::string withFeats = b.Add({.feat1 = "Mara", .feat2 = "Jun"});
    const std::string alone = b.Add({.source = "Lone"});
    b.Open(withFeats);
    EXPECT_EQ(b.Text("Info/Feats"), "ft. Mara, Jun");
    EXPECT_EQ(b.Text("Info/GenreTheme"), "Pop / Love");
    // Empty names mean that nothing was booked, not that the feats are to be removed. Opening a
    // draft without feats therefore has to clear the line by its own means, which the second half
    // checks.
    b.bench->TextFeats("", "");  // the picker with nothing booked leaves the line alone
    EXPECT_EQ(b.Text("Info/Feats"), "ft. Mara, Jun");
    b.Leave();
    b.Open(alone);
    EXPECT_EQ(b.Text("Info/Feats"), "");
}

TEST(RemixBenchLines, ThePickersConfirmWritesTheFeatAndRefreshesTheLine) {
    RemixBench b;
    // One artist alone makes the list's first row certain, and the fee of 12,500 is what the
    // confirm has to charge.
    b.g().Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>{{::Text("Pim Lark"), 12500, 95}});
    // AddMoney takes a difference, so this brings the wallet to exactly 20,000 whatever it held.
    // After the booking 7,500 is left.
    b.wallet->AddMoney(20000 - b.wallet->money());
    b.Releases({{"Night Drive", 8.0f}});
    const std::string title = b.Add({});
    b.Open(title);
    b.t.random().Float(0.8f);  // the feat's stored weight
    b.Press("Info/FeatsButton");
    b.Press("FeatsPanel/List/Content/Slot1/Add");
    b.Press("ArtistsPanel/List/Content/Row0");
    b.d.Tick();
    b.Press("FeatsPanel/Confirm");
    EXPECT_EQ(b.Text("Info/Feats"), "ft. Pim Lark");
    EXPECT_EQ(b.Stored(title)->Feat1, "Pim Lark");
    EXPECT_EQ(b.wallet->money(), 7500);
}

TEST(RemixBenchLines, TheReleaseButtonIsForSinglesAndTheCaptionsFollowTheAlbum) {
    struct Case {
        std::string album, release, albumCaption;
        bool releasable;
    };
    for (const Case& c : {Case{"%singlestatus%", "RELEASE", "ADD TO ALBUM", true},
                          Case{"Late Hours", "RELEASE (not a single)", "CONVERT TO SINGLE", false}}) {
        RemixBench b;
        // The -1 shows that the release callback never ran. Otherwise it holds the quality the
        // bench had at the moment of the press, which has to be worked out by then.
        float read = -1;
        b.bench->onRelease = [&b, &read] { read = b.bench->RemixOVR; };
        b.bench->onAlbum = [] {};
        b.Releases({{"Night Drive", 8.0f}});
        b.Open(b.Add({.album = c.album}));
        EXPECT_EQ(b.Text("Actions/Release/Label"), c.release);
        EXPECT_EQ(b.Text("Actions/Album/Label"), c.albumCaption);
        EXPECT_EQ(b.Interactable("Actions/Release"), c.releasable);
        EXPECT_TRUE(b.Interactable("Actions/Album"));
        // Pressed in both cases. On a song that is on an album the button is off, and the press
        // must not reach the callback.
        b.Press("Actions/Release");
        EXPECT_EQ(read, c.releasable ? 2.0f : -1.0f) << c.album;  // (0 + 0 + 80 + 0) x 0.25 / 10
    }
}

// ---------------------------------------------------------------- deleting

TEST(RemixBenchDelete, FourPressesRemoveTheDraftAndOfferTheSongForARemixAgain) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}, {"Other", 6.0f}});
    // The remix is on an album and a second remix stands beside it, so the deletion has three
    // places to clean up and one draft to leave alone.
    const std::string title = b.Add({.album = "Late Hours"});
    b.Add({.source = "Other"});
    b.g().Get<AlbumDataManager>().CreateAlbum("Late Hours", "01.03.2024", List<::Text>{::Text(title), "Intro"},
                                              List<::Text>{"Pop", "Pop"}, List<::Text>{"Love", "Love"}, "Not released", "",
                                              Array<std::int32_t>{0, 0, 0, 0});
    Preferences& p = b.g().Prefs();
    // Fills each preference key the bench lists as belonging to a remix, so a suffix the deletion
    // skips is named in the failure below.
    for (const char* suffix : UpgradeRemix::kRemixPrefSuffixes) p.SetInt(title + suffix, 1);
    p.SetString(title + hand_over::kFeat1.name, "Mara");  // not a key the remix owns

    b.Open(title);
    b.Press("Delete");
    b.Press("Delete");
    // Two presses are already counted here. If leaving did not reset them, the next visit would
    // delete the song with two presses instead of four.
    b.Leave();  // leaving starts the count again
    b.Open(title);
    EXPECT_EQ(b.Text("Delete/Label"), "DELETE THIS SONG");
    for (const char* caption : {"For sure? (1/3)", "For sure? (2/3)", "For sure? (3/3)"}) {
        b.Press("Delete");
        EXPECT_EQ(b.Text("Delete/Label"), caption);
    }
    // Three presses only change the caption; draft and mark stay until the fourth.
    EXPECT_TRUE(b.Stored(title).has_value());
    EXPECT_EQ(b.Mark("Night Drive"), "Remixed");
    b.Press("Delete");
    b.d.Tick();

    EXPECT_FALSE(b.Stored(title).has_value());
    EXPECT_TRUE(b.Stored(Tagged("Other")).has_value());
    // The source may be remixed again once its remix is gone. "Other" keeps its mark, as its own
    // remix still exists.
    EXPECT_EQ(b.Mark("Night Drive"), "false");
    EXPECT_EQ(b.Mark("Other"), "Remixed");
    EXPECT_EQ(b.g().Get<AlbumDataManager>().Load()[0].songNames, (List<::Text>{"Intro"}));
    for (const char* suffix : UpgradeRemix::kRemixPrefSuffixes) EXPECT_FALSE(p.HasKey(title + suffix)) << suffix;
    EXPECT_TRUE(p.HasKey(title + hand_over::kFeat1.name));
    EXPECT_FALSE(hand_over::kSelectedSongName.Has(p));
    EXPECT_TRUE(b.t.log().Has(LogLevel::Info, "Song '" + title + "' removed successfully."));
    EXPECT_FALSE(b.d.Visible("Panel20"));
    EXPECT_TRUE(b.d.Visible("Panel9"));
    EXPECT_EQ(b.d.Text("Panel9/SongList/List/Content/Row0/Title"), "Other (Remix)");
}

TEST(RemixBenchDelete, ADraftSavedAfterTheBenchWasShownSurvivesTheDeletion) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}});
    const std::string title = b.Add({});
    b.Open(title);
    // Written meanwhile by another screen: the file holds a draft the bench's table has not seen.
    auto& db = b.g().Get<SongDataManager>();
    // Works on a copy and saves that, so the new draft is in the file but was not added through
    // the table the bench uses. A deletion that saved the bench's older list would lose "Fresh";
    // it has to start from what is stored.
    List<SongData> onDisk = db.songsList;
    onDisk.Add(records::Drafted({.name = "Fresh"}));
    ASSERT_TRUE(db.SaveList(onDisk));
    for (int i = 0; i < 4; ++i) b.Press("Delete");
    EXPECT_FALSE(b.Stored(title).has_value());
    EXPECT_TRUE(b.Stored("Fresh").has_value());
    EXPECT_EQ(b.Mark("Night Drive"), "false");
}

TEST(RemixBenchDelete, AReleasedRemixLeavesItsSourceMarked) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}});
    const std::string title = b.Add({});
    b.Open(title);
    // The removal used when the remix has been released. It asks for no confirmation and keeps the
    // source marked, because the remix lives on as a release.
    b.bench->DeleteSong2();
    EXPECT_FALSE(b.Stored(title).has_value());
    EXPECT_EQ(b.Mark("Night Drive"), "Remixed");
    // Returns false and logs an error for a title that has no draft, so calling it twice does no
    // further harm to the list.
    EXPECT_FALSE(UpgradeRemix::RemoveSong(b.g(), title));  // a second call finds nothing more to remove
    EXPECT_TRUE(b.t.log().Has(LogLevel::Error, "Song '" + title + "' not found."));
}

// ---------------------------------------------------------------- missing and damaged tables

TEST(RemixBenchMissing, NoMatchingReleaseCountsZeroAndDeletingTouchesNoRelease) {
    struct Case {
        std::string title;
        std::string key;
    };
    // A release named like the remix's source is gone; a title without the tag names none,
    // not even a release that happens to be called "NULL".
    for (const Case& c : {Case{Tagged("Gone"), "Gone"}, Case{"Plain Remix", "NULL"}}) {
        RemixBench b;
        b.Releases({{"Night Drive", 8.0f}, {"NULL", 9.0f}});
        const std::string title = b.Add({.title = c.title, .arrange = 40});
        b.Open(title);
        EXPECT_EQ(b.bench->SubstringKey(), c.key);
        EXPECT_EQ(b.Text("Bars/Original/Value"), "ORIG. 0") << c.title;
        EXPECT_FALSE(b.bench->HasOriginal());
        EXPECT_TRUE(b.t.log().HasContaining(LogLevel::Warning, "No released song named '" + c.key + "'")) << c.title;
        // The key is logged whenever a title has the tag, even if no release matches. A title
        // without it logs only the warning.
        EXPECT_EQ(b.t.log().HasContaining(LogLevel::Info, "OriginalKey: "), c.key != "NULL");
        const auto releases = b.t.ReadFile("SongsReleased1.dat");
        for (int i = 0; i < 4; ++i) b.Press("Delete");
        EXPECT_FALSE(b.Stored(title).has_value());
        // With no source to unmark, the release table has to stay byte for byte the same, while
        // the draft itself is still deleted.
        EXPECT_EQ(b.t.ReadFile("SongsReleased1.dat"), releases) << c.title;
        EXPECT_TRUE(b.t.log().Has(LogLevel::Warning, "No released song named '" + c.key + "' to offer for a remix again."));
    }
}

TEST(RemixBenchMissing, ADamagedReleaseTableIsNeverWrittenOver) {
    RemixBench b;
    const std::string title = b.Add({.arrange = 40});
    const std::vector<std::uint8_t> damaged{0, 1, 0, 0, 0, 0xFF, 0xFF};
    // A table that cannot be read counts as having no source. Saving after a failed read would
    // replace the player's releases with an empty table, so the deletion may remove the draft but
    // not write here.
    b.t.WriteFile("SongsReleased1.dat", damaged);
    b.Open(title);
    EXPECT_EQ(b.Text("Bars/Original/Value"), "ORIG. 0");
    for (int i = 0; i < 4; ++i) b.Press("Delete");
    EXPECT_FALSE(b.Stored(title).has_value());
    EXPECT_EQ(b.t.ReadFile("SongsReleased1.dat"), damaged);
}

TEST(RemixBenchMissing, ANameWithoutADraftShowsAnEmptyBenchThatWritesNothing) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}});
    b.Add({});
    const auto before = b.t.ReadFile("songsData1.dat");
    // The song list would not offer this name; it stands for a selection whose draft has gone. The
    // title still comes from the name, but there is nothing to buy, release or delete.
    b.Open(Tagged("Deleted"));
    EXPECT_EQ(b.Text("Header/Title"), "Deleted (Remix)");
    for (const char* button : {"Bars/Arrange/Buy", "Bars/Mastering/Buy", "Delete", "Info/FeatsButton", "Actions/Release", "Actions/Album"})
        EXPECT_FALSE(b.Interactable(button)) << button;
    EXPECT_EQ(b.Text("Quality/Value"), "0.0");
    b.energy->SetEnergy(100);
    // Called directly, past the disabled buttons: with 100 energy at hand the purchase would go
    // through if the bench did not check for a draft itself.
    b.bench->UpgradeButtonClick();
    b.bench->DeleteSong();
    EXPECT_EQ(b.energy->energy(), 100);
    EXPECT_FALSE(hand_over::kSelectedOriginalName.Has(b.g().Prefs()));
    b.Leave();
    // Leaving can store the bench's quality, so an empty bench must skip that step and leave the
    // drafts file untouched.
    EXPECT_EQ(b.t.ReadFile("songsData1.dat"), before);
    EXPECT_EQ(b.Mark("Night Drive"), "Remixed");
}

TEST(RemixBenchMissing, ADamagedHomeStudioIsKeptAsideAndTheBenchGoesOnWithAnEmptyOne) {
    RemixBench b;
    b.Releases({{"Night Drive", 8.0f}});
    const std::string title = b.Add({.arrange = 30, .ovr = 6.5f});
    // Too damaged to load, which is logged as an error. The file is kept under a second name, so
    // going on with an empty studio does not cost the player the old data.
    b.t.WriteFile("StudioData1.dat", {0, 1, 2, 3, 4});
    b.Open(title);
    EXPECT_TRUE(b.t.log().HasContaining(LogLevel::Error, "Error loading studio data: "));
    EXPECT_TRUE(b.t.Exists("StudioData1.dat.damaged"));
    EXPECT_TRUE(b.Interactable("Bars/Arrange/Buy"));
    b.Leave();
    // The damaged studio must not spill over to the draft: its 30 arrangement points are still
    // there after leaving.
    EXPECT_EQ(b.Stored(title)->PointsUpg[0], 30);
}

TEST(RemixBenchMissing, ADamagedDraftShowsWithinBoundsAndGetsItsEntriesBack) {
    RemixBench b;
    b.ProductionSkill(1);
    // A quality that is not a number has to count as 0. Carried into the sum it would make the
    // remix's quality not a number either.
    b.Releases({{"Night Drive", std::numeric_limits<float>::quiet_NaN()}});
    auto& db = b.g().Get<SongDataManager>();
    SongData broken;
    broken.songName = ::Text(Tagged("Night Drive"));
    broken.albumStatus = "%singlestatus%";
    broken.PointsUpg = Array<std::int32_t>{250};  // one entry, out of range
    // Both indexes lie outside the tables. The producer then counts as not hired, so mastering can
    // still be bought, and the studio is rated 0.
    broken.IndexesUpg = Array<std::int32_t>{42, 77};
    db.AddSong(broken);
    db.SaveSongsToFile();
    b.Open(Tagged("Night Drive"));
    EXPECT_EQ(b.Text("Bars/Arrange/Value"), "ARRANGE 10");
    EXPECT_EQ(b.Text("Bars/Mastering/Value"), "MASTERING 0");
    EXPECT_EQ(b.Text("Bars/Original/Value"), "ORIG. 0");
    EXPECT_EQ(b.Text("Bars/Studio/Value"), "STUDIO 0");
    // The stored 250 is shown as 10, the top of the bar, and counts as bought out.
    EXPECT_FALSE(b.Interactable("Bars/Arrange/Buy"));
    b.energy->SetEnergy(10);
    b.Buy("Mastering", 2);
    // The draft had one entry, so the list grows by the second to take the 2 points bought. The
    // 250 is limited only for display and stays as stored.
    EXPECT_EQ(b.Stored(Tagged("Night Drive"))->PointsUpg, (Array<std::int32_t>{250, 2}));  // only the bought entry is written
}

}  // namespace
