// Notifications: posting, the premiere countdown, the newest line and badge, the full list, expiry.
#include <gtest/gtest.h>

#include "core/NotificationManager.h"
#include "core/Today.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

// Posts tour, release and award notices for chosen dates and checks what the feed shows and what
// the database keeps. The fixture builds one feed node with three text elements and hands them to
// the manager, which fills them only when an update is called. Posting and expiry go through
// static calls on the game, so tests set today's date first, then post or expire, then refresh or
// load the table.
struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    ui::Text* last = nullptr;
    ui::Text* badge = nullptr;
    ui::Text* all = nullptr;
    // The leading :: reaches the free function; the plain name would find this member instead.
    void SetToday(DateTime d) { ::SetToday(t.game(), d); }
    Fixture() {
        // Held until the constructor ends, so that all the nodes are created within the building
        // scope.
        auto scope = u.Building();
        ui::Node& n = u.SceneRoot().AddChild("Feed");
        last = &n.AddChild("Last").Add<ui::Text>();
        badge = &n.AddChild("Badge").Add<ui::Text>();
        all = &n.AddChild("All").Add<ui::Text>();
        auto& m = n.Add<NotificationManager>();
        m.LastNotifi = last;
        m.AmountNotifis = badge;
        m.AllNotifis = all;
    }
    NotificationManager& Feed() { return u.SceneRoot().At("Feed").Require<NotificationManager>(); }
};

TEST(Notifications, NewestLineAndBadge) {
    Fixture f;
    f.SetToday(DateTime(2024, 3, 1));
    NotificationManager::UpdateLastNotifi(f.t.game());
    EXPECT_EQ(f.last->GetText(), "");
    // The badge counts only the notices beyond the newest line, so none and one look the same, and
    // three give "+2".
    EXPECT_EQ(f.badge->GetText(), "<sprite=0>");
    NotificationManager::NewNotifiTour(f.t.game(), Text("Your are on the tour"), DateTime(2024, 3, 1));
    NotificationManager::UpdateLastNotifi(f.t.game());
    EXPECT_EQ(f.last->GetText(), "Your are on the tour");
    EXPECT_EQ(f.badge->GetText(), "<sprite=0>");
    NotificationManager::NewNotifiRelease(f.t.game(), Text("Night Drive"), DateTime(2024, 3, 4));
    NotificationManager::NewNotifiTour(f.t.game(), Text("Feat request from Mira"), DateTime(2024, 3, 1));
    NotificationManager::UpdateLastNotifi(f.t.game());
    // Newest means last posted, not latest dated: the premiere of 4 March was posted before this
    // request of 1 March.
    EXPECT_EQ(f.last->GetText(), "Feat request from Mira");
    EXPECT_EQ(f.badge->GetText(), "<sprite=0>+2");
    f.Feed().UpdateAllNotifis();
    // The full list runs in posting order, oldest first, and the premiere shows the days left: 4
    // March minus 1 March is 3.
    EXPECT_EQ(f.all->GetText(), "Your are on the tour\nNight Drive premiere (3)\nFeat request from Mira");
}

TEST(Notifications, APremiereCountsDownAndGoesTheDayAfter) {
    Fixture f;
    auto line = [&](DateTime today) {
        f.SetToday(today);
        const auto table = f.t.game().Get<NotificationDatabase>().Load();
        // An empty table yields a marker of its own, so removal can't be mistaken for an empty
        // line.
        return table.Length() ? NotificationManager::Line(f.t.game(), table[0], today) : std::string("(gone)");
    };
    NotificationManager::NewNotifiRelease(f.t.game(), Text("Night Drive"), DateTime(2024, 3, 4));
    EXPECT_EQ(line(DateTime(2024, 3, 1)), "Night Drive premiere (3)");
    EXPECT_EQ(line(DateTime(2024, 3, 3)), "Night Drive premiere (1)");
    // At zero days left the number gives way to an exclamation mark.
    EXPECT_EQ(line(DateTime(2024, 3, 4)), "Night Drive premiere!");
    NotificationManager::DelOldNotifi(f.t.game());  // the release day's step keeps it
    EXPECT_EQ(line(DateTime(2024, 3, 4)), "Night Drive premiere!");
    f.SetToday(DateTime(2024, 3, 5));
    NotificationManager::DelOldNotifi(f.t.game());
    EXPECT_EQ(line(DateTime(2024, 3, 5)), "(gone)");
}

// Posting doesn't replace an earlier tour notice, since two posted on one day both stay in the
// list. The count holds at 1 because each day's expiry drops yesterday's notice before the new one
// is added.
TEST(Notifications, OneTourNoticeStandsAtATime) {
    Fixture f;
    for (int d = 1; d <= 4; ++d) {
        const DateTime today(2024, 6, d);
        f.SetToday(today);
        NotificationManager::DelOldNotifi(f.t.game());
        NotificationManager::NewNotifiTour(f.t.game(), Text("Your are on the tour"), today);
        EXPECT_EQ(f.t.game().Get<NotificationDatabase>().Load().Length(), 1u) << d;
    }
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Notification data saved successfully."));
}

TEST(Notifications, AwardsGoIntoTheCheckersList) {
    Fixture f;
    auto list = List<NotificationData>::New();
    // The notice is added to the list passed in, which the caller then reads; its delete date is
    // the day after the award, 2 January for 1 January.
    NotificationManager::NewNotifiAwards(f.t.game(), list, Text("Gold: Night Drive"), DateTime(2024, 1, 1));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].DeleteDate, DateTime(2024, 1, 2));
    EXPECT_EQ(f.t.game().Get<NotificationDatabase>().Load().Length(), 0u);  // not saved by itself
}

}  // namespace
