// The remix picker and the one-screen remix creator, driven as a player does: Studio tab,
// "Remix a song", a release, the producer and studio, the summary, create.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "production/CreatorManagerRemix.h"
#include "production/ProductionTables.h"
#include "releases/ReleaseSceneManager.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

// Every release made here is Drill and Money, so the tests can expect fixed text for genre and
// theme. The mark defaults to "false", which the picker offers; "Remixed" takes a release off its
// list.
SongReleased Release(const char* name, float quality, DateTime date, const char* feat1 = "", const char* feat2 = "",
                     const char* remixed = "false") {
    return records::Released({.name = name, .genre = "Drill", .theme = "Money", .date = date, .remixed = remixed, .feat1 = feat1,
                              .feat2 = feat2, .quality = quality});
}

// Newest first, and equal dates keep their stored order: "Old" and "Also old" share 1 January and
// stay in that sequence behind "New". "Done" is newer than both but is left out by its mark.
TEST(RemixPicker, OffersReleasesNotYetRemixedNewestFirst) {
    const Array<SongReleased> songs{Release("Old", 5, DateTime(2024, 1, 1)), Release("Done", 5, DateTime(2024, 3, 1), "", "", "Remixed"),
                                    Release("New", 5, DateTime(2024, 5, 1)), Release("Also old", 5, DateTime(2024, 1, 1))};
    std::vector<std::string> names;
    for (const SongReleased* s : release_lists::Remixable(songs)) names.push_back(s->SongName.ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"New", "Old", "Also old"}));
    EXPECT_TRUE(release_lists::Remixable(Array<SongReleased>()).empty());
}

TEST(RemixPicker, AScrolledRowOffersTheReleaseItNowShows) {
    std::vector<SongReleased> releases;
    // Release i is dated i days after 1 January, so with the newest first row r shows Release 29 -
    // r. Row 20 is Release 9 of 10 January, and row 29 is Release 0.
    for (int i = 0; i < 30; ++i) releases.push_back(Release(("Release " + std::to_string(i)).c_str(), 5, DateTime(2024, 1, 1).AddDays(i)));
    ProductionSlot p({.releases = releases});
    p.OpenStudio();
    p.d.Press("StudioHub/OpenRemix");
    p.d.Wheel("RemixPicker/List", -30);  // to the end of the list
    p.d.Tick();
    // Newest first: the 21st row shows Release 9.
    const std::string row = "RemixPicker/List/Content/Row20";
    EXPECT_EQ(p.d.Text(row + "/Title"), "Release 9");
    EXPECT_EQ(p.d.Text(row + "/Detail"), "Drill • Money • 10.01.2024");
    EXPECT_EQ(p.d.Text("RemixPicker/List/Content/Row29/Title"), "Release 0");
    // The press has to hand over the name the row shows after scrolling. If the row kept the
    // release it had before the wheel, the title would read correctly but another song would be
    // selected.
    p.d.Press(row);
    p.d.Tick();
    EXPECT_EQ(hand_over::kSelectedName.Read(p.G().Prefs()), "Release 9");
    EXPECT_TRUE(p.d.Visible("Panel19"));
}

// The defaults leave money and energy to spare, as a remix takes 50 energy here and the dearest
// choice in these tests costs $39,000. A test then changes only the field it is about.
struct RemixSlot {
    float sourceQuality = 6.25f;
    const char* feat1 = "";
    const char* feat2 = "";
    std::int32_t studioLevels = 18;  // a home studio of 3.0
    bool label = false;
    std::int64_t money = 100000;
    std::int32_t energy = 100;
};

// The production slot with two releases, the newest (Night Drive) to remix, and its remix
// creator on panel 19.
struct RemixCreator : ProductionSlot {
    // "Older" is stored first on purpose: Night Drive reaches the top row only if the picker sorts
    // by date. The label flag becomes a discount of 10, or 0 for no label.
    explicit RemixCreator(const RemixSlot& s = {})
        : ProductionSlot({.studioLevels = s.studioLevels,
                          .labelDiscount = s.label ? 10 : 0,
                          .releases = {Release("Older", 4, DateTime(2024, 1, 2)),
                                       Release("Night Drive", s.sourceQuality, DateTime(2024, 2, 1), s.feat1, s.feat2)},
                          .money = s.money,
                          .energy = s.energy}) {}

    // Paths are relative to the creator screen. This gives the text as a player reads it; use Raw
    // where the title's tag or the discount's colour markup is part of what is checked.
    std::string Shown(const std::string& path) { return d.Text("RemixCreator/" + path); }
    // The text with its markup, as the screen set it.
    std::string Raw(const std::string& path) { return d.Node("RemixCreator/" + path).Require<ui::Text>().GetText(); }
    void Press(const std::string& path) { d.Press("RemixCreator/" + path); }

    // Studio tab, "Remix a song", the newest release (Night Drive).
    void Open() {
        OpenStudio();
        d.Press("StudioHub/OpenRemix");
        d.Tick();
        // A fatal assertion in a helper returns from the helper only, so the test itself runs on
        // after a failure here. Later failures in the same test may then just follow from the
        // wrong row being on top.
        ASSERT_EQ(d.Text("RemixPicker/List/Content/Row0/Title"), "Night Drive");
        d.Press("RemixPicker/List/Content/Row0");
        d.Tick();
    }
    // Works on page 1 only, counting from the option now chosen. With n = 0 nothing is pressed and
    // the player's own option stays.
    void Steps(const char* carousel, int n) {
        for (int i = 0; i < n; ++i) Press(std::string("Page1/") + carousel + "/Next");
    }
    // Starts on page 1 and walks both pages. It checks nothing itself, so the tests also use it
    // where the creation is expected to be refused.
    void Create() {
        Press("Page1/Continue");
        Press("Page2/Create");
        d.Tick();
    }
    // Reads the table afresh on each call, so a test sees what was stored and not what the screen
    // holds. The pointer leads into releases_ and is good only until the next call; it is null
    // when Night Drive is not in the table.
    const SongReleased* Source() {
        releases_ = G().Get<ReleasesDatabase>().LoadSongs();
        for (const auto& r : releases_)
            if (r.SongName == "Night Drive") return &r;
        return nullptr;
    }
    // Keeps the rows alive that Source() points into. A local array there would leave the caller
    // with a dangling pointer.
    Array<SongReleased> releases_;
};

// A remix is named after its source plus the tag, and this is the exact stored form, markup
// included.
const std::string kTitle = std::string("Night Drive") + remix::kTag;

TEST(RemixCreatorScreen, APlayerRemixesAReleaseWithOwnProduction) {
    RemixCreator c;
    c.Open();
    EXPECT_TRUE(c.d.Visible("Panel19"));
    EXPECT_FALSE(c.d.Visible("Panel18"));
    EXPECT_EQ(c.Raw("Song/Name"), kTitle);
    EXPECT_EQ(c.Shown("Song/GenreTheme"), "Drill  /  Money");
    EXPECT_EQ(c.Shown("Page1/Producer/Choice"), "Vera Nova (4.0)");
    EXPECT_EQ(c.Shown("Page1/Studio/Choice"), "MY STUDIO (3.0)");

    c.Press("Page1/Continue");
    EXPECT_EQ(c.Shown("Page2/Summary/TotalCost/Value"), "$0");
    // The summary rounds to one decimal, while the draft below keeps the full 2.325.
    EXPECT_EQ(c.Shown("Page2/Summary/Quality/Value"), "2.3");
    c.Press("Page2/Create");
    c.d.Tick();

    // Source 6.25 gives 63 points; with the home studio's 30: (30 + 63) x 0.25 / 10.
    const List<SongData> drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    const SongData& remix = drafts[0];
    EXPECT_EQ(remix.songName, kTitle);
    EXPECT_EQ(remix.genre, "Drill");
    EXPECT_EQ(remix.theme, "Money");
    EXPECT_EQ(remix.Remixed, "true");
    EXPECT_EQ(remix.albumStatus, "%singlestatus%");
    EXPECT_FLOAT_EQ(remix.SongOVR, 2.325f);
    // The four entries are arrangement, mastering, source and studio, in that order. Own
    // production starts the first two at 0; the source's 62.5 rounds up to 63.
    EXPECT_EQ(remix.PointsUpg, (Array<std::int32_t>{0, 0, 63, 30}));
    // Producer first, then studio. Index 0 is the player's own production and the home studio.
    EXPECT_EQ(remix.IndexesUpg, (Array<std::int32_t>{0, 0}));
    ASSERT_NE(c.Source(), nullptr);
    EXPECT_EQ(c.Source()->Remixed, "Remixed");
    EXPECT_EQ(c.Energy().energy(), 50);
    EXPECT_EQ(c.Wallet().money(), 100000);
    // On to the song list, where the remix waits; the picker no longer offers its source.
    EXPECT_TRUE(c.d.Visible("Panel9"));
    EXPECT_FALSE(c.d.Visible("Panel19"));
    c.d.Press("SongList/Header/Back");
    c.d.Press("StudioHub/OpenRemix");
    c.d.Tick();
    EXPECT_EQ(c.d.Text("RemixPicker/List/Content/Row0/Title"), "Older");
    // Two releases were in the slot, so one row left means that just the remixed one was taken
    // off.
    EXPECT_EQ(c.d.Node("RemixPicker/List/Content").ChildCount(), 1u);
}

TEST(RemixCreatorScreen, HiredProducerAndStudioArePaidAndBooked) {
    RemixSlot s;
    s.sourceQuality = 9.0f;
    RemixCreator c(s);
    c.Open();
    // Both carousels start at index 0, so one step back wraps to the last entry, which the stored
    // indexes 12 and 9 confirm.
    c.Press("Page1/Producer/Prev");  // wraps to the best producer
    c.Press("Page1/Studio/Prev");    // and the best rented studio
    EXPECT_EQ(c.Shown("Page1/Producer/Choice"), "Pellcross (10)");
    EXPECT_EQ(c.Shown("Page1/Producer/Price"), "$35,000");
    EXPECT_EQ(c.Shown("Page1/Studio/Choice"), "RENT STUDIO (10)");
    c.Create();
    const List<SongData> drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    EXPECT_FLOAT_EQ(drafts[0].SongOVR, 9.75f);  // (100 + 90 + 100 + 100) x 0.25 / 10
    EXPECT_EQ(drafts[0].PointsUpg, (Array<std::int32_t>{100, 100, 90, 100}));
    EXPECT_EQ(drafts[0].IndexesUpg, (Array<std::int32_t>{12, 9}));
    // The producer takes 35,000 of this, which leaves 4,000 for the rented studio. The same sum
    // has to turn up in the ledger as production spending.
    EXPECT_EQ(c.Wallet().money(), 100000 - 39000);
    auto& ledger = c.G().Get<DailyStatDB>();
    ledger.Load();
    EXPECT_EQ(ledger.Production, 39000);
}

// A hired producer brings 100 points each for arrangement and mastering. Both summaries are
// visited with something hired and then left again, so points or a studio rating kept from an
// earlier visit would show up in the draft.
TEST(RemixCreatorScreen, BackToOwnProductionLeavesNoArrangeOrMastering) {
    RemixCreator c;
    c.Open();
    c.Steps("Producer", 3);
    c.Press("Page1/Continue");
    c.Press("Page2/Back");
    c.Press("Page1/Producer/Prev");
    c.Press("Page1/Producer/Prev");
    c.Press("Page1/Producer/Prev");
    c.Press("Page1/Studio/Next");  // a rented studio for a moment
    c.Press("Page1/Continue");
    c.Press("Page2/Back");
    c.Press("Page1/Studio/Prev");
    EXPECT_EQ(c.Shown("Page1/Studio/Choice"), "MY STUDIO (3.0)");  // still the home studio's rating
    c.Create();
    const List<SongData> drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    EXPECT_EQ(drafts[0].PointsUpg, (Array<std::int32_t>{0, 0, 63, 30}));
}

TEST(RemixCreatorScreen, SourceFeatsComeFreeButTheirFeesAreDrawnAgain) {
    RemixSlot s;
    s.feat1 = "Mira Vale";
    s.feat2 = "Odd Tide";
    RemixCreator c(s);
    c.Open();
    c.Press("Page1/Continue");
    EXPECT_EQ(c.Shown("Page2/Summary/FeatsCost/Value"), "$0");
    EXPECT_EQ(c.Shown("Page2/Summary/TotalCost/Value"), "$0");
    // The draws are queued before the press that uses them, the first feat's first. Mira Vale's
    // fee of 10,000 x 0.7 gives 7,000 and Odd Tide's 3,000 x 0.95 gives 2,850.
    c.t.random().Float(0.7f).Float(0.95f);
    c.Press("Page2/Create");
    c.d.Tick();
    const List<SongData> drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    EXPECT_EQ(drafts[0].Feat1, "Mira Vale");
    EXPECT_EQ(drafts[0].Feat2, "Odd Tide");
    EXPECT_EQ(drafts[0].FeatPrice1, 7000);
    EXPECT_EQ(drafts[0].FeatPrice2, 2850);
    // The fees are only recorded on the draft. Nothing is paid for carried feats, so the wallet
    // stays whole.
    EXPECT_EQ(c.Wallet().money(), 100000);
    // The carried feats went with the screen.
    EXPECT_FALSE(hand_over::kFeat1.Has(c.G().Prefs()));
}

TEST(RemixCreatorScreen, LabelDiscountShowsItsTag) {
    RemixSlot s;
    s.label = true;
    RemixCreator c(s);
    c.Open();
    // One step back is the dearest producer at $35,000. The 10% discount takes off $3,500, and the
    // label's studio adds nothing, which makes $31,500.
    c.Press("Page1/Producer/Prev");
    c.Press("Page1/Studio/Prev");  // the label's studio, free
    EXPECT_EQ(c.Shown("Page1/Studio/Choice"), "LABEL STUDIO (8.5)");
    c.Press("Page1/Continue");
    EXPECT_EQ(c.Raw("Page2/Summary/TotalCost/Value"), "$31,500 <size=80%><color=#007906>(-10%)");
    c.Press("Page2/Create");
    c.d.Tick();
    // The studio's 8.5 becomes 85 points in the last entry; the source still gives 63.
    EXPECT_EQ(c.Drafts()[0].PointsUpg, (Array<std::int32_t>{100, 100, 63, 85}));
    EXPECT_EQ(c.Wallet().money(), 100000 - 31500);
}

TEST(RemixCreatorScreen, RefusedWithoutMoneyOrEnergy) {
    struct Case {
        std::int64_t money;
        std::int32_t energy;
        int producerSteps;  // 1: $150
        bool made;
    };
    // The cases sit on both sides of each limit: $149 and $150 for a $150 producer, 49 and 50 for
    // the energy. A wallet at -1 is refused even when the remix costs $0, while exactly 0 is
    // enough.
    for (const auto& k : {Case{149, 100, 1, false}, Case{150, 100, 1, true}, Case{-1, 100, 0, false}, Case{0, 100, 0, true},
                          Case{1000, 49, 0, false}, Case{1000, 50, 0, true}}) {
        RemixSlot s;
        s.money = k.money;
        s.energy = k.energy;
        RemixCreator c(s);
        c.Open();
        c.Steps("Producer", k.producerSteps);
        c.Create();
        // A refusal has to be complete: no draft, no mark on the source, nothing taken from energy
        // or wallet, and the screen stays open. A charge made before the last check would fail one
        // of these lines.
        EXPECT_EQ(c.Drafts().Count(), k.made ? 1 : 0) << k.money << " / " << k.energy;
        EXPECT_EQ(c.Source()->Remixed, k.made ? "Remixed" : "false");
        EXPECT_EQ(c.Energy().energy(), k.made ? k.energy - 50 : k.energy);
        EXPECT_EQ(c.Wallet().money(), k.made ? k.money - 150 * k.producerSteps : k.money);
        EXPECT_EQ(c.d.Visible("Panel19"), !k.made);
    }
}

TEST(RemixCreatorScreen, ADayPlayedWhileTheScreenIsOpenKeepsItsFigures) {
    RemixCreator c;
    c.Open();
    // The creator was opened before this save, so whatever it read then is out of date. Creating
    // has to mark the source in the table as it is stored now; writing back an older copy would
    // undo the 777 streams.
    auto& releases = c.G().Get<ReleasesDatabase>();
    Array<SongReleased> after = releases.LoadSongs();  // the day's pass writes new figures
    for (auto& r : after) r.TotalStreams = 777;
    releases.SaveSongs(after);
    c.Create();
    for (const auto& r : releases.LoadSongs()) EXPECT_EQ(r.TotalStreams, 777) << r.SongName.ToString();
    EXPECT_EQ(c.Source()->Remixed, "Remixed");
}

TEST(RemixCreatorScreen, AReleaseThatIsGoneMakesNothing) {
    RemixCreator c;
    c.Open();
    // Emptied while the creator is open. The screen is then closed and the picker opened again, so
    // that the picker reads the empty table.
    c.G().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::vector<SongReleased>{}));  // gone since the list was shown
    c.d.Press("RemixCreator/Close");
    c.d.Press("RemixPicker/Header/Back");
    // Puts the old selection back by hand, so the creator opened further down is asked for a song
    // that no longer exists.
    hand_over::kSelectedName.Write(c.G().Prefs(), "Night Drive");
    c.d.Press("StudioHub/OpenRemix");
    c.d.Tick();
    EXPECT_EQ(c.d.Node("RemixPicker/List/Content").ChildCount(), 0u);
    EXPECT_TRUE(c.d.Visible("RemixPicker/Empty"));
    // Opened anyway (a stale selection): a note, and nothing can be made.
    NextSceneManager::NextSceneSt(c.G(), 18, 19);
    c.d.Tick();
    EXPECT_TRUE(c.d.Visible("RemixCreator/Song/Missing"));
    // The buttons are still pressed on both pages, as a player could try. Without a source there
    // is no draft, and the 50 energy is not taken either.
    c.Create();
    EXPECT_EQ(c.Drafts().Count(), 0);
    EXPECT_EQ(c.Energy().energy(), 100);
}

}  // namespace
