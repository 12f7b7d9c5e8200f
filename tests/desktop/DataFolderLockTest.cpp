// DataFolderLock: one program per data folder; a lock left by a dead program is taken over.
#include <gtest/gtest.h>

#include <QSysInfo>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "desktop/DataFolderLock.h"
#include "support/TestGame.h"

namespace {

QString Dir(const TempDir& d) { return QString::fromStdString(d.path().string()); }

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    auto first = std::make_unique<desktop::DataFolderLock>(Dir(dir));
    ASSERT_TRUE(first->TryLock());
    desktop::DataFolderLock second(Dir(dir));
    EXPECT_FALSE(second.TryLock());
    EXPECT_EQ(second.BusyMessage(), QStringLiteral("Chartbound is already running with data folder ") + Dir(dir));
    TempDir other;
    EXPECT_TRUE(desktop::DataFolderLock(Dir(other)).TryLock());  // another folder is another game
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(DataFolderLock, ALockLeftByAProgramThatIsGoneIsStale) {
    TempDir dir;
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    // What a crashed run leaves: the lock file naming a process that no longer runs.
    std::ofstream(dir.path() / "Chartbound.lock") << child << "\nchartbound\n" << QSysInfo::machineHostName().toStdString() << "\n";
    EXPECT_TRUE(desktop::DataFolderLock(Dir(dir)).TryLock());
}

}  // namespace
