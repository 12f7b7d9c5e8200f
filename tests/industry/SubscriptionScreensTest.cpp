// The distributor and software screens: carousels that wrap, choosing, the fee the next day
// takes, the contract's replacement object, and a file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DailyStatDB.h"
#include "core/DayContext.h"
#include "core/DistributorIndex.h"
#include "core/LabelDatabase.h"
#include "core/SoftwareIndex.h"
#include "core/Today.h"
#include "day/TimeManager.h"
#include "support/CareerPhone.h"
#include "support/TestGame.h"

namespace {

// The charge dates expected below are written out from this day, such as 2024-03-11 for tomorrow
// and 2025-03-11 a year later, so moving it means changing them too.
const DateTime kToday(2024, 3, 10);

// The two dates put today inside the contract, ten days after its start and 720 days before its
// end. The name must stay equal to the text later handed to RemoveLabel.
LabelData Signed() {
    return LabelData(Text("Velvet Label"), 0, 0, 2, 0, 0, 2, 1000, 60, 15, 30, 10, 45, 2, 1, Text("signed"), kToday.AddDays(-10),
                     kToday.AddDays(720));
}

// FeesOn runs the subscription step alone and hands it the day through the context, so a test can
// charge a date without calling SetToday or playing a whole day.
struct Phone : CareerPhone {
    explicit Phone(std::int64_t money = 1000) : CareerPhone(kToday, money) {}
    void Close(const char* screen) { d.Press(std::string(screen) + "/Back"); }
    // The day's fee step on the given day.
    void FeesOn(DateTime day) {
        // Fresh values for each call, so nothing gathered on one charged day carries into the
        // next.
        DayValues values;
        TimeManager::Subscriptions(DayContext::For(g(), day, values));
    }
};

TEST(Subscriptions, BothCarouselsWrapBothWays) {
    struct Case {
        const char* card;
        const char* screen;
        // The three lists run side by side: expectEntry reads all of them at the same index, so
        // they must have equal lengths.
        std::vector<const char*> names;  // from the free entry on
        std::vector<const char*> prices;
        std::vector<const char*> shares;
    };
    const Case cases[] = {
        {"DistributorCard",
         "Panel57/Distributor",
         {"OneRBN", "Muzee", "TurboKid", "SGBaby", "TuneCom"},
         {"free", "$50/year", "$90/year", "$130/year", "$200/year"},
         {"20% of profit", "8% of profit", "5% of profit", "2% of profit", "0% of profit"}},
        {"SoftwareCard",
         "Panel58/Software",
         {"Audiocity", "Adleton Live", "FG Studio"},
         {"free", "$200/year", "$300/year"},
         {"+0 to song quality", "+0.2 to song quality", "+0.3 to song quality"}},
    };
    for (const Case& c : cases) {
        // A new phone for each case, so the screen opens on the free entry at index 0.
        Phone p;
        p.Open(c.card);
        // The distributor's card sits one level deeper, inside the carousel node. The std::string
        // makes the test compare characters and not two pointers.
        const std::string card = std::string(c.screen) + "/" + (c.card == std::string("DistributorCard") ? "Body/Carousel/Card" : "Body/Card");
        const auto expectEntry = [&](std::size_t k) {
            EXPECT_EQ(p.d.Text(card + "/Name"), c.names[k]) << c.card;
            EXPECT_EQ(p.d.Text(card + "/Price"), c.prices[k]) << c.card;
            EXPECT_EQ(p.d.Text(card + "/Share"), c.shares[k]) << c.card;
        };
        expectEntry(0);
        // One press more than there are steps to the last entry: with five distributors, k = 5
        // gives 5 % 5 = 0 and the free entry must show again.
        for (std::size_t k = 1; k <= c.names.size(); ++k) {
            p.d.Press(card + "/EntryNext");
            expectEntry(k % c.names.size());
        }
        // The loop ended on entry 0, so one step back has to wrap to the last one.
        p.d.Press(card + "/EntryPrevious");
        expectEntry(c.names.size() - 1);
        // The pressed arrow pulses and comes back to its own size.
        p.d.Tick(2);
        EXPECT_GT(p.d.Node(card + "/EntryPrevious").LocalScale().x, 1.0f);
        p.d.Wait(0.3f);
        // Exact equality is meant: the pulse has to end by restoring the size itself, not by
        // stopping close to it.
        EXPECT_EQ(p.d.Node(card + "/EntryPrevious").LocalScale().x, 1.0f);
    }
}

// Choosing only records the entry and its first charge date; the money moves when the fee step
// runs for that date.
TEST(Subscriptions, TheShownPriceIsTheFeeTheNextDayTakes) {
    Phone p(1000);
    p.Open("DistributorCard");
    const std::string card = "Panel57/Distributor/Body/Carousel/Card";
    EXPECT_EQ(p.d.Text(card + "/EntryChoose"), "Chosen");  // the free entry, with no file
    EXPECT_FALSE(p.d.Node(card + "/EntryChoose").Require<ui::Button>().Interactable());
    p.d.Press(card + "/EntryNext");
    p.d.Press(card + "/EntryNext");
    EXPECT_EQ(p.d.Text(card + "/Name"), "TurboKid");
    EXPECT_EQ(p.d.Text(card + "/Price"), "$90/year");
    EXPECT_EQ(p.d.Text(card + "/EntryChoose"), "Choose");
    p.d.Press(card + "/EntryChoose");
    EXPECT_EQ(p.d.Text(card + "/EntryChoose"), "Chosen");
    EXPECT_EQ(p.Money(), 1000);  // nothing at once
    // The reference is kept across the fee step, so the last check reads the date that step wrote.
    auto& d = p.g().Get<DistributorIndex>();
    // The index is held as text and counts from the free entry at 0, so two presses of EntryNext
    // give "2", TurboKid.
    EXPECT_EQ(d.IndexDistributor, "2");
    EXPECT_EQ(d.DateDistributor, kToday.AddDays(1));

    p.FeesOn(kToday.AddDays(1));
    EXPECT_EQ(p.Money(), 1000 - 90);
    EXPECT_EQ(p.g().Get<DailyStatDB>().Subscriptions, 90);
    EXPECT_EQ(d.DateDistributor, DateTime(2025, 3, 11));  // twelve calendar months after the charge
}

TEST(Subscriptions, ANewChoiceRestartsTheCycleFromTheNextDay) {
    Phone p(1000);
    p.Open("SoftwareCard");
    const std::string card = "Panel58/Software/Body/Card";
    p.d.Press(card + "/EntryNext");
    p.d.Press(card + "/EntryChoose");  // Adleton Live, 200 a year
    p.FeesOn(kToday.AddDays(1));
    EXPECT_EQ(p.Money(), 800);
    auto& s = p.g().Get<SoftwareIndex>();
    EXPECT_EQ(s.DateSoftware, DateTime(2025, 3, 11));
    // The next charge is due on 11 March 2025, so running the step on the 10th must leave the 800
    // alone.
    p.FeesOn(DateTime(2025, 3, 10));  // a day before the year is up
    EXPECT_EQ(p.Money(), 800);
    // The player leaves and comes back later in the year and chooses the same entry again.
    p.Close("Panel58/Software");
    // Set before the screen is used again, because the new choice counts its first charge from
    // today: 1 June gives 2 June.
    SetToday(p.g(), DateTime(2024, 6, 1));
    p.d.Press("SoftwareCard");
    EXPECT_EQ(p.d.Text(card + "/Name"), "Adleton Live");  // the screen opens on the chosen entry
    // Paging away and back must not change the choice; pressing EntryChoose does that.
    p.d.Press(card + "/EntryNext");
    p.d.Press(card + "/EntryPrevious");
    EXPECT_EQ(p.d.Text(card + "/EntryChoose"), "Chosen");
    p.d.Press(card + "/EntryNext");
    p.d.Press(card + "/EntryChoose");  // FG Studio, 300 a year
    // The new choice replaces the date already paid up to, 2025-03-11. The full 300 falls due the
    // next day with nothing credited for the running year, so 800 becomes 500.
    EXPECT_EQ(s.DateSoftware, DateTime(2024, 6, 2));
    p.FeesOn(DateTime(2024, 6, 2));
    EXPECT_EQ(p.Money(), 500);
    EXPECT_EQ(s.DateSoftware, DateTime(2025, 6, 2));
}

TEST(Subscriptions, ASignedContractReplacesTheCarouselUntilItEnds) {
    Phone p;
    // The contract is stored before the screen opens, since opening is when this test expects the
    // label widget to take the carousel's place.
    p.g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{Signed()});
    p.Open("DistributorCard");
    EXPECT_FALSE(p.d.Visible("Panel57/Distributor/Body/Carousel"));
    EXPECT_TRUE(p.d.Visible("LabelWidget"));
    EXPECT_EQ(p.d.Text("LabelWidget/Singles"), "2/2");
    p.Close("Panel57/Distributor");

    // The label goes while the screen is closed, and the next opening must bring the carousel
    // back.
    p.g().Get<LabelDatabase>().RemoveLabel(Text("Velvet Label"));
    p.d.Press("DistributorCard");
    EXPECT_TRUE(p.d.Visible("Panel57/Distributor/Body/Carousel"));
    EXPECT_FALSE(p.d.Visible("LabelWidget"));
}

TEST(Subscriptions, AFileThatCannotBeReadIsLoggedAndTheFreeEntryGoesOn) {
    // One file is spoiled at a time while both tables are loaded, so each pass also shows that the
    // other table still comes up on its free entry.
    for (const char* file : {"distributorData1.dat", "SoftwareData1.dat"}) {
        // The two tables log different texts; the first letter of the file name tells which one to
        // expect.
        const std::string error = file[0] == 'd' ? "Error loading distributor data: " : "Error loading Software data: ";
        {
            // Damaged: kept aside as every table is.
            TestGame t;
            // Slot 1 matches the 1 in the file names, so the loads below look for the files this
            // test puts there.
            t.game().Prefs().SetInt("save", 1);
            t.WriteFile(file, {0x00, 0x01, 0x02, 0x03});
            auto& d = t.game().Get<DistributorIndex>();
            auto& s = t.game().Get<SoftwareIndex>();
            d.LoadData();
            s.LoadData();
            EXPECT_EQ(d.IndexDistributor, "0") << file;
            EXPECT_EQ(s.IndexSoftware, "0") << file;
            EXPECT_EQ(d.DateDistributor, DateTime::MinValue()) << file;
            // The copy must hold the same four bytes, so a player's damaged file is not lost when
            // the defaults take over.
            EXPECT_EQ(t.ReadFile(std::string(file) + ".damaged"), (std::vector<std::uint8_t>{0x00, 0x01, 0x02, 0x03})) << file;
            EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, error)) << file;
        }
        // Not readable at all (a folder in its place): the load goes on all the same.
        TestGame t;
        t.game().Prefs().SetInt("save", 1);
        // The name exists, so this is not the case of a new slot with no file, yet it can't be
        // read as one.
        std::filesystem::create_directory(t.dir() / file);
        t.game().Get<DistributorIndex>().LoadData();
        t.game().Get<SoftwareIndex>().LoadData();
        EXPECT_EQ(t.game().Get<DistributorIndex>().IndexDistributor, "0") << file;
        EXPECT_EQ(t.game().Get<SoftwareIndex>().IndexSoftware, "0") << file;
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, error)) << file;
    }
}

}  // namespace
