// DataFolderLock: a lock file in the data folder, after a real write into the folder.
#include "desktop/DataFolderLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace desktop {

namespace {

// A program writes its lock file right after making it; one still empty or unreadable
// this long after was left half-written by a program that died (a crash, a full disk).
constexpr std::chrono::milliseconds kHalfWrittenAge{1000};
constexpr std::chrono::milliseconds kRecheck{50};
// Enough rounds to outwait one half-written lock, with room for a few races.
constexpr int kMaxRounds = kHalfWrittenAge / kRecheck + 10;

bool NotWritable(int error) { return error == EACCES || error == EPERM || error == EROFS; }
bool DiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

std::chrono::milliseconds AgeOf(const struct stat& st) {
    using namespace std::chrono;
    const auto modified = system_clock::time_point(duration_cast<system_clock::duration>(
        seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
    const auto age = duration_cast<milliseconds>(system_clock::now() - modified);
    return age < milliseconds(0) ? -age : age;  // a clock set back must not keep a lock fresh forever
}

}  // namespace

int DataFolderLock::ProbeWrite(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".Chartbound-write-check.%1").arg(getpid())));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = 0;
    // A whole block, so a full disk shows even when the folder's last block has room left.
    static const char kBlock[4096] = {};
    for (std::size_t done = 0; done < sizeof kBlock && error == 0;) {
        const ssize_t n = ::write(fd, kBlock + done, sizeof kBlock - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR) error = errno;
    }
    // The disk gives out at the flush when space is allocated late.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (::unlink(path.constData()) != 0 && error == 0) error = errno;
    return error;
}

DataFolderLock::DataFolderLock(const QString& dataDir, WriteProbe probe)
    : dataDir_(QDir(dataDir).absolutePath()),
      lockPath_(QDir(dataDir_).absoluteFilePath(QStringLiteral("Chartbound.lock"))),
      probe_(std::move(probe)),
      lock_(lockPath_) {
    // Only a dead owner makes a lock stale; by age alone a long session would lose its lock.
    lock_.setStaleLockTime(0);
}

DataFolderLock::Status DataFolderLock::TryLock() {
    if (lock_.isLocked()) return Status::Locked;
    message_.clear();
    warning_.clear();

    std::error_code created;
    std::filesystem::create_directories(QFile::encodeName(dataDir_).toStdString(), created);
    if (created) return Fail(created.value(), true);
    if (const int error = probe_(dataDir_)) return Fail(error, false);

    for (int round = 0; round < kMaxRounds; ++round) {
        qint64 pid = 0;
        QString host, app;
        const bool hadOwner = lock_.getLockInfo(&pid, &host, &app);
        if (lock_.tryLock(0)) {
            if (hadOwner && warning_.isEmpty())
                warning_ = QStringLiteral("Took over the lock of data folder %1: process %2, which held it, is no longer running")
                               .arg(QDir::toNativeSeparators(dataDir_))
                               .arg(pid);
            return Status::Locked;
        }
        switch (lock_.error()) {
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            return Fail(EACCES, false);
        default: {
            // QLockFile keeps no errno; the probe tells a disk that has just filled up.
            const int error = probe_(dataDir_);
            return Fail(error != 0 ? error : EIO, false);
        }
        }
        if (lock_.getLockInfo(&pid, &host, &app)) {
            message_ = BusyMessage();
            return Status::Busy;
        }
        int error = 0;
        switch (RemoveUnreadable(error)) {
        case Leftover::TakenOver:
            warning_ = QStringLiteral("Took over the lock of data folder %1: its lock file was empty or unreadable")
                           .arg(QDir::toNativeSeparators(dataDir_));
            break;
        case Leftover::Held:
            message_ = BusyMessage();
            return Status::Busy;
        case Leftover::Fresh:
            std::this_thread::sleep_for(kRecheck);
            break;
        case Leftover::Gone:
            break;
        case Leftover::Error:
            return Fail(error, false);
        }
    }
    message_ = QStringLiteral("Chartbound cannot take the lock of its data folder %1: it keeps changing")
                   .arg(QDir::toNativeSeparators(dataDir_));
    return Status::Failed;
}

// A running program holds a lock on its open lock file (QLockFile takes flock), from the
// moment it makes the file; a half-written file without that lock was left by a dead one.
DataFolderLock::Leftover DataFolderLock::RemoveUnreadable(int& error) const {
    const QByteArray path = QFile::encodeName(lockPath_);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        error = errno;
        return error == ENOENT ? Leftover::Gone : Leftover::Error;
    }
    if (AgeOf(st) < kHalfWrittenAge) return Leftover::Fresh;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return Leftover::Gone;
    if (fd < 0 && errno != EACCES) {
        error = errno;
        return Leftover::Error;
    }
    // A file we may not even read cannot be a lock our own program holds: it makes them readable.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Leftover::Held;
    }
    // Removed while we hold its lock, so that another program starting now cannot remove a new one.
    const bool removed = ::unlink(path.constData()) == 0 || errno == ENOENT;
    if (!removed) error = errno;
    if (fd >= 0) ::close(fd);
    return removed ? Leftover::TakenOver : Leftover::Error;
}

DataFolderLock::Status DataFolderLock::Fail(int error, bool creating) {
    const QString dir = QDir::toNativeSeparators(dataDir_);
    if (NotWritable(error)) {
        message_ = QStringLiteral("Chartbound cannot write to its data folder %1 (%2). Make the folder writable, "
                                  "or choose another with --data-dir DIR.")
                       .arg(dir, Reason(error));
        return Status::NotWritable;
    }
    if (DiskFull(error)) {
        message_ = QStringLiteral("The disk that holds the data folder %1 is full (%2). Free some space, "
                                  "then start Chartbound again.")
                       .arg(dir, Reason(error));
        return Status::DiskFull;
    }
    message_ = creating ? QStringLiteral("Chartbound cannot create its data folder %1 (%2).").arg(dir, Reason(error))
                        : QStringLiteral("Chartbound cannot use its data folder %1 (%2).").arg(dir, Reason(error));
    return Status::Failed;
}

QString DataFolderLock::BusyMessage() const {
    return QStringLiteral("Chartbound is already running with data folder %1").arg(QDir::toNativeSeparators(dataDir_));
}

}  // namespace desktop
