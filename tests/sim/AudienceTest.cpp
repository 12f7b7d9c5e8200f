// Audience tables and the rules of hype and reputation.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/HypeRepManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

TEST(AudienceTables, ANewSlotHasTheDefaults) {
    TestGame t;
    auto& hr = t.game().Get<HypeRepDatabase>();
    hr.Load();
    EXPECT_EQ(hr.HypeAmount, 0);
    EXPECT_EQ(hr.RepAmount, 50);
    auto& l = t.game().Get<SpotifyListenersDB>();
    l.Load();
    // A day of -1 stands before the first slot, so the first step of the ring lands on slot 0.
    EXPECT_EQ(l.day, -1);
    EXPECT_EQ(l.DaysListeners.Length(), 28u);
    EXPECT_TRUE(l.SpotifyDesc.IsNull());
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.Load();
    EXPECT_TRUE(s.Streams1y.IsNull());
    // One array gets a length while the others stay null, so a single save and load tests both
    // forms.
    s.Streams7d = Array<std::int64_t>::OfLength(7);
    s.Save();
    s.Load();
    EXPECT_EQ(s.Streams7d.Length(), 7u);
    EXPECT_TRUE(s.Listeners1y.IsNull());  // null arrays stay null through the file
    auto& fans = t.game().Get<FansDatabase>();
    fans.LoadData();
    EXPECT_EQ(fans.FansAmount + fans.FansYT + fans.ReruVeri, 0);
}

TEST(HypeAndRep, SavingRaisesANegativeReputationAndHypeIsCapped) {
    TestGame t;
    auto& hr = t.game().Get<HypeRepDatabase>();
    // Saving lifts -3 to 0, which the reload shows. Hype is capped when it is added: 95 + 10 stops
    // at 100.
    hr.RepAmount = -3;
    hr.HypeAmount = 95;
    hr.SaveData();
    hr.Load();
    EXPECT_EQ(hr.RepAmount, 0);
    hr.AddHype(10);
    EXPECT_EQ(hr.HypeAmount, 100);
    hr.HypeAmount = 99.5f;
    hr.SaveData();
    // The drawn 2.5 takes 99.5 to 102, so the static AddHype needs the cap as well.
    t.random().Float(2.5f);
    HypeRepManager::AddHype(t.game(), 1.0f, 3.0f);
    EXPECT_EQ(hr.HypeAmount, 100);
}

TEST(HypeAndRep, Multipliers) {
    struct Case {
        float amount;
        int i;
        float want;
    };
    // With index 1, amounts up to 25 give amount / 25, so 10 gives 0.4. Above 25 the rule is 1 +
    // amount / 500, and the value jumps from 1 to about 1.05 right past 25. An index such as 7
    // gives a neutral 1.
    for (const auto& c : {Case{0, 0, 1}, Case{100, 0, 1.5f}, Case{25, 1, 1}, Case{25.01f, 1, 1 + 25.01f / 500}, Case{100, 1, 1.2f},
                          Case{0, 1, 0}, Case{10, 1, 0.4f}, Case{50, 7, 1}})
        EXPECT_FLOAT_EQ(HypeRepManager::MultHypeRep(c.amount, c.i), c.want) << c.amount << " " << c.i;
}

TEST(HypeAndRep, LowReputationCostsFansOnEveryPlatform) {
    TestGame t;
    auto& fans = t.game().Get<FansDatabase>();
    auto set = [&](std::int64_t yt, std::int64_t inst, std::int64_t twit, std::int64_t tt, std::int64_t rv) {
        fans.FansYT = yt, fans.FansInst = inst, fans.FansTwit = twit, fans.FansTT = tt, fans.ReruVeri = rv;
        // 999 is wrong for any of the sets used here. If it is still there after a call, nothing
        // was saved; if it is gone, the total was summed anew.
        fans.FansAmount = 999;
        fans.SaveData();
    };
    set(1, 0, 1000, 11000, 50);
    HypeRepManager::CheckRep(t.game(), 25);  // exactly 25 removes nothing and saves nothing
    fans.LoadData();
    EXPECT_EQ(fans.FansAmount, 999);
    HypeRepManager::CheckRep(t.game(), 10);
    fans.LoadData();
    // Rounding up costs a platform with a single fan that fan, while a platform with none stays at
    // 0.
    EXPECT_EQ(fans.FansYT, 0);     // ceil(0.0082) = 1
    EXPECT_EQ(fans.FansInst, 0);
    EXPECT_EQ(fans.FansTwit, 991);  // ceil(8.18)
    EXPECT_EQ(fans.FansTT, 10910);
    EXPECT_EQ(fans.ReruVeri, 50);   // the marketplace is untouched
    // The total sums the four platforms and leaves out the 50 on the marketplace, unlike the total
    // after a failure loss, which counts them.
    EXPECT_EQ(fans.FansAmount, 991 + 10910);
    set(0, 0, 0, 1100, 0);
    HypeRepManager::CheckRep(t.game(), 0);
    fans.LoadData();
    EXPECT_EQ(fans.FansTT, 1090);  // ceil(0.0091 x 1100) = 10
}

TEST(HypeAndRep, DailyDriftDrawsInOrderAndCapsReputation) {
    TestGame t;
    auto& hr = t.game().Get<HypeRepDatabase>();
    hr.HypeAmount = 50;
    hr.RepAmount = 99.9f;
    hr.SaveData();
    // Hype is drawn first and reputation second. 99.9 x 1.003 is about 100.2 and is capped at 100.
    t.random().Float(0.99f).Float(1.003f);
    HypeRepManager::RandomHypeRep(t.game(), 0);
    EXPECT_FLOAT_EQ(hr.HypeAmount, 50 * 0.99f);
    EXPECT_EQ(hr.RepAmount, 100);
    t.random().Float(0.986f).Float(1.0f).Float(0.997f);  // a tour day draws the hype factor again
    HypeRepManager::RandomHypeRep(t.game(), 1);
    // The second hype factor replaces the first: 49.5 x 0.997, without the 0.986, although that
    // value was still drawn and must be queued.
    EXPECT_FLOAT_EQ(hr.HypeAmount, 50 * 0.99f * 0.997f);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(HypeAndRep, ViewTexts) {
    // Hype is shown divided by ten and reputation as it is. Both have at most one decimal, and a
    // whole number has none.
    EXPECT_EQ(HypeRepManager::HypeLabel(50), "5 / 10");
    EXPECT_EQ(HypeRepManager::HypeLabel(55), "5.5 / 10");
    EXPECT_EQ(HypeRepManager::RepLabel(50), "50 / 100");
    EXPECT_EQ(HypeRepManager::RepLabel(49.83f), "49.8 / 100");
    TestGame t;
    ui::Ui u(t.game());
    HypeRepManager* built = nullptr;
    {
        auto scope = u.Building();
        built = &HypeRepManager::Build(u.SceneRoot());
    }
    auto& view = *built;
    auto& hr = t.game().Get<HypeRepDatabase>();
    hr.HypeAmount = 72;
    hr.SaveData();
    HypeRepManager::UpdateHypeAndRep(t.game());
    // The text shows the scaled value while the slider takes the raw 72.
    EXPECT_EQ(view.HypeText->GetText(), "7.2 / 10");
    EXPECT_EQ(view.SliderHype->Value(), 72);
}

}  // namespace
