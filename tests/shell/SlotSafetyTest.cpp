// The slot as one whole: a day or an action is kept all or nothing whatever stops it, and a
// save that fails is told to the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "career/EventData.h"
#include "core/NotificationData.h"
#include "core/PlayerProfileDB.h"
#include "core/Tables.h"
#include "core/ReleasesDatabase.h"
#include "core/Wallet.h"
#include "platform/Disk.h"
#include "platform/Files.h"
#include "platform/ui/Ui.h"
#include "shell/SaveProblem.h"
#include "shell/Scenes.h"
#include "shell/StoreRegistry.h"
#include "support/SampleSlot.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Snapshot = FolderFiles;

// Every file of the data folder, by its path inside it.
Snapshot Take(const std::filesystem::path& dir) { return ReadFolder(dir); }

std::string Describe(const Snapshot& got, const Snapshot& want) {
    std::string out;
    for (const auto& [name, bytes] : got) {
        auto it = want.find(name);
        if (it == want.end()) out += " +" + name;
        else if (it->second != bytes) out += " ~" + name;
    }
    for (const auto& [name, bytes] : want)
        if (!got.count(name)) out += " -" + name;
    return out;
}

// A slot with a catalogue on the last day of a month, played in the phone scene.
struct Career {
    TestGame t{21};
    std::unique_ptr<ui::Ui> u;
    std::unique_ptr<UiDriver> d;

    Career() {
        SampleSlot slot;
        slot.singles = 3;
        slot.albums = 1;
        slot.campaigns = 1;
        slot.videos = 1;
        slot.posts = 1;
        slot.tour = true;
        slot.today = DateTime(2024, 5, 31);  // the next day runs the month's bills and taxes
        slot.Write(t.game());
        Open();
    }
    void Open() {
        u = std::make_unique<ui::Ui>(t.game());
        d = std::make_unique<UiDriver>(*u);
        scenes::StartGame(*u, 1);
        d->Tick(2);
    }
    void Day() {
        d->Press("NextDay");
        d->Tick(2);
    }
    // The program stops (the run's objects go without saving anything) and starts again.
    void Restart() {
        d.reset();
        u.reset();
        t.Restart();
    }
};

TEST(SlotSafety, ACrashAnywhereInADayLeavesTheDayBeforeOrTheDayAfter) {
    Snapshot before, after;
    int ops = 0;
    {
        Career c;
        before = Take(c.t.dir());
        c.t.game().Files().SetFaultHook([&ops](files::DiskOp, const std::filesystem::path&) {
            ++ops;
            return files::DiskFault::None;
        });
        c.Day();
        ASSERT_TRUE(c.d->Visible("DaySummary/Card/Summary"));
        after = Take(c.t.dir());
    }
    ASSERT_NE(before, after);
    ASSERT_GT(ops, 60);  // the day writes dozens of tables; each is written, synced and renamed

    int beforeCount = 0, afterCount = 0;
    for (int crashAt = 0; crashAt < ops; ++crashAt) {
        Career c;
        int op = 0;
        c.t.game().Files().SetFaultHook([&op, crashAt](files::DiskOp, const std::filesystem::path&) {
            return op++ == crashAt ? files::DiskFault::Crash : files::DiskFault::None;
        });
        c.Day();
        c.Restart();
        const Snapshot got = Take(c.t.dir());
        if (got == before) ++beforeCount;
        else if (got == after) ++afterCount;
        else ADD_FAILURE() << "a crash at operation " << crashAt << " of " << ops << " left" << Describe(got, after);
    }
    // Both ends are reached: early crashes keep the day before, late ones finish the day.
    EXPECT_GT(beforeCount, 0);
    EXPECT_GT(afterCount, 0);
}

TEST(SlotSafety, ADayThatCannotBeSavedShowsNoSummaryAndTheCareerReadsAsBefore) {
    Career c;
    const Snapshot before = Take(c.t.dir());
    const std::int64_t money = c.t.game().Get<Wallet>().money();
    // The disk is full from here on.
    c.t.game().Files().SetFaultHook([](files::DiskOp, const std::filesystem::path&) { return files::DiskFault::NoSpace; });
    c.Day();
    // No summary of a day that was not kept: the game went back to the menu in its place.
    EXPECT_EQ(c.u->FindDeep("DaySummary"), nullptr);
    ASSERT_NE(save_problem::Card(*c.u), nullptr);
    EXPECT_EQ(c.u->SceneIndex(), scenes::kMenu);
    EXPECT_EQ(Take(c.t.dir()), before);
    c.t.log().ClearCapture();

    // Room again: the player closes the card and continues the slot as it was.
    c.t.game().Files().SetFaultHook(nullptr);
    c.d->Press("SaveProblem/Layer/Card/Ok");
    EXPECT_EQ(save_problem::Card(*c.u), nullptr);
    c.d->Tick(2);
    // Nothing of the day leaked in afterwards (the menu keeps its own preferences).
    Snapshot now = Take(c.t.dir()), was = before;
    now.erase("preferences.json");
    was.erase("preferences.json");
    EXPECT_EQ(now, was) << Describe(now, was);
    c.d->Press("Play");
    c.d->Press("Slot1");
    c.d->Tick(3);
    ASSERT_EQ(c.u->SceneIndex(), scenes::kPhone);
    EXPECT_EQ(c.t.game().Get<Wallet>().money(), money);
    auto& profile = c.t.game().Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.Date, DateTime(2024, 5, 31));
}

// Four ways a table is found damaged.
enum class Damage { Half, Random, Empty, OtherTable };

std::vector<std::uint8_t> Damaged(Damage how, const std::vector<std::uint8_t>& good, const std::vector<std::uint8_t>& other) {
    switch (how) {
        case Damage::Half: return {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)};
        case Damage::Random: {
            std::vector<std::uint8_t> bytes(257);
            std::uint32_t x = 2463534242u;
            for (auto& b : bytes) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                b = static_cast<std::uint8_t>(x);
            }
            return bytes;
        }
        case Damage::Empty: return {};
        case Damage::OtherTable: return other;
    }
    return {};
}

// Every table of the slot, damaged each way: the game starts, the day runs, the player is
// told once which part was started afresh, the damaged file is kept, and no other table is
// touched by it.
TEST(SlotSafety, EveryDamagedTableIsKeptAsideStartedAfreshAndTold) {
    const Damage kinds[] = {Damage::Half, Damage::Random, Damage::Empty, Damage::OtherTable};
    for (const auto& store : AllStores()) {
        // The profile is the slot itself: the menu offers to start such a slot over (below).
        if (std::string(store.fileFormat) == PlayerProfileDB::kFile) continue;
        for (const Damage how : kinds) {
            Career c;
            Game& g = c.t.game();
            store.touch(g);  // the table exists, as after some play
            const std::string file = std::filesystem::path(tables::PathFor(g, store.fileFormat)).filename().string();
            const StoreEntry* part = PartOfFile(file, 1);
            ASSERT_NE(part, nullptr) << file;
            const std::string otherFile = file == "playerData1.dat" ? "PlayerProfile1.dat" : "playerData1.dat";
            const auto bytes = Damaged(how, c.t.ReadFile(file), c.t.ReadFile(otherFile));
            SCOPED_TRACE(file + " damaged " + std::to_string(static_cast<int>(how)));
            c.Restart();
            c.t.WriteFile(file, bytes);
            c.Open();
            // The table is read as its screen would read it, whether or not the day reads it.
            try {
                store.touch(c.t.game());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "reading it threw: " << e.what();
            }
            c.d->Tick();
            c.Day();
            Game& g2 = c.t.game();
            EXPECT_TRUE(c.d->Visible("DaySummary/Card/Summary"));
            EXPECT_FALSE(c.t.log().HasContaining(LogLevel::Error, "Sequence of"));
            ASSERT_TRUE(c.t.Exists(file + ".damaged"));
            EXPECT_EQ(c.t.ReadFile(file + ".damaged"), bytes);
            EXPECT_FALSE(c.t.Exists(otherFile + ".damaged"));
            // Told once, in the game's language, naming the part.
            int notices = 0;
            for (const auto& n : g2.Get<NotificationDatabase>().Load())
                if (n.TextNotification.Str().find(part->english) != std::string::npos) ++notices;
            EXPECT_EQ(notices, 1);
            c.t.log().ClearCapture();
        }
    }
}

// With no room to keep a damaged table aside, nothing may write over it: the day stops with
// the card, and the damaged file is still there for the next start to keep.
TEST(SlotSafety, ADamagedTableThatCannotBeKeptAsideIsNeverWrittenOver) {
    Career c;
    c.Restart();
    const std::vector<std::uint8_t> junk{0x00, 0x01, 0x02, 0x03};
    c.t.WriteFile("fansData1.dat", junk);
    c.t.game().Files().SetFaultHook([](files::DiskOp op, const std::filesystem::path& p) {
        const bool copy = p.filename().string().find(".damaged") != std::string::npos;
        return op == files::DiskOp::Write && copy ? files::DiskFault::NoSpace : files::DiskFault::None;
    });
    c.Open();
    c.Day();
    EXPECT_EQ(c.t.ReadFile("fansData1.dat"), junk);
    EXPECT_FALSE(c.t.Exists("fansData1.dat.damaged"));
    EXPECT_NE(save_problem::Card(*c.u), nullptr);
    auto& profile = c.t.game().Get<PlayerProfileDB>();
    c.t.game().Prefs().SetInt("save", 1);
    profile.Load();
    EXPECT_EQ(profile.Date, DateTime(2024, 5, 31));  // the day that wanted to write it was not kept
    c.t.log().ClearCapture();
}

// A slot whose profile cannot be read is shown as damaged; a tap offers to start it over,
// and starting over keeps every file of the slot aside before the new career is written.
TEST(SlotSafety, ADamagedProfileOffersToStartTheSlotOverWithItsFilesKeptAside) {
    Career c;
    c.Restart();
    const auto songs = c.t.ReadFile("SongsReleased1.dat");
    c.t.WriteFile("PlayerProfile1.dat", {0x00, 0x01, 0x02});
    c.Open();  // started straight in slot 1: the menu comes up in its place
    ASSERT_EQ(c.u->SceneIndex(), scenes::kMenu);
    c.d->Press("Play");
    EXPECT_EQ(c.d->Text("Slot1/Name"), "Damaged save");
    c.d->Press("Slot1");
    ASSERT_TRUE(c.d->Visible("StartOver/Card"));
    c.d->Press("StartOver/Card/Cancel");
    EXPECT_FALSE(c.d->Visible("StartOver/Card"));
    EXPECT_EQ(c.t.ReadFile("SongsReleased1.dat"), songs);  // nothing moved on a cancel

    c.d->Press("Slot1");
    c.d->Press("StartOver/Card/Confirm");
    c.d->Tick();
    EXPECT_FALSE(c.t.Exists("PlayerProfile1.dat"));
    EXPECT_FALSE(c.t.Exists("SongsReleased1.dat"));
    EXPECT_EQ(c.t.ReadFile("PlayerProfile1.dat.damaged"), (std::vector<std::uint8_t>{0x00, 0x01, 0x02}));
    EXPECT_EQ(c.t.ReadFile("SongsReleased1.dat.damaged"), songs);
    EXPECT_TRUE(c.d->Visible("Identity"));  // the new-game form for the slot
    EXPECT_EQ(c.t.game().Prefs().GetInt("save"), 1);
}

}  // namespace
