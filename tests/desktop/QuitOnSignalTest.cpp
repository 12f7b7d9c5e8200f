// QuitOnSignal: a signal reaches the event loop as the action, and the program's signal
// handling is left as it was found.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <vector>

#include "QtTestApp.h"
#include "desktop/QuitOnSignal.h"

namespace {

extern "C" void OwnHandler(int) {}

TEST(QuitOnSignal, EachSignalRunsTheActionFromTheEventLoop) {
    QtTestFonts();  // the application and its event loop
    desktop::QuitOnSignal quit;
    std::vector<int> received;
    quit.SetAction([&received](int number) { received.push_back(number); });
    for (const int number : {SIGTERM, SIGINT}) {
        const std::size_t before = received.size();
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(received.size(), before);  // nothing runs inside the handler
        QElapsedTimer waited;
        waited.start();
        while (received.size() == before && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_EQ(received.back(), number);
    }
}

TEST(QuitOnSignal, LeavesAnIgnoredSignalIgnoredAndPutsBackTheHandlers) {
    QtTestFonts();
    struct sigaction own {}, ignore {}, seen {};
    own.sa_handler = OwnHandler;
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldTerm {}, oldInt {};
    sigaction(SIGTERM, &own, &oldTerm);
    sigaction(SIGINT, &ignore, &oldInt);
    {
        desktop::QuitOnSignal quit;
        sigaction(SIGTERM, nullptr, &seen);
        EXPECT_NE(seen.sa_handler, OwnHandler);
        sigaction(SIGINT, nullptr, &seen);
        EXPECT_EQ(seen.sa_handler, SIG_IGN);  // nohup, or a background job: not ours to take
    }
    sigaction(SIGTERM, nullptr, &seen);
    EXPECT_EQ(seen.sa_handler, OwnHandler);
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGINT, &oldInt, nullptr);
}

}  // namespace
