// Timed sequences: waits, nesting, several on one node, stopping, errors.
#include <gtest/gtest.h>

#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Host : ui::Component {};

// The log is a reference inside the coroutine too, so it must outlive the sequence.
ui::Sequence Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await ui::NextFrame();
    log.push_back("frame");
    co_await ui::Seconds(0.5f);
    log.push_back("half second");
}

ui::Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    // The inner sequence runs at once up to its own first wait, and the outer one goes on when it
    // has ended.
    co_await Steps(log);
    log.push_back("outer done");
}

ui::Sequence Fails() {
    // The wait moves the throw out of StartSequence and into a later tick.
    co_await ui::NextFrame();
    throw std::runtime_error("broken step");
}

// Counts once at the start and once a frame after that; it never ends by itself.
ui::Sequence Counter(int& n) {
    for (;;) {
        ++n;
        co_await ui::NextFrame();
    }
}

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& node = u.SceneRoot().AddChild("Host");
    Host& host = node.Add<Host>();
};

TEST(UiSequences, RunAtOnceToTheFirstWaitThenByTheClock) {
    Fixture f;
    std::vector<std::string> log;
    f.host.StartSequence(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "start"}));
    f.d.Tick();
    EXPECT_EQ(log.back(), "frame");
    f.d.Wait(0.45f);
    EXPECT_EQ(log.back(), "frame");
    // 0.45 s is short of the half second, 0.55 s is past it.
    f.d.Wait(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "start", "frame", "half second", "outer done"}));
    EXPECT_EQ(f.host.RunningSequences(), 0u);
}

TEST(UiSequences, SeveralRunTogetherAndStopWhenTheOwnerIsHiddenOrDestroyed) {
    Fixture f;
    int a = 0, b = 0;
    f.host.StartSequence(Counter(a));
    f.host.StartSequence(Counter(b));
    f.d.Tick(3);
    // One count at the start and one for each of the three ticks.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    f.node.SetActive(false);
    f.d.Tick(3);
    EXPECT_EQ(a, 4);
    f.node.SetActive(true);
    f.host.StartSequence(Counter(a));
    f.node.Destroy();
    f.d.Tick(3);
    // Hiding ended the first counter at 4 and showing did not revive it; the new one added its
    // starting count, and Destroy stopped it before the next tick.
    EXPECT_EQ(a, 5);
}

TEST(UiSequences, AnErrorEndsItsSequenceOnlyAndIsLogged) {
    Fixture f;
    int n = 0;
    f.host.StartSequence(Fails());
    f.host.StartSequence(Counter(n));
    f.d.Tick(2);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Error, "Sequence of Host: broken step"));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(f.host.RunningSequences(), 1u);
}

TEST(UiSequences, CannotStartOnAHiddenNode) {
    Fixture f;
    f.node.SetActive(false);
    int n = 0;
    // Refused with 0 before the body runs, so n is untouched.
    EXPECT_EQ(f.host.StartSequence(Counter(n)), 0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Error, "Host: a sequence cannot start while the node is hidden"));
}

}  // namespace
