// DataFolderLock: one program per data folder; a lock left by a dead program, or left
// half-written, is taken over; a folder that cannot be written says why.
#include <gtest/gtest.h>

#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/DataFolderLock.h"
#include "support/TestGame.h"

namespace {

using Status = desktop::DataFolderLock::Status;
namespace fs = std::filesystem;

// Both overloads give the text form of a path that the tests hand to the lock and look for in its
// messages, so expected and actual text are converted the same way.
QString Dir(const fs::path& p) { return QString::fromStdString(p.string()); }
QString Dir(const TempDir& d) { return Dir(d.path()); }

// A lock file as a program that died while writing it (or on a full disk) leaves it.
void WriteLeftover(const fs::path& dir, const std::string& content, std::chrono::seconds age) {
    const fs::path lock = dir / "Chartbound.lock";
    std::ofstream(lock, std::ios::binary) << content;
    // The stream above is a temporary, closed at the end of its statement. The time is set only
    // after that, since a later write would make the file look new again.
    fs::last_write_time(lock, fs::file_time_type::clock::now() - age);
}

// Gives bare file names in no fixed order. The callers expect either nothing or a single name, so
// no sorting is needed.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    // Held by pointer so that the reset below can destroy this holder, and with it the lock, while
    // the second one lives on.
    auto first = std::make_unique<desktop::DataFolderLock>(Dir(dir));
    ASSERT_EQ(first->TryLock(), Status::Locked);
    EXPECT_TRUE(first->Warning().isEmpty());
    desktop::DataFolderLock second(Dir(dir));
    EXPECT_EQ(second.TryLock(), Status::Busy);
    EXPECT_EQ(second.Message(), QStringLiteral("Chartbound is already running with data folder ") + Dir(dir));
    TempDir other;
    // This lock is a temporary and is gone again at the end of the statement.
    EXPECT_EQ(desktop::DataFolderLock(Dir(other)).TryLock(), Status::Locked);  // another folder is another game
    first.reset();
    // The object that was refused above is asked again: a Busy answer does not spoil it for a
    // later try.
    EXPECT_EQ(second.TryLock(), Status::Locked);
    EXPECT_TRUE(second.Warning().isEmpty());  // let go in order: nothing taken over
}

TEST(DataFolderLock, ALockLeftByAProgramThatIsGoneIsTakenOverWithAWarning) {
    TempDir dir;
    // A real child supplies a process number that did exist. It leaves through _exit, so it runs
    // no destructors or exit handlers inherited from the test, such as those of its copy of the
    // folder object.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child stays in the process table and its number still
    // counts as existing.
    waitpid(child, nullptr, 0);
    // What a crashed run leaves: the lock file naming a process that no longer runs.
    std::ofstream(dir.path() / "Chartbound.lock") << child << "\nchartbound\n" << QSysInfo::machineHostName().toStdString() << "\n";
    // The file now holds process number, program name and host name, one per line. The host must
    // be this machine's, because a process number can only be checked on the machine it belongs
    // to.
    desktop::DataFolderLock lock(Dir(dir));
    EXPECT_EQ(lock.TryLock(), Status::Locked);
    EXPECT_EQ(lock.Warning(), QStringLiteral("Took over the lock of data folder %1: process %2, which held it, is no longer running")
                                  .arg(Dir(dir))
                                  .arg(child));
}

// The content is written byte for byte, and the age says how far back the file's last change is
// dated.
struct Leftover {
    const char* name;
    std::string content;
    std::chrono::seconds age;
};

// The test library finds this by argument lookup. Without it, a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const Leftover& leftover, std::ostream* os) { *os << leftover.name; }

class HalfWrittenLock : public testing::TestWithParam<Leftover> {};

TEST_P(HalfWrittenLock, IsTakenOverWhenNoProgramHoldsIt) {
    TempDir dir;
    WriteLeftover(dir.path(), GetParam().content, GetParam().age);
    desktop::DataFolderLock lock(Dir(dir));
    // An ASSERT, because the checks below make sense only while this object holds the lock.
    ASSERT_EQ(lock.TryLock(), Status::Locked) << lock.Message().toStdString();
    EXPECT_EQ(lock.Warning(), QStringLiteral("Took over the lock of data folder %1: its lock file was empty or unreadable").arg(Dir(dir)));
    // The lock is ours now, and says so to the next start.
    qint64 pid = 0;
    QString host, app;
    // This QLockFile never locks anything: it only reads the owner from the file, so the lock held
    // above is undisturbed.
    ASSERT_TRUE(QLockFile(Dir(dir.path() / "Chartbound.lock")).getLockInfo(&pid, &host, &app));
    EXPECT_EQ(pid, getpid());
    // The holder is in this same process, so the refusal works between objects and not just
    // between programs.
    EXPECT_EQ(desktop::DataFolderLock(Dir(dir)).TryLock(), Status::Busy);
}

// The garbage case passes its length of 4 because a string built from the bare literal would stop
// at the first zero byte and repeat the empty case. The lambda turns each name into part of the
// test's name, so names must be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(DataFolderLock, HalfWrittenLock,
                         testing::Values(Leftover{"Empty", "", std::chrono::minutes(5)},
                                         Leftover{"NoProcessNumber", "chartbound\nhost\n", std::chrono::minutes(5)},
                                         Leftover{"Garbage", std::string("\0\0\0\0", 4), std::chrono::minutes(5)},
                                         // Made a moment ago: waited for, in case its program is still writing it.
                                         Leftover{"JustMade", "", std::chrono::seconds(0)}),
                         [](const auto& param) { return param.param.name; });

TEST(DataFolderLock, AHalfWrittenLockThatAProgramHoldsIsBusy) {
    TempDir dir;
    // Five minutes old, like the leftovers that are taken over in the cases above, so a Busy
    // answer can only come from the lock held on the open file.
    WriteLeftover(dir.path(), "", std::chrono::minutes(5));
    // A running program keeps a lock on its open lock file from the moment it makes it.
    const int fd = ::open((dir.path() / "Chartbound.lock").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file, not to the process, so this descriptor stands in for another
    // program although it is opened here. LOCK_NB makes a conflict fail at once instead of hanging
    // the test.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    desktop::DataFolderLock lock(Dir(dir));
    EXPECT_EQ(lock.TryLock(), Status::Busy);
    EXPECT_EQ(lock.Message(), lock.BusyMessage());
    ::close(fd);
    // Closing the only descriptor dropped the flock. The same leftover, with nobody holding it, is
    // now taken over.
    EXPECT_EQ(lock.TryLock(), Status::Locked);
}

// One row: the errno value the write check reports, the status it must become, and a piece of text
// the message must contain.
struct ProbeCase {
    const char* name;
    int error;
    Status status;
    const char* says;
};

void PrintTo(const ProbeCase& probe, std::ostream* os) { *os << probe.name; }

class FolderThatFailsTheWrite : public testing::TestWithParam<ProbeCase> {};

TEST_P(FolderThatFailsTheWrite, IsRefusedWithItsOwnMessageAndNoLock) {
    TempDir dir;
    QString probed;
    // The second argument takes the place of the real write check, so errors such as a full disk
    // can be tested on a healthy folder. It captures the local string by reference, which is
    // declared first and so outlives the lock.
    desktop::DataFolderLock lock(Dir(dir), [&](const QString& folder) {
        probed = folder;
        return GetParam().error;
    });
    EXPECT_EQ(lock.TryLock(), GetParam().status);
    EXPECT_EQ(probed, Dir(dir));
    const std::string message = lock.Message().toStdString();
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_NE(message.find(dir.path().string()), std::string::npos) << message;
    // The message carries three parts: the sentence for this kind of failure, the folder, and the
    // system's own text for the error.
    EXPECT_NE(message.find(std::strerror(GetParam().error)), std::string::npos) << message;
    EXPECT_FALSE(lock.IsLocked());
    // A refused start must not leave a lock file for the next one to trip over.
    EXPECT_TRUE(Entries(dir.path()).empty());
}

// Six errors fall into three groups: no right to write (EROFS, EACCES, EPERM), no room (ENOSPC,
// EDQUOT), and the rest, for which EIO stands.
INSTANTIATE_TEST_SUITE_P(
    DataFolderLock, FolderThatFailsTheWrite,
    testing::Values(ProbeCase{"ReadOnlyFileSystem", EROFS, Status::NotWritable, "Chartbound cannot write to its data folder"},
                    ProbeCase{"NoPermission", EACCES, Status::NotWritable, "Chartbound cannot write to its data folder"},
                    ProbeCase{"NotPermitted", EPERM, Status::NotWritable, "Chartbound cannot write to its data folder"},
                    ProbeCase{"DiskFull", ENOSPC, Status::DiskFull, "The disk that holds the data folder"},
                    ProbeCase{"QuotaUsedUp", EDQUOT, Status::DiskFull, "The disk that holds the data folder"},
                    ProbeCase{"InputOutputError", EIO, Status::Failed, "Chartbound cannot use its data folder"}),
    [](const auto& param) { return param.param.name; });

TEST(DataFolderLock, TheRealWriteCheckLeavesNothingButTheLock) {
    TempDir dir;
    // Zero means the folder can be written; otherwise the result is an errno value, as with the
    // hook in the test above.
    EXPECT_EQ(desktop::DataFolderLock::ProbeWrite(Dir(dir)), 0);
    EXPECT_TRUE(Entries(dir.path()).empty());
    {
        // Neither "new" nor "data" exists yet, so two levels have to be made. The inner scope ends
        // the lock's life before the last check, which expects its file to be gone.
        desktop::DataFolderLock lock(Dir(dir.path() / "new" / "data"));  // made as needed
        ASSERT_EQ(lock.TryLock(), Status::Locked);
        EXPECT_EQ(Entries(dir.path() / "new" / "data"), std::vector<std::string>{"Chartbound.lock"});
    }
    EXPECT_TRUE(Entries(dir.path() / "new" / "data").empty());
}

TEST(DataFolderLock, AReadOnlyFolderCannotBeWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the fault hook covers this case";
    TempDir dir;
    // Read and execute let the folder be listed and entered, but no file can be created in it.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    desktop::DataFolderLock lock(Dir(dir));
    const Status status = lock.TryLock();
    // The status is kept in a variable so that the rights come back before anything is judged.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(status, Status::NotWritable) << lock.Message().toStdString();
}

TEST(DataFolderLock, AFolderThatCannotBeMadeSaysWhy) {
    TempDir dir;
    // A plain file in the middle of the path makes creating the folder fail for root too, so this
    // test needs no skip.
    std::ofstream(dir.path() / "file") << "not a folder";
    desktop::DataFolderLock lock(Dir(dir.path() / "file" / "data"));
    EXPECT_EQ(lock.TryLock(), Status::Failed);
    EXPECT_TRUE(lock.Message().startsWith(QStringLiteral("Chartbound cannot create its data folder ") + Dir(dir.path() / "file" / "data")))
        << lock.Message().toStdString();
}

}  // namespace
