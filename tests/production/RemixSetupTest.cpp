// The remix setup scene: a released song remixed step by step, as a player does it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "production/ProductionTables.h"
#include "production/RemixManager.h"
#include "production/SwitcherManager.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

// Genre and theme are the same for each release here. No date is given, since this scene is opened
// on a song by name and not through a sorted list.
SongReleased Release(const char* name, float quality, const char* feat1 = "", const char* feat2 = "") {
    return records::Released({.name = name, .genre = "Rap", .theme = "Money", .feat1 = feat1, .feat2 = feat2, .quality = quality});
}

struct Shelf {  // what the slot holds before the scene opens
    // Gold Rush has both feats and a quality of 7.46, which is 74.6 points and counts as 75. Paper
    // Moon is there to show that only the chosen release gets marked.
    std::vector<SongReleased> releases{Release("Gold Rush", 7.46f, "Mira Vale", "Odd Tide"), Release("Paper Moon", 5.0f)};
    std::string selected = "Gold Rush";
    // About 2.17, which the scene shows as 2.2.
    float studioOVR = 13.0f / 6;
    std::int64_t money = 100000;
    std::int32_t energy = 100;
};

// The production slot with the shelf's releases, the remix setup scene opened on the chosen one.
struct Remix : ProductionSlot {
    // The scene is opened inside the constructor, so the shelf has to be filled in before it is
    // passed. Each test then begins on step 1 with the source's feats already handed over.
    explicit Remix(const Shelf& s = {})
        : ProductionSlot({.studioRating = s.studioOVR, .releases = s.releases, .money = s.money, .energy = s.energy}) {
        OpenRemixSetup(s.selected);
    }

    static std::string P(const std::string& path) { return "RemixSetup/" + path; }
    void Press(const std::string& path) { d.Press(P(path)); }
    std::string Shown(const std::string& path) { return d.Text(P(path)); }
    bool Visible(const std::string& path) { return d.Visible(P(path)); }
    // Steps 1 and 2 with the producer at its own option and the studio steps on from the home one.
    void ToSummary(int studioSteps) {
        Press("Step1/Body/Continue");
        // The home studio is index 0, so the number of presses is also the studio index the draft
        // will store. Five presses reach the $650 studio.
        for (int i = 0; i < studioSteps; ++i) Press("Step2/Body/Studio/Next");
        Press("Step2/Body/Continue");
    }
    // Returns a copy of the stored row. An unknown name is reported as a failure and gives an
    // empty row, so the test can go on without reading through an empty optional.
    SongReleased Source(const char* name = "Gold Rush") {
        if (auto r = Released(name)) return *r;
        ADD_FAILURE() << "no release " << name;
        return {};
    }
};

// Colours are floats, so the channels are compared within 0.01, alpha included.
bool Near(ui::Color a, ui::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

TEST(RemixSetupScene, APlayerRemixesAReleasedSong) {
    // Money and energy are exactly what this remix costs. Ending at 0 for both shows that having
    // just enough is accepted.
    Shelf s;
    s.money = 650;  // rented studio tier 5, exactly
    s.energy = 40;
    Remix c(s);
    ASSERT_EQ(c.u.SceneIndex(), scenes::kRemixSetup);
    EXPECT_EQ(c.d.Text("StatusBar/Wallet/Money/MoneyText").empty(), false);
    EXPECT_EQ(c.Shown("Step1/Body/TitleCard/Value"), "Gold Rush (Remix)");
    // The line above checks what the player reads, this one the text with its markup, which has to
    // match the name the draft is stored under.
    EXPECT_EQ(c.d.Node(Remix::P("Step1/Body/TitleCard/Value")).Require<ui::Text>().GetText(),
              std::string("Gold Rush") + remix::kTag);
    // Genre and theme come from the release.
    EXPECT_EQ(c.Shown("Step1/Body/Genre/Value"), "Rap");
    EXPECT_EQ(c.Shown("Step1/Body/Theme/Value"), "Money");
    // Both of its feats are carried over at no cost.
    auto& prefs = c.G().Prefs();
    EXPECT_EQ(hand_over::kFeat1.Read(prefs), "Mira Vale");
    EXPECT_EQ(hand_over::kFeat2.Read(prefs), "Odd Tide");
    // The default of -1 tells a stored price of 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt(hand_over::kFeat1Price.name, -1), 0);
    EXPECT_EQ(prefs.GetInt(hand_over::kFeat2Price.name, -1), 0);
    // These flags go with feats that come from the source. The summary below charges $0 for them,
    // although the draft still records the roster's full fees.
    EXPECT_EQ(hand_over::kFeat1Remix.Read(prefs), 1);
    EXPECT_EQ(hand_over::kFeat2Remix.Read(prefs), 1);

    c.Press("Step1/Body/Continue");
    ASSERT_TRUE(c.Visible("Step2"));
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Choice"), "Vera Nova (4.0)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "MY STUDIO (2.2)");
    for (int i = 0; i < 5; ++i) c.Press("Step2/Body/Studio/Next");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "RENT STUDIO (6.2)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Price"), "$650");
    c.Press("Step2/Body/Continue");
    ASSERT_TRUE(c.Visible("Step3"));
    EXPECT_EQ(c.Shown("Step3/Body/Summary/ProducerCost/Value"), "$0");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/StudioCost/Value"), "$650");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/FeatsCost/Value"), "$0");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/TotalCost/Value"), "$650");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/EnergyCost/Value"), "40");
    c.Press("Step3/Body/Create");

    // Read before any tick, so the draft, the mark, the charges and the request for the song list
    // all have to be done within the press itself, before the scene changes.
    const auto drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    const SongData& remix = drafts[0];
    const std::string title = std::string("Gold Rush") + remix::kTag;
    EXPECT_EQ(remix.songName, title);
    EXPECT_EQ(remix.genre, "Rap");
    EXPECT_EQ(remix.theme, "Money");
    EXPECT_EQ(remix.Remixed, "true");
    EXPECT_EQ(remix.VideoStatus, "false");
    EXPECT_EQ(remix.albumStatus, "%singlestatus%");
    EXPECT_EQ(remix.Feat1, "Mira Vale");
    EXPECT_EQ(remix.Feat2, "Odd Tide");
    EXPECT_EQ(remix.FeatPrice1, 10000);  // the roster's fees
    EXPECT_EQ(remix.FeatPrice2, 3000);
    EXPECT_EQ(remix.YourShare, 100);
    EXPECT_FLOAT_EQ(remix.SongOVR, 3.425f);  // (75 + 62) x 0.25 / 10
    // Arrangement and mastering start at 0 with the player's own production. 7.46 gives 75 and the
    // rented studio's 6.2 gives 62.
    EXPECT_EQ(remix.PointsUpg, (Array<std::int32_t>{0, 0, 75, 62}));
    EXPECT_EQ(remix.IndexesUpg, (Array<std::int32_t>{0, 5}));
    EXPECT_EQ(c.Source().Remixed, "Remixed");
    EXPECT_EQ(c.Source("Paper Moon").Remixed, "false");
    // Copies of the feats kept under the remix's own title. They are needed because the shared
    // hand-over keys are cleared when the scene is left, as checked further down.
    EXPECT_EQ(prefs.GetString(title + hand_over::kFeat1.name), "Mira Vale");
    EXPECT_EQ(prefs.GetString(title + hand_over::kFeat2.name), "Odd Tide");
    EXPECT_EQ(prefs.GetString(title + "_DateIndex"), remix.CreateDate.ToString());
    EXPECT_EQ(c.Wallet().money(), 0);
    EXPECT_EQ(c.Energy().energy(), 0);
    EXPECT_EQ(c.Booked(), 650);
    // The scene leaves this flag for the phone, which opens its song list and then clears it. If
    // it stayed set, a later return could land on the list again.
    EXPECT_TRUE(c.G().Get<scenes::PhoneReturn>().openSongList);

    // Back to the phone, with the wallet as the remix left it and the feat hand-over gone.
    c.d.Tick(2);
    EXPECT_EQ(c.u.SceneIndex(), scenes::kPhone);
    EXPECT_EQ(c.Wallet().money(), 0);
    EXPECT_EQ(c.Energy().energy(), 0);
    EXPECT_FALSE(hand_over::kFeat1.Has(prefs));
    EXPECT_FALSE(hand_over::kFeat2Remix.Has(prefs));
    // It opens on the song list, where the new remix is.
    EXPECT_TRUE(c.d.Visible("Panel9"));
    EXPECT_EQ(c.d.Text("SongList/List/Content/Row0/Title"), "Gold Rush (Remix)");
    EXPECT_FALSE(c.G().Get<scenes::PhoneReturn>().openSongList);
}

// The label rounds 4.37 to 4.4, but the points are cut from 43.7 to 43. The source's quality is 0
// and production is the player's own, so the studio alone makes the result: 43 x 0.25 / 10 =
// 1.075.
TEST(RemixSetupScene, TheHomeStudioCountsItsRatingTruncated) {
    Shelf s;
    s.studioOVR = 4.37f;
    s.releases = {Release("Paper Moon", 0.0f)};
    s.selected = "Paper Moon";
    Remix c(s);
    c.Press("Step1/Body/Continue");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "MY STUDIO (4.4)");
    c.Press("Step2/Body/Continue");
    c.Press("Step3/Body/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    EXPECT_EQ(c.Drafts()[0].PointsUpg, (Array<std::int32_t>{0, 0, 0, 43}));
    EXPECT_FLOAT_EQ(c.Drafts()[0].SongOVR, 43 * 0.25f / 10);
}

// One energy short of 40 and one dollar short of 650. Only the value that falls short turns red,
// which moneyFlash selects.
TEST(RemixSetupScene, ShortEnergyOrMoneyChargesNothingAndStays) {
    struct Case {
        std::int64_t money;
        std::int32_t energy;
        bool moneyFlash;
    };
    for (const auto& k : {Case{100000, 39, false}, Case{649, 100, true}}) {
        Shelf s;
        s.money = k.money;
        s.energy = k.energy;
        Remix c(s);
        c.ToSummary(5);
        c.Press("Step3/Body/Create");
        const ui::Color red{0.588f, 0, 0, 1};
        const std::string energy = Remix::P("Step3/Body/Summary/EnergyCost/Value");
        const std::string money = Remix::P("Step3/Body/Summary/YourMoney/Value");
        EXPECT_EQ(Near(c.d.ColorOf(energy), red), !k.moneyFlash);
        EXPECT_EQ(Near(c.d.ColorOf(money), red), k.moneyFlash);
        // The same two ticks take a successful remix back to the phone, so still being in this
        // scene means that no scene change was started.
        c.d.Tick(2);
        EXPECT_EQ(c.u.SceneIndex(), scenes::kRemixSetup);
        EXPECT_TRUE(c.Visible("Step3"));
        EXPECT_EQ(c.Drafts().Count(), 0);
        EXPECT_EQ(c.Wallet().money(), k.money);
        EXPECT_EQ(c.Energy().energy(), k.energy);
        EXPECT_EQ(c.Booked(), 0);
        EXPECT_EQ(c.Source().Remixed, "false");
        EXPECT_FALSE(c.G().Get<scenes::PhoneReturn>().openSongList);
        // Waits until the flash has run out, after which both values have to be back in their
        // resting colours.
        c.d.Wait(1.1f);
        EXPECT_TRUE(Near(c.d.ColorOf(energy), SwitcherManager::kEnergyRest));
        EXPECT_TRUE(Near(c.d.ColorOf(money), SwitcherManager::kMoneyRest));
    }
}

// The first feat decides: a release with only a second feat hands over nothing. The last case is a
// released remix with no feats of its own; they are taken from Gold Rush, the song named before
// the tag.
TEST(RemixSetupScene, WhichFeatsAreCarried) {
    const std::string tagged = std::string("Gold Rush") + remix::kTag;
    struct Case {
        SongReleased source;
        const char* feat1;  // nullptr: the key is not set
        const char* feat2;
    };
    SongReleased remixOfGoldRush = Release(tagged.c_str(), 4.0f);
    for (const auto& k : {Case{Release("Solo", 5, "", "Odd Tide"), nullptr, nullptr}, Case{Release("Solo", 5, "Mira Vale"), "Mira Vale", nullptr},
                          Case{Release("Solo", 5), nullptr, nullptr}, Case{remixOfGoldRush, "Mira Vale", "Odd Tide"}}) {
        Shelf s;
        // Gold Rush is on the shelf in each case, yet the "Solo" cases must not pick up its feats.
        s.releases = {Release("Gold Rush", 7.46f, "Mira Vale", "Odd Tide"), k.source};
        s.selected = k.source.SongName.ToString();
        Remix c(s);
        auto& prefs = c.G().Prefs();
        EXPECT_EQ(hand_over::kFeat1.Has(prefs), k.feat1 != nullptr) << s.selected;
        EXPECT_EQ(hand_over::kFeat2.Has(prefs), k.feat2 != nullptr) << s.selected;
        // A null pointer must not be compared with a string, so the value is checked only where
        // one is expected.
        if (k.feat1) {
            EXPECT_EQ(hand_over::kFeat1.Read(prefs), k.feat1);
        }
        if (k.feat2) {
            EXPECT_EQ(hand_over::kFeat2.Read(prefs), k.feat2);
        }
        EXPECT_EQ(hand_over::kFeat1Remix.Has(prefs), k.feat1 != nullptr);
        c.ToSummary(0);
        EXPECT_EQ(c.Shown("Step3/Body/Summary/FeatsCost/Value"), "$0");
    }
}

// The title is built from the selected name alone and still appears, while genre stays empty
// because there is no release to read. The $650 studio is chosen so that a charge made before the
// source is looked up would show.
TEST(RemixSetupScene, ARemixWithoutItsSourceCostsNothing) {
    Shelf s;
    s.selected = "Gone Song";
    Remix c(s);
    EXPECT_EQ(c.Shown("Step1/Body/TitleCard/Value"), "Gone Song (Remix)");
    EXPECT_EQ(c.Shown("Step1/Body/Genre/Value"), "");
    c.ToSummary(5);
    c.Press("Step3/Body/Create");
    c.d.Tick(2);
    EXPECT_EQ(c.u.SceneIndex(), scenes::kRemixSetup);
    EXPECT_EQ(c.Drafts().Count(), 0);
    EXPECT_EQ(c.Wallet().money(), 100000);
    EXPECT_EQ(c.Energy().energy(), 100);
    EXPECT_EQ(c.Booked(), 0);
    EXPECT_TRUE(c.t.log().HasContaining(LogLevel::Warning, "no release is named \"Gone Song\"; nothing is charged"));
}

// Cancelled on the last step with a rented studio chosen, the point where the most has been set
// up. The carried feats have to be cleared here too, or the next production could start with them.
TEST(RemixSetupScene, CancelLeavesWithoutARemix) {
    Remix c;
    c.ToSummary(1);
    c.d.Press("StatusBar/Cancel");
    c.d.Tick(2);
    EXPECT_EQ(c.u.SceneIndex(), scenes::kPhone);
    EXPECT_EQ(c.Drafts().Count(), 0);
    EXPECT_EQ(c.Source().Remixed, "false");
    EXPECT_FALSE(c.G().Get<scenes::PhoneReturn>().openSongList);
    EXPECT_FALSE(hand_over::kFeat1.Has(c.G().Prefs()));
}

}  // namespace
