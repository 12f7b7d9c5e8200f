// Every table of a slot, listed once: each saves and reads back, and the wipe of a slot leaves
// none of its files and none of its values in memory, even when a store fails to clear.
#include <gtest/gtest.h>

#include <set>

#include "career/CreditDB.h"
#include "career/JobDB.h"
#include "career/WikiDB.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DistributorIndex.h"
#include "core/PlayerProfileDB.h"
#include "core/SoftwareIndex.h"
#include "platform/Disk.h"
#include "shell/MenuManager.h"
#include "shell/StoreRegistry.h"
#include "support/TestGame.h"

namespace {

// Fills the slot number into the store's format, so "DailyStatDB{0}.dat" with slot 3 becomes
// "DailyStatDB3.dat". A format without "{0}" makes find return npos, and replace then throws
// std::out_of_range.
std::string FileFor(const StoreEntry& s, int slot) {
    std::string name = s.fileFormat;
    name.replace(name.find("{0}"), 3, std::to_string(slot));
    return name;
}

// Every table written in slots 2 and 3, with values held in memory for slot 3.
struct TwoSlots {
    TestGame t{7};
    Game& g = t.game();
    // Slot 3 is written last, so the "save" preference stays at 3 and the saves below, as well as
    // the later DeleteSave, act on slot 3. Slot 2 is the control that must survive.
    TwoSlots() {
        for (const int slot : {2, 3}) {
            g.Prefs().SetInt("save", slot);
            for (const auto& s : AllStores()) s.touch(g);
        }
        g.Get<ArtistsCustomPack>().LoadArtists();  // the pack all slots share
        // Slot 3 gets two kept copies, one with a numbered suffix, and slot 2 gets one. A wipe
        // that ignores the extra suffix or the slot number therefore fails a check.
        t.WriteFile("SongsReleased3.dat.damaged", {1});
        t.WriteFile("SongsReleased3.dat.damaged.2", {2});
        t.WriteFile("SongsReleased2.dat.damaged", {3});
        for (const char* key : {"SpotifyColor3", "AppleColor3", "SpotifyColor2", "AppleColor2"}) g.Prefs().SetString(key, "112233");
        g.Prefs().SetString("Language", "pt");
        g.Prefs().SetInt("Music", 0);
        g.Prefs().SetInt("Hit_UpgradePoints", 7);  // per-song keys are shared by the slots

        // What the wiped game holds in memory.
        auto& distributor = g.Get<DistributorIndex>();
        // These values differ from the reset values checked after the wipe ("0", MinValue, 0, -1
        // and 50), so a table that keeps its old memory is noticed even when its file is gone.
        distributor.IndexDistributor = Text("2");
        distributor.DateDistributor = DateTime(2026, 5, 1);
        distributor.SaveData();
        auto& software = g.Get<SoftwareIndex>();
        software.IndexSoftware = Text("1");
        software.DateSoftware = DateTime(2026, 6, 1);
        software.SaveData();
        auto& job = g.Get<JobDB>();
        job.Income = 25;
        job.EnergyCost = 30;
        job.IndexButton = 2;
        job.Save();
        auto& credit = g.Get<CreditDB>();
        credit.creditStatus = 3;
        credit.creditDate = DateTime(2026, 7, 1);
        credit.Save();
        auto& wiki = g.Get<WikiDB>();
        wiki.Tours.Add(TourWiki(Text("Big Tour"), 1000, 2025, 3, 12));
        wiki.Save();
        auto& hype = g.Get<HypeRepDatabase>();
        hype.HypeAmount = 70;
        hype.RepAmount = 90;
        hype.SaveData();
        // Drops the messages of the setup, so the log checks in the tests judge the wipe alone.
        t.log().ClearCapture();
    }
};

TEST(StoreRegistry, EveryTableSavesAndReadsBack) {
    TestGame t;
    t.game().Prefs().SetInt("save", 3);
    for (int i = 0; i < 73; ++i) t.random().Int(60);
    for (int i = 0; i < 8; ++i) t.random().Int(3);
    std::set<std::string> names;
    for (const auto& s : AllStores()) {
        // insert returns false in second when the format is already in the set, which catches two
        // stores sharing one file.
        EXPECT_TRUE(names.insert(s.fileFormat).second) << s.fileFormat << " is listed twice";
        EXPECT_NE(s.clear, nullptr) << s.fileFormat << " has no clear";
        s.touch(t.game());
        EXPECT_TRUE(t.Exists(FileFor(s, 3))) << s.fileFormat;
        // The first touch ran without a file and the second runs with one, so both paths of a
        // store are exercised.
        s.touch(t.game());  // what was written reads back
    }
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Error, ""));
}

TEST(SlotWipe, WipingSlot3RemovesExactlyItsFilesAndValues) {
    TwoSlots s;
    Game& g = s.g;
    // Takes no slot number: the slot wiped is the one in the "save" preference, here 3.
    MenuManager::DeleteSave(g);

    for (const auto& store : AllStores()) {
        EXPECT_FALSE(s.t.Exists(FileFor(store, 3))) << store.fileFormat;
        EXPECT_TRUE(s.t.Exists(FileFor(store, 2))) << store.fileFormat;
    }
    EXPECT_FALSE(s.t.Exists("SongsReleased3.dat.damaged"));
    EXPECT_FALSE(s.t.Exists("SongsReleased3.dat.damaged.2"));
    EXPECT_TRUE(s.t.Exists("SongsReleased2.dat.damaged"));
    EXPECT_TRUE(s.t.Exists("ArtistCustomPack.dat"));

    auto& prefs = g.Prefs();
    // The colour keys carry the slot number at their end and go with slot 3. The settings, the
    // shared song key and the slot choice itself must stay.
    EXPECT_FALSE(prefs.HasKey("SpotifyColor3"));
    EXPECT_FALSE(prefs.HasKey("AppleColor3"));
    EXPECT_TRUE(prefs.HasKey("SpotifyColor2"));
    EXPECT_TRUE(prefs.HasKey("AppleColor2"));
    // The fallback differs from the expected value here and in the three checks below, so a
    // deleted key cannot pass as a kept one.
    EXPECT_EQ(prefs.GetString("Language", ""), "pt");
    EXPECT_EQ(prefs.GetInt("Music", 1), 0);
    EXPECT_EQ(prefs.GetInt("Hit_UpgradePoints", 0), 7);
    EXPECT_EQ(prefs.GetInt("save", 0), 3);

    // Nothing of the wiped game stays in memory.
    const auto& distributor = g.Get<DistributorIndex>();
    EXPECT_EQ(distributor.IndexDistributor.Str(), "0");
    EXPECT_EQ(distributor.DateDistributor, DateTime::MinValue());
    const auto& software = g.Get<SoftwareIndex>();
    EXPECT_EQ(software.IndexSoftware.Str(), "0");
    EXPECT_EQ(software.DateSoftware, DateTime::MinValue());
    const auto& job = g.Get<JobDB>();
    EXPECT_EQ(job.Income, 0);
    EXPECT_EQ(job.EnergyCost, 0);
    EXPECT_EQ(job.IndexButton, -1);
    EXPECT_EQ(g.Get<CreditDB>().creditStatus, -1);
    EXPECT_EQ(g.Get<CreditDB>().creditDate, DateTime::MinValue());
    EXPECT_EQ(g.Get<WikiDB>().Tours.Count(), 0);
    EXPECT_EQ(g.Get<HypeRepDatabase>().HypeAmount, 0.0f);
    // Reputation goes back to the 50 of a new slot, not to zero like hype.
    EXPECT_EQ(g.Get<HypeRepDatabase>().RepAmount, 50.0f);

    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Файл SongsReleased3.dat удален."));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Файл SongsReleased3.dat.damaged удален."));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Все .dat файлы удалены из директории."));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Все данные и кэш очищены."));
    EXPECT_FALSE(s.t.log().HasContaining(LogLevel::Error, ""));
}

// A store whose clear throws is logged; the stores after it clear and the sweep still runs.
TEST(SlotWipe, AStoreThatThrowsMidWipeStopsNothing) {
    TwoSlots s;
    const std::filesystem::path ledger = s.g.DataDir() / "DailyStatDB3.dat";
    // rfind with position 0 is a prefix test, so a write to a longer name that starts with
    // "DailyStatDB3.dat" fails too. Operations other than writes get no fault, which leaves the
    // sweep able to delete.
    s.g.Files().SetFaultHook([&ledger](files::DiskOp op, const std::filesystem::path& path) {
        return op == files::DiskOp::Write && path.filename().string().rfind(ledger.filename().string(), 0) == 0 ? files::DiskFault::NoSpace
                                                                                                               : files::DiskFault::None;
    });
    MenuManager::DeleteSave(s.g);
    // The error names the store by its format, with "{0}" still in it, not by the file of the
    // slot.
    EXPECT_TRUE(s.t.log().HasContaining(LogLevel::Error, "Cannot clear DailyStatDB{0}.dat"));
    EXPECT_EQ(s.g.Get<DistributorIndex>().IndexDistributor.Str(), "0");  // a store after it
    // This includes the file of the store whose clear failed: the sweep removes it without the
    // store's help.
    for (const auto& store : AllStores()) EXPECT_FALSE(s.t.Exists(FileFor(store, 3))) << store.fileFormat;
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Все .dat файлы удалены из директории."));
}

TEST(SlotWipe, WithoutASlotPreferenceSlot1IsWipedAndAnEmptySlotRunsThrough) {
    TestGame t{7};
    // "save" is not set in this test, and the profile lands in slot 1, the same slot that
    // DeleteSave then picks.
    t.game().Get<PlayerProfileDB>().Save();
    MenuManager::DeleteSave(t.game());
    EXPECT_FALSE(t.Exists("PlayerProfile1.dat"));
    t.log().ClearCapture();
    // On an empty slot the missing distributor file is a warning and the sweep still reports its
    // end; an error line would fail the test.
    MenuManager::DeleteSave(t.game());  // nothing left to wipe
    for (const auto& line : t.log().Lines())
        if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Distributor file not found."));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Все .dat файлы удалены из директории."));
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Error, ""));
}

}  // namespace
